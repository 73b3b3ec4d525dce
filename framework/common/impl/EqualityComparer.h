/*
 * Declares the IEquality implementation that judges an operator against an ordering it is given.
 */
#pragma once

#include "framework/common/api/IEquality.h"

namespace Tovarix::Common::Impl {

class EqualityComparer final : public Api::IEquality {
private:
    bool Holds(Api::EqualityOperator type, std::weak_ordering order) const override;
};

}  // namespace Tovarix::Common::Impl
