#pragma once

#include <any>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/common/ArgumentException.h"
#include "framework/common/api/ConstructionArguments.h"

namespace Tovarix::Common::Api {

// One implementation a factory can create for contract T: its class name and how to build it from an
// argument list. Of<Impl, Params...> stands for the constructor Impl(Params...): the list must hold
// exactly those types, in that order, or the creation fails naming the class.
template <typename T>
struct ServiceType {
    std::string name;
    std::function<std::shared_ptr<T>(const ConstructionArguments&)> create;

    template <typename Impl, typename... Params>
    static ServiceType Of(std::string name) {
        static_assert(std::is_base_of_v<T, Impl> && !std::is_abstract_v<Impl>,
                      "only concrete implementations of the contract can be registered");
        return {name, [name](const ConstructionArguments& arguments) -> std::shared_ptr<T> {
                    return Construct<Impl, Params...>(name, arguments, std::index_sequence_for<Params...>{});
                }};
    }

private:
    template <typename Impl, typename... Params, std::size_t... I>
    static std::shared_ptr<T> Construct(const std::string& name, const ConstructionArguments& arguments,
                                        std::index_sequence<I...>) {
        if (arguments.size() == sizeof...(Params)) {
            [[maybe_unused]] const std::tuple<const Params*...> values{
                std::any_cast<Params>(&arguments[I])...};
            if ((std::get<I>(values) && ...)) return std::make_shared<Impl>(*std::get<I>(values)...);
        }
        throw ArgumentException("No constructor of " + name + " takes the " +
                                std::to_string(arguments.size()) + " argument(s) given");
    }
};

// Identifier (lower-case class name) to implementation, in registration order.
template <typename T>
using ServiceRegistry = std::vector<std::pair<std::string, ServiceType<T>>>;

}  // namespace Tovarix::Common::Api
