// The oven waits on one control at a time and points an arrow at it: the lid (to open it, or to close it
// once the raw tray is in) or the switch (on, and off when baking is done). The trays themselves are
// carried by following the hand; while the oven bakes nothing is shown and the bot waits.
#include "app/autoplay/Bot.h"
#include "app/autoplay/Controls.h"
#include "app/autoplay/Skill.h"
#include "game/steps/OvenBake.h"
#include "platform/engine/Engine.h"

namespace {

class Oven : public Skill {
public:
    bool Act(Bot& bot) override {
        const OvenBake* oven = bot.engine.world.FindObjectOfType<OvenBake>();
        if (!oven || !oven->gameObject().activeInHierarchy()) return false;
        if ((Shown(oven->arrow1.get()) || Shown(oven->arrow2.get())) && oven->Lid) return TapControl(bot, *oven->Lid);
        if (Shown(oven->arrow3.get()) && oven->machineBtn) return TapControl(bot, *oven->machineBtn);
        return false;
    }
};

}  // namespace

std::unique_ptr<Skill> MakeOven() { return std::make_unique<Oven>(); }
