#pragma once

#include <any>
#include <vector>

namespace Tovarix::Common::Api {

// Values handed through a factory to the constructor of the service it creates.
using ConstructionArguments = std::vector<std::any>;

}  // namespace Tovarix::Common::Api
