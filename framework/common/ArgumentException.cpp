/*
 * Hands the message to std::invalid_argument and keeps the cause, which is null unless given.
 */
#include "framework/common/ArgumentException.h"

#include <utility>

namespace Tovarix::Common {

ArgumentException::ArgumentException(const std::string& message, std::exception_ptr cause)
    : std::invalid_argument(message), _cause(std::move(cause)) {}

}  // namespace Tovarix::Common
