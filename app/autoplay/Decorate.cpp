// Decorating shows no moving hand: a child picks the next category and puts an unlocked item on the dish.
#include <string>

#include "app/autoplay/Bot.h"
#include "app/autoplay/SceneReading.h"
#include "app/autoplay/Skill.h"
#include "game/steps/Decorations.h"
#include "platform/engine/Engine.h"

using namespace platform;

namespace {

// Makes one move per call of Act: with an unfinished category open it puts the first free item on
// the dish, otherwise it taps the first unfinished category it can press. Which is due is read
// afresh from the step each time, so the skill keeps no state.
class Decorate : public Skill {
public:
    bool Act(Bot& bot) override {
        Decorations* d = bot.engine.world.FindObjectOfType<Decorations>();
        if (!d || !d->gameObject().activeInHierarchy() || !d->FinalCake) return false;
        const bool chosen = d->Panel2 && d->Panel2->activeInHierarchy();
        // An entry of 1 in CheckArr marks a finished category. With currbtn 2 and entries 1, 0, 1
        // the open panel is done, so the loop below passes over 0 and taps Cat1.
        const bool decorated = d->currbtn < static_cast<int>(d->CheckArr.size()) && d->CheckArr[d->currbtn] == 1;
        if (chosen && !decorated) return PutItem(bot, *d);
        for (std::size_t n = 0; n < d->CheckArr.size(); ++n) {
            if (d->CheckArr[n] == 1) continue;
            const SceneObject* cat = bot.engine.world.Find("Cat" + std::to_string(n));
            if (!cat || !cat->activeInHierarchy() || !Pressable(*cat)) continue;
            const auto point = bot.Screen(*cat);
            if (!point) return false;
            bot.Acted("tap " + cat->Path());
            bot.driver.Tap(*point);
            bot.AfterAction();
            return true;
        }
        return false;
    }

private:
    static bool PutItem(Bot& bot, const Decorations& d) {
        for (std::size_t i = 0; i < d.Panel2Content.size(); ++i) {
            // RewardButtons is matched to Panel2Content by index and may be shorter; an item
            // without an entry counts as unlocked.
            const bool locked =
                i < d.RewardButtons.size() && d.RewardButtons[i] && d.RewardButtons[i]->activeInHierarchy();
            if (!d.Panel2Content[i] || locked || !d.Panel2Content[i]->activeInHierarchy()) continue;
            const auto from = bot.Screen(*d.Panel2Content[i]), to = bot.Screen(*d.FinalCake);
            if (!from || !to) return false;
            // TapAndWait ends with AfterAction itself, whereas the drag below has to call it.
            if (bot.taps) {
                bot.Acted("tap " + d.Panel2Content[i]->name + " to put it on the dish");
                bot.TapAndWait(*from);
                return true;
            }
            bot.Acted("put " + d.Panel2Content[i]->name + " on the dish");
            bot.Drag(*from, *to);
            bot.AfterAction();
            return true;
        }
        return false;
    }
};

}  // namespace

std::unique_ptr<Skill> MakeDecorate() { return std::make_unique<Decorate>(); }
