/*
 * A yes-or-no test, asked through Check, that BuilderExtentions::When can branch on.
 */
#pragma once

namespace Tovarix::Common::Api {

class ICondition {
public:
    virtual ~ICondition() = default;
    virtual bool Check() const = 0;
};

}  // namespace Tovarix::Common::Api
