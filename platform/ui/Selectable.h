#pragma once

#include "platform/core/Component.h"

namespace platform {

// A control the child can operate: it reacts only while its own flag and every enclosing canvas group
// allow it.
class Selectable : public Component {
public:
    bool interactable = true;

    bool IsInteractable() const;

protected:
    Selectable() = default;
    Selectable(const Selectable&) = default;
};

}  // namespace platform
