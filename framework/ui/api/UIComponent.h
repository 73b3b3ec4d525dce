#pragma once

#include "framework/ads/api/Event.h"
#include "framework/ui/api/ITogglable.h"
#include "platform/core/Component.h"
#include "platform/core/TypeBuilder.h"

namespace Tovarix::UI::Api {

// A wrapper over one engine UI control on the same object, with an on/off state that is also the
// component's own enabled flag (the object stays active).
class UIComponent : public platform::Component, public Common::Api::ITogglable {
public:
    static void Describe(platform::TypeBuilder<UIComponent>& t);

    Ads::Api::IEvent<bool>& OnStateChanged() override { return _onStateChanged; }
    bool State() const override { return _state; }
    void SetState(bool state) override;
    void Toggle() override { SetState(!State()); }

protected:
    UIComponent() = default;
    // Subscribers belong to the original, not to a copy.
    UIComponent(const UIComponent& other) : Component(other), _state(other._state) {}

    bool _state = false;

private:
    Ads::Api::Event<bool> _onStateChanged;
};

}  // namespace Tovarix::UI::Api
