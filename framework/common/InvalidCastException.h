#pragma once

#include <string>
#include <typeinfo>

namespace Tovarix::Common {

// An object that does not implement the contract it was asked for.
class InvalidCastException : public std::bad_cast {
public:
    explicit InvalidCastException(std::string message);

    const char* what() const noexcept override { return _message.c_str(); }

private:
    std::string _message;
};

}  // namespace Tovarix::Common
