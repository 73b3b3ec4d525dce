#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/common/api/ConstructionArguments.h"
#include "framework/common/api/ServiceType.h"

namespace Tovarix::Common::Api {

template <typename T>
class IFactory {
public:
    virtual ~IFactory() = default;
    virtual const ServiceRegistry<T>& Types() const = 0;
    // Creates the implementation registered under description, whatever its case. An absent description
    // is an argument-null error, an unknown one a key-not-found error.
    virtual std::shared_ptr<T> Get(const std::optional<std::string>& description,
                                   const ConstructionArguments& objects) = 0;
};

}  // namespace Tovarix::Common::Api
