// Taps the button a child shown the hints would press. The others (settings, home, more games, exit,
// rewards) lead away from the dish. In the book only the chosen dish's picture or tab is wanted.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "app/autoplay/Bot.h"
#include "app/autoplay/SceneReading.h"
#include "app/autoplay/Skill.h"
#include "platform/engine/Engine.h"
#include "platform/ui/GraphicRaycaster.h"

using namespace platform;

namespace {

// Most wanted first.
constexpr std::array<std::string_view, 12> kWanted = {"Ok",       "Skip",  "NextBtn",  "Next",
                                                      "DoneBtn",  "Done",  "ClaimBtn", "Claim",
                                                      "StartBtn", "Start", "Play",     "Tab"};

class TapButton : public Skill {
public:
    bool Act(Bot& bot) override {
        const World& world = bot.engine.world;
        bool shortOfStock = false;
        ForEachActive(world, [&](const SceneObject& o) {
            shortOfStock = shortOfStock || (ParentIs(o, "Buy") && Pressable(o));
        });
        const std::string dishEntry = "Dish" + std::to_string(bot.dish);
        const SceneObject* best = nullptr;
        int bestRank = -1;
        std::optional<Vector2> bestPoint;
        GraphicRaycaster raycaster;
        ForEachActive(world, [&](const SceneObject& o) {
            if (!Pressable(o)) return;
            const int rank = Rank(o, world, dishEntry, shortOfStock);
            if (rank < 0 || (best && rank >= bestRank)) return;
            // Only what the finger would reach: not under a popup.
            const auto point = bot.Screen(o);
            if (!point || !IsInside(raycaster.Raycast(world, *point), o)) return;
            best = &o, bestRank = rank, bestPoint = point;
        });
        if (!best) return false;
        // One purchase a visit to the buy panel, as a child would: the panel is closed and the menu read again.
        if (best->name == "BuyBtn")
            bought_ = true;
        else if (ParentIs(*best, "Buy"))
            bought_ = false;
        bot.Acted("tap " + best->Path());
        bot.driver.Tap(*bestPoint);
        bot.AfterAction();
        return true;
    }

private:
    // Lower is better, -1 not at all. A button whose arrow shows is wanted most; one inside the Next gate
    // counts as Next. While the menu shows a Buy tile (the dish is short) the tile and the buy panel's
    // button come before the book; a Close only when nothing else can be reached (the buy panel covering
    // the start button once the stock is there, or after one purchase).
    int Rank(const SceneObject& o, const World& world, const std::string& dishEntry, bool shortOfStock) const {
        if (const SceneObject* arrow = world.Find(o.name + "Arrow"); arrow && arrow->activeInHierarchy()) return 0;
        if (o.name == "Tab" && !ParentIs(o, dishEntry)) return -1;
        for (std::size_t i = 0; i < kWanted.size(); ++i)
            if (o.name == kWanted[i] && (o.name != "Tab" || !shortOfStock)) return static_cast<int>(i) + 1;
        const int last = static_cast<int>(kWanted.size()) + 1;
        if (ParentIs(o, "NextBtn")) return 3;
        if (shortOfStock && !bought_ && o.name == "BuyBtn") return last;
        if (shortOfStock && ParentIs(o, "Buy")) return last + 1;
        if (o.name == "Close" && (!shortOfStock || bought_)) return last + 2;
        return -1;
    }

    bool bought_ = false;  // bought once since the buy panel opened
};

}  // namespace

std::unique_ptr<Skill> MakeTapButton() { return std::make_unique<TapButton>(); }
