/*
 * Asks TypeInfo for Book, the one type registered here.
 */
#include "platform/book/RegisterBookTypes.h"

#include "platform/book/Book.h"
#include "platform/core/TypeInfo.h"

namespace platform {

void RegisterBookTypes() { TypeInfo::Of<Book>(); }

}  // namespace platform
