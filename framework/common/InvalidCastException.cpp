/*
 * Stores the message itself, since std::bad_cast has no standard constructor for one.
 */
#include "framework/common/InvalidCastException.h"

#include <utility>

namespace Tovarix::Common {

InvalidCastException::InvalidCastException(std::string message) : _message(std::move(message)) {}

}  // namespace Tovarix::Common
