#pragma once

#include <stdexcept>
#include <string>

namespace Tovarix::Common {

// A service identifier that no registry entry answers to.
class KeyNotFoundException : public std::out_of_range {
public:
    explicit KeyNotFoundException(const std::string& key);

    const std::string& Key() const { return _key; }

private:
    std::string _key;
};

}  // namespace Tovarix::Common
