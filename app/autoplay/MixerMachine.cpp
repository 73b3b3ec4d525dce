// The electric mixer: once the bowl is on it (carried by following the hand) an arrow points at the knob.
// The knob starts the mixer and stays locked while it runs; when its arrow comes back the knob turns the
// mixer off. While it is locked the bot waits, as a child would watch the mixture change.
#include "app/autoplay/Bot.h"
#include "app/autoplay/Controls.h"
#include "app/autoplay/Skill.h"
#include "game/steps/Machine_Mix.h"
#include "platform/engine/Engine.h"

namespace {

class MixerMachine : public Skill {
public:
    bool Act(Bot& bot) override {
        const Machine_Mix* mixer = bot.engine.world.FindObjectOfType<Machine_Mix>();
        if (!mixer || !mixer->gameObject().activeInHierarchy() || !Shown(mixer->arrow.get()) || !mixer->machineBtn)
            return false;
        return TapControl(bot, *mixer->machineBtn);
    }
};

}  // namespace

std::unique_ptr<Skill> MakeMixerMachine() { return std::make_unique<MixerMachine>(); }
