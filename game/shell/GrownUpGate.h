#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// The grown-up check in front of every way out of the game (the more-games page, a tap on an advert).
// It asks a sum written in digits and passes only when the key with the answer is held down for
// `holdSeconds`, for `sumsInARow` sums one after the other: quick taps never pass, a press on a wrong key
// asks a new sum and starts the row again, and a child who keeps a finger on one key passes one sum in
// seven, so two in a row are one in about fifty. Cancel takes the child back to where they were. One gate serves the whole run, on a persistent object of its own
// drawn over everything; later copies remove themselves.
class GrownUpGate : public platform::Component {
public:
    using Obj = platform::Ref<platform::SceneObject>;

    // The gate that stays for the run; empty when no scene brought one, and then every way out stays shut.
    static inline platform::Ref<GrownUpGate> Instance;

    // Shown while the gate asks; it covers the whole screen so nothing behind it takes a touch.
    Obj panel;
    // The sum; the keys 1 to 9 under it call KeyDown with their digit when pressed and KeyUp when let go.
    platform::Ref<platform::Text> question;
    // Fills while the answer is held.
    platform::Ref<platform::Image> holdRing;
    float holdSeconds = 3;
    int sumsInARow = 2;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Shows the gate; `passed` runs once a grown-up has answered, `cancelled` when Cancel was pressed.
    // While one question is open a second ask is refused and answers false.
    bool Ask(std::function<void()> passed, std::function<void()> cancelled = {});
    bool IsAsking() const { return asking_; }
    int Answer() const { return answer_; }

    void KeyDown(int digit);
    void KeyUp();
    void Cancel();

    static void Describe(platform::TypeBuilder<GrownUpGate>& t);

private:
    void NewQuestion();
    void Close();
    void ShowHold(float fraction);

    bool asking_ = false;
    int answer_ = 0;
    int answered_ = 0;  // sums answered in this row
    int held_ = 0;  // the key held down now, 0 for none
    float heldFor_ = 0;
    std::function<void()> passed_;
    std::function<void()> cancelled_;
};
