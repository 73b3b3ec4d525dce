#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "app/autoplay/Bot.h"
#include "app/autoplay/RenderStats.h"
#include "app/autoplay/Skill.h"

namespace platform {
class Engine;
}

// kitchen --autoplay: cooks one dish, or every dish the book offers one after the other, from boot to the
// coin claim by reading the running scene the way a child reads the hints (the moving hand, an arrow, a
// button that appeared, the swipe prompt) and doing what they show. One line a scene, then a summary line
// a dish. What it can do is in its skills (app/autoplay/).
class Autoplay {
public:
    struct Options {
        int dish = 3;             // recipe index, the omelette unless told
        bool allDishes = false;   // every dish the book offers instead, in recipe order
        double timeLimit = 600;   // seconds of game time for a dish
        double stuckLimit = 180;  // seconds of game time in one scene before the bot gives up there
        std::optional<std::filesystem::path> shotsDir;
        bool render = false;  // draw every frame with the software renderer
        bool stats = false;   // then print the drawing's figures
        bool taps = false;    // every drag, swipe and page turn done by a tap instead
    };

    Autoplay(platform::Engine& engine, std::ostream& out, Options options);
    ~Autoplay();

    enum class Progress { Running, Finished, Stuck };

    // The whole run in one go: Step until it stops, then Finish.
    int Run();
    // One decision of the bot: a frame of waiting, or one action with the frames it takes. Running until
    // every dish asked for is cooked (Finished) or the run cannot go on (Stuck); a host that draws every
    // frame (the browser page) calls it once a displayed frame.
    Progress Step();
    // Once Step stopped running: the closing summary, and the exit status. 0 once every dish asked for was
    // cooked and claimed (one star and its own coins each) and the menu is back; 1 when a dish's time limit
    // comes first, a scene holds the bot too long (naming that scene) or a claim paid what the dish is not
    // worth.
    int Finish();

private:
    enum class Phase { ToMenu, Cooking, Done };

    Progress StepToMenu();
    Progress StepDish();
    void StartDish(int dish);
    // The dish's summary line; true when it was cooked and paid right.
    bool EndDish(bool done, bool stuck);
    // After a dish: the next one, or the end of the run.
    Progress AfterDish(bool cooked);
    bool AllCooked() const;
    std::vector<int> PlayableDishes() const;
    void Decide();
    bool CloseAdvert();
    bool StepAtWork() const;
    int Coins() const;
    int Stars() const;

    Options options_;
    Bot bot_;
    std::unique_ptr<RenderStats> render_;
    std::vector<std::unique_ptr<Skill>> skills_;
    int finalCoins_ = 0;  // the coins on entering the scene; the end screen's claim raises them
    bool claimed_ = false;
    int claimedCoins_ = 0;  // what the claim paid
    int dishWorth_ = -1;    // what the end screen says the dish is worth, once seen
    int interstitials_ = 0;  // closed by the bot; a dish brings one at most
    int idleFrames_ = 0;
    double sceneStart_ = 0;
    bool shotDue_ = false;  // a picture of each scene once its cover is gone
    Phase phase_;
    double phaseStart_ = 0;        // game time the menu search or the current dish began
    std::vector<int> dishes_;      // with every dish: those the book offers, in recipe order
    std::size_t cooked_ = 0;       // of them, cooked in a row so far
    bool menuReached_ = false;
    int runStarsBefore_ = 0;
    int result_ = 1;
    // The current dish's figures on starting it, for its summary line.
    struct DishStart {
        int coins = 0, stars = 0, scenes = 0, actions = 0, drags = 0, interstitials = 0;
        std::chrono::steady_clock::time_point wall;
    } dishStart_;
};
