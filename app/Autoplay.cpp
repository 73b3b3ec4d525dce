#include "app/Autoplay.h"

#include <chrono>
#include <cstdio>
#include <string>

#include "app/autoplay/Dishes.h"
#include "game/shell/CoinsManager.h"
#include "platform/engine/Engine.h"

using namespace platform;

namespace {
constexpr int kIdleBeforeRetry = 240;  // frames with nothing to do before a skill tries its last action again
}

Autoplay::Autoplay(Engine& engine, std::ostream& out, Options options)
    : options_(std::move(options)),
      bot_(engine, out, options_.dish, options_.shotsDir, options_.render),
      skills_(AllSkills()) {
    if (options_.render) render_ = std::make_unique<RenderStats>(bot_);
}

Autoplay::~Autoplay() = default;

int Autoplay::Coins() const { return bot_.engine.prefs.GetInt("CoinCount", CoinsManager::kStartingCoins); }

int Autoplay::Run() {
    Engine& engine = bot_.engine;
    const auto wallStart = std::chrono::steady_clock::now();
    const double start = engine.world.time.unscaledTime;
    bool done = false, stuck = false;
    while (engine.world.time.unscaledTime - start < options_.timeLimit) {
        if (bot_.NoteScene()) {
            for (auto& skill : skills_) skill->NewScene();
            sceneStart_ = engine.world.time.unscaledTime;
            shotDue_ = true;
            finalCoins_ = Coins();
        }
        // Only the end screen's claim counts: a daily gift on the way pays coins too.
        if (!claimed_ && bot_.scene().ends_with("_Final") && Coins() > finalCoins_) {
            claimed_ = true;
            bot_.out << "  claimed: " << finalCoins_ << " -> " << Coins() << " coins\n";
        }
        if (claimed_ && bot_.scene() == "Recipe_Menu" && !CoverUp()) {
            bot_.Shot(bot_.scene());
            done = true;
            break;
        }
        if (engine.world.time.unscaledTime - sceneStart_ > options_.stuckLimit) {
            stuck = true;
            break;
        }
        Decide();
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    char figures[200];
    std::snprintf(figures, sizeof figures,
                  "%d scenes, %d actions, %d interstitials, %.1f s of game time, %.1f s of wall time",
                  bot_.scenes(), bot_.actions(), interstitials_, engine.world.time.unscaledTime - start, wall);
    const std::string dish(DishName(options_.dish));
    if (done)
        bot_.out << dish << " finished: " << figures << '\n';
    else
        bot_.out << dish << " NOT finished " << (stuck ? "(no way on)" : "within the time limit") << ": " << figures
                 << "\nstuck in " << bot_.scene() << '\n';
    if (render_ && options_.stats) render_->Print(bot_.out);
    return done ? 0 : 1;
}

void Autoplay::Decide() {
    if (CloseAdvert() || CoverUp()) {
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
    // Nothing shown: what a skill did last without the step moving on is tried again.
    if (++idleFrames_ >= kIdleBeforeRetry) {
        idleFrames_ = 0;
        for (auto& skill : skills_)
            if (skill->Retry(bot_)) return;
    }
    bot_.driver.Frame();
}

bool Autoplay::CloseAdvert() {
    const ads::FullScreenAd showing = bot_.engine.ads.Showing();
    if (showing == ads::FullScreenAd::None) return false;
    // A video the bot asked for is watched to its end, so that it pays.
    if (showing == ads::FullScreenAd::RewardedVideo && !bot_.engine.ads.VideoFinished()) return true;
    const bool interstitial = showing == ads::FullScreenAd::Interstitial;
    if (bot_.engine.ads.CloseShowing()) {
        if (interstitial) ++interstitials_;
        bot_.out << (interstitial ? "  interstitial closed\n" : "  advert closed\n");
    }
    return true;
}

bool Autoplay::CoverUp() const {
    const SceneObject* cover = bot_.engine.world.FindByPath("LoadingScreen/Cover");
    return cover && cover->activeInHierarchy();
}
