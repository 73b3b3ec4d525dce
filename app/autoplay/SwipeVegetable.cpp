// Cutting: a swipe across the vegetable on the board, or by taps a tap on it (one cut a tap).
#include "app/autoplay/Bot.h"
#include "app/autoplay/Skill.h"
#include "game/steps/VegetablesCutManager.h"
#include "platform/engine/Engine.h"

using namespace platform;

namespace {

class SwipeVegetable : public Skill {
public:
    bool Act(Bot& bot) override {
        const VegetablesCutManager* cut = bot.engine.world.FindObjectOfType<VegetablesCutManager>();
        // The prompt goes once a vegetable is nearly cut; the board still takes swipes while one lies on it.
        const SceneObject* veg = cut && cut->curVeg ? cut->curVeg.get() : nullptr;
        if (!veg || !veg->activeInHierarchy()) return false;
        const auto centre = bot.Screen(*veg);
        if (!centre) return false;
        if (bot.taps) {
            bot.Acted("tap " + veg->name + " to cut it");
            bot.driver.Tap(*centre);
        } else {
            bot.Acted("swipe across " + veg->name);
            bot.Swipe(*centre + Vector2{0, 150}, {0, -1});
        }
        bot.AfterAction();
        return true;
    }
};

}  // namespace

std::unique_ptr<Skill> MakeSwipeVegetable() { return std::make_unique<SwipeVegetable>(); }
