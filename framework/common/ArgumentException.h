#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace Tovarix::Common {

// An argument the framework cannot work with; may carry the error that revealed it.
class ArgumentException : public std::invalid_argument {
public:
    explicit ArgumentException(const std::string& message, std::exception_ptr cause = nullptr);

    const std::exception_ptr& Cause() const { return _cause; }

private:
    std::exception_ptr _cause;
};

}  // namespace Tovarix::Common
