// Shaping a potato ball: once a scoop of dough lies on the board as a lump, the finger rubs it, back and
// forth without lifting, until it has become a ball (the step then offers the dough bowl again). Playing
// by taps, a tap on the lump rubs it (the lump carries the finger to and fro by itself), again until the
// ball is there.
#include "app/autoplay/Bot.h"
#include "app/autoplay/Skill.h"
#include "game/steps/PotatoBall.h"
#include "platform/engine/Engine.h"

using namespace platform;

namespace {

constexpr int kMaxStrokes = 40;      // a ball takes about 12 strokes of 8 drag events
constexpr float kStroke = 60;        // pixels either side of the lump's centre

class Rub : public Skill {
public:
    bool Act(Bot& bot) override {
        const PotatoBall* step = bot.engine.world.FindObjectOfType<PotatoBall>();
        if (!step || !step->StartShape || !step->BeforeShape || !step->BeforeShape->activeInHierarchy()) return false;
        const auto centre = bot.Screen(*step->BeforeShape);
        if (!centre) return false;
        if (bot.taps) {
            bot.Acted("tap the lump to rub it");
            bot.TapAndWait(*centre);
            return true;
        }
        bot.Acted("rub the lump");
        bot.CountDrag();
        bot.driver.Press(*centre);
        for (int i = 0; i < kMaxStrokes && step->StartShape; ++i)
            bot.driver.MoveTo(*centre + Vector2{i % 2 == 0 ? kStroke : -kStroke, 0}, 8);
        bot.driver.Release();
        bot.AfterAction();
        return true;
    }
};

}  // namespace

std::unique_ptr<Skill> MakeRub() { return std::make_unique<Rub>(); }
