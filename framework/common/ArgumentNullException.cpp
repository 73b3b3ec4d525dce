/*
 * Builds the message from the parameter's name: "factory" gives "Value cannot be null: 'factory'".
 */
#include "framework/common/ArgumentNullException.h"

namespace Tovarix::Common {

ArgumentNullException::ArgumentNullException(const std::string& paramName)
    : ArgumentException("Value cannot be null: '" + paramName + "'"), _paramName(paramName) {}

}  // namespace Tovarix::Common
