// Stirring seen from above: the finger circles the bowl until the bar is full. Playing by taps, a tap on the
// bowl stirs one round (the scene guides the finger round it).
#include "app/autoplay/Bot.h"
#include "app/autoplay/Skill.h"
#include "game/steps/TopViewMixer.h"
#include "platform/engine/Engine.h"

using namespace platform;

namespace {

class Stir : public Skill {
public:
    bool Act(Bot& bot) override {
        const TopViewMixer* mixer = bot.engine.world.FindObjectOfType<TopViewMixer>();
        if (!mixer || mixer->isStopped || !mixer->gameObject().activeInHierarchy()) return false;
        const SceneObject* bowl = mixer->bowl ? mixer->bowl.get() : &mixer->gameObject();
        if (!bowl->activeInHierarchy()) return false;
        const auto centre = bot.Screen(*bowl);
        if (!centre) return false;
        if (bot.taps) {
            bot.Acted("tap the bowl to stir");
            bot.TapAndWait(*centre);
            return true;
        }
        bot.Acted("circle the bowl");
        bot.Circle(*centre, 2, 110);
        bot.AfterAction();
        return true;
    }
};

}  // namespace

std::unique_ptr<Skill> MakeStir() { return std::make_unique<Stir>(); }
