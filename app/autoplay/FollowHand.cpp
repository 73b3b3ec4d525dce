// The hand hint: a looping position tween on an active object. The finger goes where the hand starts and
// moves as the hand moves; while it is down a new hint (the step caught what was carried) is followed on
// before letting go. Playing by taps, the finger taps where the hand starts and the item goes by itself.
// When a hint went away without the step moving on, it is tried again with a search
// that circles its end.
#include <cmath>
#include <numbers>
#include <optional>
#include <string>

#include "app/autoplay/Bot.h"
#include "app/autoplay/Skill.h"
#include "platform/engine/Engine.h"

using namespace platform;

namespace {

struct Hint {
    Vector3 from, to;
};

std::string Describe(Vector2 p) {
    return "(" + std::to_string(std::lround(p.x)) + ", " + std::to_string(std::lround(p.y)) + ")";
}

// A hand by name is preferred over any other looping slide.
std::optional<Hint> HandHint(const Engine& engine) {
    std::optional<Hint> any, hand;
    engine.tweens.ForEachPositionTween([&](const SceneObject& o, Vector3 from, Vector3 to, TweenLoop loop) {
        if (loop == TweenLoop::None || !o.activeInHierarchy()) return;
        if (!any) any = Hint{from, to};
        if (!hand && o.name.find("Hand") != std::string::npos) hand = Hint{from, to};
    });
    return hand ? hand : any;
}

class FollowHand : public Skill {
public:
    bool Act(Bot& bot) override {
        const auto hint = HandHint(bot.engine);
        if (!hint) return false;
        Follow(bot, *hint, false);
        return true;
    }

    bool Retry(Bot& bot) override {
        if (!last_) return false;
        Follow(bot, *last_, true);
        return true;
    }

    void NewScene() override { last_.reset(); }

private:
    void Follow(Bot& bot, Hint hint, bool searching) {
        const auto from = bot.Screen(hint.from), to = bot.Screen(hint.to);
        if (!from || !to) return bot.driver.Frame();
        last_ = hint;
        if (bot.taps) {
            bot.Acted("tap where the hand starts: " + Describe(*from) + " (it goes to " + Describe(*to) + ")");
            return bot.TapAndWait(*from);
        }
        bot.CountDrag();
        bot.Acted((searching ? "search where the hand went: " : "follow the hand: ") + Describe(*from) + " -> " +
                  Describe(*to));
        last_ = hint;
        bot.driver.Press(*from);
        bot.driver.MoveTo(*to, 12);
        auto follow = [&] {
            const auto next = HandHint(bot.engine);
            if (!next) return false;
            const auto a = bot.Screen(next->from), b = bot.Screen(next->to);
            if (!a || !b) return false;
            bot.driver.MoveTo(bot.engine.input.mousePosition() + (*b - *a), 12);
            last_ = next;
            return true;
        };
        bool followed = follow();
        for (int i = 1; searching && !followed && i <= 48; ++i) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / 16;
            const float radius = 40.0f * static_cast<float>(i) / 16;
            bot.engine.input.SetPointer(*to + Vector2{radius * std::sin(angle), -radius * std::cos(angle)});
            bot.driver.Frame();
            followed = follow();
        }
        bot.driver.Release();
        bot.AfterAction();
    }

    std::optional<Hint> last_;  // the hint followed last, tried again with a search when it is gone
};

}  // namespace

std::unique_ptr<Skill> MakeFollowHand() { return std::make_unique<FollowHand>(); }
