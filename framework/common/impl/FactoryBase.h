#pragma once

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/common/ArgumentException.h"
#include "framework/common/ArgumentNullException.h"
#include "framework/common/KeyNotFoundException.h"
#include "framework/common/api/IFactory.h"

namespace Tovarix::Common::Impl {

// A registry of the implementations of contract T, filled once from the table a concrete factory passes
// in, and never changed afterwards. Which classes qualify is settled when the table is written:
// ServiceType::Of only accepts concrete implementations of T.
template <typename T>
class FactoryBase : public Api::IFactory<T> {
public:
    const Api::ServiceRegistry<T>& Types() const override { return _types; }

    std::shared_ptr<T> Get(const std::optional<std::string>& description,
                           const Api::ConstructionArguments& objects) override {
        if (!description) throw ArgumentNullException("description");
        return GetTypeToCreate(*description).create(objects);
    }

protected:
    explicit FactoryBase(std::vector<Api::ServiceType<T>> types) { LoadTypes(std::move(types)); }

    const Api::ServiceType<T>& GetTypeToCreate(const std::string& id) const {
        const std::string key = ToLower(id);
        for (const auto& [registered, type] : _types) {
            if (registered == key) return type;
        }
        throw KeyNotFoundException(key);
    }

    Api::ServiceRegistry<T> _types;

private:
    void LoadTypes(std::vector<Api::ServiceType<T>> types) {
        for (auto& type : types) {
            std::string key = ToLower(type.name);
            const bool taken = std::any_of(_types.begin(), _types.end(),
                                           [&](const auto& entry) { return entry.first == key; });
            if (taken)
                throw ArgumentException("An item with the same key has already been added. Key: " + key);
            _types.emplace_back(std::move(key), std::move(type));
        }
    }

    static std::string ToLower(std::string text) {
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return text;
    }
};

}  // namespace Tovarix::Common::Impl
