/*
 * Keeps the key apart from the message, where "id : " precedes it.
 */
#include "framework/common/KeyNotFoundException.h"

namespace Tovarix::Common {

KeyNotFoundException::KeyNotFoundException(const std::string& key)
    : std::out_of_range("id : " + key), _key(key) {}

}  // namespace Tovarix::Common
