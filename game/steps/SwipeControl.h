#pragma once

#include "platform/core/BoundEvent.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/TypeBuilder.h"

// Turns a press and release of the pointer anywhere on the screen into a swipe up, down, left or right.
// A stroke within 30 degrees of an axis counts for that axis; strokes in between report nothing.
class SwipeControl : public platform::Component {
public:
    bool Left = false;
    bool Right = false;
    bool Up = false;
    bool Down = false;
    bool isDetecting = true;
    platform::BoundEvent<> SwipeLeft;
    platform::BoundEvent<> SwipeRight;
    platform::BoundEvent<> SwipeUp;
    platform::BoundEvent<> SwipeDown;
    platform::Vector2 firstPressPos;
    platform::Vector2 secondPressPos;
    platform::Vector2 currentSwipe;

    void Update() override;

    static void Describe(platform::TypeBuilder<SwipeControl>& t);

private:
    void Report();
};
