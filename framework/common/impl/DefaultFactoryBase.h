#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/common/ArgumentNullException.h"
#include "framework/common/impl/FactoryBase.h"

namespace Tovarix::Common::Impl {

// Picks a service without the caller naming one. With two or more entries, "default" or "" yields the
// first entry that is not the null implementation and any other text the last one (every non-null entry
// is created on the way); the text itself never selects an entry. With fewer entries, or when nothing
// non-null was created, the null implementation is created without arguments.
template <typename T>
class DefaultFactoryBase : public FactoryBase<T> {
public:
    static constexpr std::string_view Default = "default";

    virtual std::shared_ptr<T> GetService(const std::optional<std::string>& description,
                                          const Api::ConstructionArguments& parameters) {
        const auto count = this->_types.size();
        const std::string nullIdentifier = GetNullIdentifier();
        if (count > 1) {
            if (!description) throw ArgumentNullException("description");
            const bool stopAtFirst = *description == GetDefaultIdentifier() || description->empty();
            std::shared_ptr<T> service;
            for (const auto& entry : this->_types) {
                if (entry.first == nullIdentifier) continue;
                service = this->Get(entry.first, parameters);
                if (stopAtFirst) break;
            }
            if (service) return service;
        }
        return this->Get(nullIdentifier, {});
    }

protected:
    using FactoryBase<T>::FactoryBase;

    virtual std::string GetNullIdentifier() const = 0;
    std::string GetDefaultIdentifier() const { return std::string(Default); }
};

}  // namespace Tovarix::Common::Impl
