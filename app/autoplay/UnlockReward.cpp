// Decorating: once a run, a locked item is unlocked the way a child offered a video would do it: tap the
// reward button over the item, say yes to the offer, watch the video to its end (the run loop waits for
// it), then put the item that came free on the dish. With no video to watch the offer is left alone.
#include <algorithm>
#include <string>

#include "app/autoplay/Bot.h"
#include "app/autoplay/Controls.h"
#include "app/autoplay/SceneReading.h"
#include "app/autoplay/Skill.h"
#include "game/steps/Decorations.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"

using namespace platform;

namespace {

// The button of the offer that starts the video.
const SceneObject* WatchButton(const SceneObject& offer) {
    const SceneObject* found = nullptr;
    ForEachActive(offer, [&](const SceneObject& o) {
        const Button* b = o.GetComponent<Button>();
        if (found || !b) return;
        const auto& calls = b->onClick.persistent;
        if (std::any_of(calls.begin(), calls.end(), [](const PersistentListener& l) { return l.method == "PlayVideoAds"; }))
            found = &o;
    });
    return found;
}

class UnlockReward : public Skill {
public:
    bool Act(Bot& bot) override {
        const Decorations* d = bot.engine.world.FindObjectOfType<Decorations>();
        if (done_ || !d || !d->gameObject().activeInHierarchy() || !d->FinalCake) return false;
        if (!d->AdPopups.empty() && Shown(d->AdPopups[0].get())) {
            const SceneObject* watch = WatchButton(*d->AdPopups[0]);
            return watch && TapControl(bot, *watch);
        }
        if (d->AdPopups.size() > 1 && Shown(d->AdPopups[1].get())) {
            done_ = true;  // no video now; the message's own button closes it
            return false;
        }
        if (slot_ >= 0) return PutUnlocked(bot, *d);
        for (std::size_t i = 0; i < d->RewardButtons.size(); ++i)
            if (Shown(d->RewardButtons[i].get()) && TapControl(bot, *d->RewardButtons[i])) {
                slot_ = static_cast<int>(i);
                return true;
            }
        return false;
    }

    void NewScene() override { slot_ = -1; }

private:
    // After the video the lock is gone and its item can be dragged; while the video runs nothing is done.
    bool PutUnlocked(Bot& bot, const Decorations& d) {
        const auto i = static_cast<std::size_t>(slot_);
        if (Shown(d.RewardButtons[i].get())) return false;
        const SceneObject* item = i < d.Panel2Content.size() ? d.Panel2Content[i].get() : nullptr;
        slot_ = -1;
        done_ = true;
        if (!Shown(item)) return false;
        const auto from = bot.Screen(*item), to = bot.Screen(*d.FinalCake);
        if (!from || !to) return false;
        if (bot.taps) {
            bot.Acted("tap the unlocked " + item->name + " to put it on the dish");
            bot.TapAndWait(*from);
            return true;
        }
        bot.Acted("put the unlocked " + item->name + " on the dish");
        bot.Drag(*from, *to);
        bot.AfterAction();
        return true;
    }

    int slot_ = -1;      // the slot whose lock was tapped
    bool done_ = false;  // one unlock a run
};

}  // namespace

std::unique_ptr<Skill> MakeUnlockReward() { return std::make_unique<UnlockReward>(); }
