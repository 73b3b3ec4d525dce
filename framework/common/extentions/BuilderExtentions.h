/*
 * Runs one of two callbacks on a builder and hands the same reference back, so an optional step
 * does not break a fluent chain.
 */
#pragma once

#include <concepts>
#include <functional>
#include <type_traits>

#include "framework/common/ArgumentNullException.h"
#include "framework/common/api/IBuilder.h"
#include "framework/common/api/ICondition.h"

namespace Tovarix::Common::Extentions {

// Conditional steps inside a builder chain: builder.When(...) returns the builder either way.
class BuilderExtentions {
public:
    BuilderExtentions() = delete;

    // type_identity_t keeps this parameter out of template deduction: T comes from the builder
    // alone, so a lambda can convert to the std::function.
    template <std::derived_from<Api::IBuilder<>> T>
    using Step = std::type_identity_t<std::function<void(T&)>>;

    template <std::derived_from<Api::IBuilder<>> T>
    static T& When(T& builder, bool condition, const Step<T>& then, const Step<T>& otherwise = {}) {
        if (condition) {
            // An empty then is reported only when the condition holds, whereas an empty otherwise
            // simply means that nothing runs.
            if (!then) throw ArgumentNullException("then");
            then(builder);
        } else if (otherwise) {
            otherwise(builder);
        }
        return builder;
    }

    template <std::derived_from<Api::IBuilder<>> T>
    static T& When(T& builder, const Api::ICondition& condition, const Step<T>& then, const Step<T>& otherwise = {}) {
        return When(builder, condition.Check(), then, otherwise);
    }
};

}  // namespace Tovarix::Common::Extentions
