/*
 * Reports a null argument by name; a catch of ArgumentException also takes it, so catch this type
 * first.
 */
#pragma once

#include <string>

#include "framework/common/ArgumentException.h"

namespace Tovarix::Common {

class ArgumentNullException : public ArgumentException {
public:
    explicit ArgumentNullException(const std::string& paramName);

    const std::string& ParamName() const { return _paramName; }

private:
    std::string _paramName;
};

}  // namespace Tovarix::Common
