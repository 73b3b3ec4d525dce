// Serving the salmon: the step's hand shows the empty spatula the way to the pan, but nothing shows where
// a loaded spatula goes; a child sees the piece on it and the tray waiting, and carries it there.
#include "app/autoplay/Bot.h"
#include "app/autoplay/Skill.h"
#include "game/steps/SalmonTeriyaki.h"
#include "platform/engine/Engine.h"

using namespace platform;

namespace {

class ServeSalmon : public Skill {
public:
    bool Act(Bot& bot) override {
        const SalmonTeriyaki* step = bot.engine.world.FindObjectOfType<SalmonTeriyaki>();
        if (!step || !step->spoon || !step->TrayObj || !step->spoon->activeInHierarchy()) return false;
        if (step->spoon->transform().childCount() == 0 || !step->TrayObj->activeInHierarchy()) return false;
        const SceneObject& piece = step->spoon->transform().GetChild(0).gameObject();
        if (!piece.activeSelf()) return false;
        const auto spoon = bot.Screen(*step->spoon), tray = bot.Screen(*step->TrayObj);
        if (!spoon || !tray) return false;
        bot.Acted("carry the piece on " + step->spoon->Path() + " to " + step->TrayObj->Path());
        bot.driver.Drag(*spoon, *tray);
        bot.AfterAction();
        return true;
    }
};

}  // namespace

std::unique_ptr<Skill> MakeServeSalmon() { return std::make_unique<ServeSalmon>(); }
