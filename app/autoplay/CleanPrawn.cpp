// Cleaning a prawn: the pick waits at the head end of the dashed vein; a child pulls it along the dashes
// and lets go. The step's own Next press brings the next prawn (TapButton does that).
#include "app/autoplay/Bot.h"
#include "app/autoplay/Skill.h"
#include "game/steps/PrawnClean.h"
#include "platform/engine/Engine.h"

using namespace platform;

namespace {

class CleanPrawn : public Skill {
public:
    bool Act(Bot& bot) override {
        const PrawnClean* step = bot.engine.world.FindObjectOfType<PrawnClean>();
        if (!step || !step->DragObj || !step->Line || !step->DragObj->activeInHierarchy()) return false;
        if (step->NextBtn && step->NextBtn->activeInHierarchy()) return false;
        const auto pick = bot.Screen(*step->DragObj), line = bot.Screen(*step->Line);
        if (!pick || !line) return false;
        bot.Acted("pull " + step->DragObj->Path() + " along " + step->Line->Path());
        // From the pick across the middle of the line to as far beyond it as the pick was before it.
        bot.driver.Press(*pick);
        bot.driver.MoveTo(*line, 12);
        bot.driver.MoveTo(*line + (*line - *pick), 12);
        bot.driver.Release();
        bot.AfterAction();
        return true;
    }
};

}  // namespace

std::unique_ptr<Skill> MakeCleanPrawn() { return std::make_unique<CleanPrawn>(); }
