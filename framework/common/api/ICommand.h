/*
 * Lets a caller run an action and reverse it without knowing its concrete type.
 */
#pragma once

namespace Tovarix::Common::Api {

class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void Execute() = 0;
    virtual void Undo() = 0;
};

}  // namespace Tovarix::Common::Api
