/*
 * Reads and taps a step's single controls; Act methods pass TapControl's answer straight on as
 * their own.
 */
#include "app/autoplay/Controls.h"

#include "app/autoplay/Bot.h"
#include "app/autoplay/SceneReading.h"
#include "platform/core/SceneObject.h"
#include "platform/engine/Engine.h"
#include "platform/ui/GraphicRaycaster.h"

using namespace platform;

bool Shown(const SceneObject* o) { return o && o->activeInHierarchy(); }

bool TapControl(Bot& bot, const SceneObject& control) {
    if (!control.activeInHierarchy() || !Pressable(control)) return false;
    const auto point = bot.Screen(control);
    // The ray has to land on the control or inside it; when something covers that point, nothing
    // is logged or tapped.
    if (!point || !IsInside(GraphicRaycaster().Raycast(bot.engine.world, *point), control)) return false;
    bot.Acted("tap " + control.Path());
    bot.driver.Tap(*point);
    bot.AfterAction();
    return true;
}
