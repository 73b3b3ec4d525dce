/*
 * Plays the game through a Bot, one decision per Step. With every dish asked for, the run first
 * waits for the recipe book and lists its dishes, then cooks them in turn; with a single dish it
 * starts cooking at once. StepDish watches scene, coins and time for the end of a dish and
 * otherwise leaves the move to Decide, which offers it to the skills. EndDish judges the dish,
 * AfterDish starts the next one or fixes result_, and Finish reads that result, so it belongs
 * after the last Step.
 */
#include "app/Autoplay.h"

#include <chrono>
#include <cstdio>
#include <string>

#include "app/autoplay/Dishes.h"
#include "game/shell/CoinsManager.h"
#include "game/shell/Coins_Claim.h"
#include "game/shell/MenuManager.h"
#include "platform/engine/Engine.h"

using namespace platform;

namespace {
constexpr int kIdleBeforeRetry = 240;  // frames with nothing to do before a skill tries its last action again
constexpr double kMenuLimit = 120;     // seconds of game time from boot to the recipe book
}  // namespace

// The argument is moved into options_, which is declared first in the class, so the later
// initialisers read options_ and not the emptied parameter.
Autoplay::Autoplay(Engine& engine, std::ostream& out, Options options)
    : options_(std::move(options)),
      bot_(engine, out, options_.dish, options_.taps, options_.shotsDir, options_.render),
      skills_(AllSkills()),
      phase_(options_.allDishes ? Phase::ToMenu : Phase::Cooking) {
    if (options_.render) render_ = std::make_unique<RenderStats>(bot_);
    if (phase_ == Phase::Cooking) {
        StartDish(options_.dish);
    } else {
        // With every dish to cook the bot first needs the book, to see which dishes it offers.
        bot_.dish = -1;  // no dish chosen yet: no tab is tapped
        phaseStart_ = engine.world.time.unscaledTime;
    }
}

Autoplay::~Autoplay() = default;

// Read afresh from the preferences at each call; before a count has been saved the answer is the
// starting amount, so differences between two calls stay right.
int Autoplay::Coins() const { return bot_.engine.prefs.GetInt("CoinCount", CoinsManager::kStartingCoins); }

int Autoplay::Stars() const { return bot_.engine.prefs.GetInt("StarCount", 0); }

int Autoplay::Run() {
    while (Step() == Progress::Running) {
    }
    return Finish();
}

Autoplay::Progress Autoplay::Step() {
    switch (phase_) {
    case Phase::ToMenu: return StepToMenu();
    case Phase::Cooking: return StepDish();
    case Phase::Done: break;
    }
    // Reached only in Phase::Done, so a host that calls Step again after the end gets the same
    // answer again.
    return result_ == 0 ? Progress::Finished : Progress::Stuck;
}

int Autoplay::Finish() {
    if (options_.allDishes && menuReached_)
        bot_.out << (AllCooked() ? "every dish cooked: " : "NOT every dish cooked: ") << cooked_ << " of "
                 << dishes_.size() << " dishes, " << Stars() - runStarsBefore_ << " stars earned, " << Coins()
                 << " coins\n";
    if (render_ && options_.stats) render_->Print(bot_.out);
    return result_;
}

// Stars are checked besides the count: with 5 dishes offered, cooked_ must be 5 and the star total
// 5 higher than at the menu. An empty book never counts as cooked.
bool Autoplay::AllCooked() const {
    return !dishes_.empty() && cooked_ == dishes_.size() && Stars() - runStarsBefore_ == static_cast<int>(cooked_);
}

Autoplay::Progress Autoplay::StepToMenu() {
    Engine& engine = bot_.engine;
    if (engine.world.time.unscaledTime - phaseStart_ >= kMenuLimit) {
        bot_.out << "the recipe book never came\nstuck in " << bot_.scene() << '\n';
        phase_ = Phase::Done;
        return Progress::Stuck;
    }
    bot_.NoteScene();
    if (bot_.scene() == "Recipe_Menu" && !bot_.CoverUp() && engine.world.FindObjectOfType<MenuManager>()) {
        menuReached_ = true;
        dishes_ = PlayableDishes();
        runStarsBefore_ = Stars();
        // With nothing to cook, AfterDish finds AllCooked false and ends the run as stuck with
        // status 1.
        if (dishes_.empty()) return AfterDish(false);
        StartDish(dishes_.front());
        return Progress::Running;
    }
    Decide();
    return Progress::Running;
}

// The dishes whose first scene the menu knows; the others show "Coming soon".
std::vector<int> Autoplay::PlayableDishes() const {
    std::vector<int> dishes;
    const MenuManager* menu = bot_.engine.world.FindObjectOfType<MenuManager>();
    if (!menu) return dishes;
    // The position in LevelNames is the dish index, so gaps must be kept: names at 0 and 2 with an
    // empty one at 1 give {0, 2}.
    for (std::size_t i = 0; i < menu->LevelNames.size() && static_cast<int>(i) < kDishCount; ++i)
        if (!menu->LevelNames[i].empty()) dishes.push_back(static_cast<int>(i));
    return dishes;
}

void Autoplay::StartDish(int dish) {
    phase_ = Phase::Cooking;
    bot_.dish = dish;
    // A following dish starts in the menu scene that NoteScene has already reported, so StepDish
    // would not reset the skills for it.
    for (auto& skill : skills_) skill->NewScene();
    claimed_ = false;
    dishWorth_ = -1;
    phaseStart_ = sceneStart_ = bot_.engine.world.time.unscaledTime;
    // EndDish subtracts these from the running totals, which go on counting across dishes.
    dishStart_ = {Coins(), Stars(), bot_.scenes(), bot_.actions(), bot_.drags(), interstitials_,
                  std::chrono::steady_clock::now()};
}

Autoplay::Progress Autoplay::StepDish() {
    Engine& engine = bot_.engine;
    if (engine.world.time.unscaledTime - phaseStart_ >= options_.timeLimit) return AfterDish(EndDish(false, false));
    if (bot_.NoteScene()) {
        for (auto& skill : skills_) skill->NewScene();
        sceneStart_ = engine.world.time.unscaledTime;
        shotDue_ = true;
        // Taken on every scene change, so on entering the end screen it holds the balance just
        // before the claim.
        finalCoins_ = Coins();
    }
    // Read once and kept, because the claim is judged later, back in the menu. If it is never
    // found, dishWorth_ stays -1, which no claim can equal, since a claim is a rise of at least 1.
    if (bot_.scene().ends_with("_Final") && dishWorth_ < 0)
        if (const Coins_Claim* claim = engine.world.FindObjectOfType<Coins_Claim>();
            claim && bot_.dish < static_cast<int>(claim->receipeClaims.size()))
            dishWorth_ = claim->receipeClaims[static_cast<std::size_t>(bot_.dish)];
    // Only the end screen's claim counts: a daily gift on the way pays coins too.
    if (!claimed_ && bot_.scene().ends_with("_Final") && Coins() > finalCoins_) {
        // Latched on the first rise: from 100 to 150 coins gives claimedCoins_ 50, and later
        // changes in this dish are ignored.
        claimed_ = true;
        claimedCoins_ = Coins() - finalCoins_;
        bot_.out << "  claimed: " << finalCoins_ << " -> " << Coins() << " coins\n";
    }
    if (claimed_ && bot_.scene() == "Recipe_Menu" && !bot_.CoverUp()) {
        bot_.Shot(bot_.scene());
        return AfterDish(EndDish(true, false));
    }
    // sceneStart_ moves with each new scene, so this limits the stay in one scene, while timeLimit
    // above bounds the whole dish.
    if (engine.world.time.unscaledTime - sceneStart_ > options_.stuckLimit) return AfterDish(EndDish(false, true));
    Decide();
    return Progress::Running;
}

bool Autoplay::EndDish(bool done, bool stuck) {
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - dishStart_.wall).count();
    char figures[240];
    std::snprintf(figures, sizeof figures,
                  "%d scenes, %d actions, %d drags, %d interstitials, %.1f s of game time, %.1f s of wall time, coins "
                  "%d -> %d",
                  bot_.scenes() - dishStart_.scenes, bot_.actions() - dishStart_.actions,
                  bot_.drags() - dishStart_.drags, interstitials_ - dishStart_.interstitials,
                  bot_.engine.world.time.unscaledTime - phaseStart_, wall, dishStart_.coins, Coins());
    const std::string name(DishName(bot_.dish));
    // A finished dish has paid its own coins and exactly one star.
    const bool paid = claimedCoins_ == dishWorth_ && Stars() == dishStart_.stars + 1;
    if (done && paid) {
        bot_.out << name << " finished: " << figures << '\n';
        return true;
    }
    if (done)
        bot_.out << name << " NOT finished right (the claim paid " << claimedCoins_ << " coins of " << dishWorth_
                 << " and " << Stars() - dishStart_.stars << " stars): " << figures << '\n';
    else
        bot_.out << name << " NOT finished " << (stuck ? "(no way on)" : "within the time limit") << ": " << figures
                 << "\nstuck in " << bot_.scene() << '\n';
    return false;
}

Autoplay::Progress Autoplay::AfterDish(bool cooked) {
    if (options_.allDishes) {
        // cooked_ is both the count and the index of the next dish. With 3 dishes, the first
        // success makes it 1 and starts dishes_[1]; the third makes it 3 and falls through to
        // AllCooked. A failed dish is not counted, so the run ends there.
        if (cooked && ++cooked_ < dishes_.size()) {
            StartDish(dishes_[cooked_]);
            return Progress::Running;
        }
        cooked = AllCooked();
    }
    phase_ = Phase::Done;
    result_ = cooked ? 0 : 1;
    return cooked ? Progress::Finished : Progress::Stuck;
}

// Each path either lets a skill act or runs a frame, unless a retry succeeds. Adverts and covers
// come first, so skills and pictures wait until the scene is clear. The order of skills_ matters:
// the first one that acts takes the turn.
void Autoplay::Decide() {
    if (CloseAdvert() || bot_.CoverUp()) {
        bot_.driver.Frame();
        return;
    }
    if (shotDue_) {
        shotDue_ = false;
        bot_.Shot(bot_.scene());
    }
    for (auto& skill : skills_)
        if (skill->Act(bot_)) {
            idleFrames_ = 0;
            return;
        }
    // Nothing shown: what a skill did last without the step moving on is tried again, but not while a
    // progress bar shows (the step is cooking; a child waits for it).
    if (StepAtWork()) {
        idleFrames_ = 0;
    } else if (++idleFrames_ >= kIdleBeforeRetry) {
        idleFrames_ = 0;
        for (auto& skill : skills_)
            if (skill->Retry(bot_)) return;
    }
    bot_.driver.Frame();
}

bool Autoplay::StepAtWork() const {
    const SceneObject* loader = bot_.engine.world.Find("Loader");
    return loader && loader->activeInHierarchy();
}

bool Autoplay::CloseAdvert() {
    const ads::FullScreenAd showing = bot_.engine.ads.Showing();
    if (showing == ads::FullScreenAd::None) return false;
    // A video the bot asked for is watched to its end, so that it pays.
    if (showing == ads::FullScreenAd::RewardedVideo && !bot_.engine.ads.VideoFinished()) return true;
    const bool interstitial = showing == ads::FullScreenAd::Interstitial;
    // The advert counts only once it has really closed. Until then the caller still gets true,
    // waits a frame and tries again.
    if (bot_.engine.ads.CloseShowing()) {
        if (interstitial) ++interstitials_;
        bot_.out << (interstitial ? "  interstitial closed\n" : "  advert closed\n");
    }
    return true;
}

