#include "app/Autoplay.h"

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>

#include "game/shell/CoinsManager.h"
#include "game/steps/Decorations.h"
#include "game/steps/VegetablesCutManager.h"
#include "platform/engine/Engine.h"
#include "platform/sdl/Screenshotter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GraphicRaycaster.h"

using namespace platform;

namespace {

constexpr float kAfterAction = 0.5f;    // a child looks at what happened before doing the next thing
constexpr int kIdleBeforeSearch = 240;  // frames with nothing to do before the last hint is tried again

// The buttons a child shown the hints presses, most wanted first. The others (settings, home, more games,
// exit, rewards) lead away from the dish.
constexpr std::array<std::string_view, 12> kWanted = {"Ok",       "Skip",  "NextBtn",  "Next",
                                                      "DoneBtn",  "Done",  "ClaimBtn", "Claim",
                                                      "StartBtn", "Start", "Play",     "Tab"};

void ForEachActive(const SceneObject& o, const std::function<void(const SceneObject&)>& fn) {
    if (!o.activeInHierarchy()) return;
    fn(o);
    for (const SceneObject* child : o.transform().children()) ForEachActive(*child, fn);
}

std::string Describe(Vector2 p) {
    return "(" + std::to_string(std::lround(p.x)) + ", " + std::to_string(std::lround(p.y)) + ")";
}

// Faded or shrunk away (a popup closing by animation stays active) is not seen. The canvas scales its
// children, so the scale is compared with the canvas's own.
bool Visible(const SceneObject& o) {
    const Graphic* g = o.GetComponent<Graphic>();
    if (g && g->EffectiveAlpha() < 0.9f) return false;
    const Transform* top = &o.transform();
    while (top->parent()) top = top->parent();
    const Vector3 mine = o.transform().lossyScale(), canvas = top->lossyScale();
    return std::abs(mine.x) > 0.5f * std::abs(canvas.x) && std::abs(mine.y) > 0.5f * std::abs(canvas.y);
}

bool Pressable(const SceneObject& o) {
    const Button* b = o.GetComponent<Button>();
    return b && b->IsInteractable() && Visible(o);
}

bool ParentIs(const SceneObject& o, std::string_view name) {
    const Transform* parent = o.transform().parent();
    return parent && parent->gameObject().name == name;
}

// How much a button is wanted: lower is better, -1 not at all. A button whose arrow shows is wanted most;
// one inside the Next gate counts as Next. While the menu shows a Buy tile (the dish is short) the tile and
// the buy panel's button come before the book; a Close only when nothing else can be reached (the buy panel
// covering the start button once the stock is there, or after one purchase).
int Rank(const SceneObject& o, const World& world, bool shortOfStock, bool bought) {
    if (const SceneObject* arrow = world.Find(o.name + "Arrow"); arrow && arrow->activeInHierarchy())
        return 0;
    for (std::size_t i = 0; i < kWanted.size(); ++i)
        if (o.name == kWanted[i] && (o.name != "Tab" || !shortOfStock)) return static_cast<int>(i) + 1;
    const int last = static_cast<int>(kWanted.size()) + 1;
    if (ParentIs(o, "NextBtn")) return 3;
    if (shortOfStock && !bought && o.name == "BuyBtn") return last;
    if (shortOfStock && ParentIs(o, "Buy")) return last + 1;
    if (o.name == "Close" && (!shortOfStock || bought)) return last + 2;
    return -1;
}

bool IsInside(const SceneObject* hit, const SceneObject& o) {
    for (const Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
        if (&t->gameObject() == &o) return true;
    return false;
}

}  // namespace

Autoplay::Autoplay(Engine& engine, std::ostream& out, Options options)
    : engine_(engine), driver_(engine), out_(out), options_(std::move(options)) {
    if (options_.shotsDir) shooter_ = std::make_unique<sdl::Screenshotter>();
}

Autoplay::~Autoplay() = default;

int Autoplay::Run() {
    const auto wallStart = std::chrono::steady_clock::now();
    const double start = engine_.world.time.unscaledTime;
    bool done = false;
    while (engine_.world.time.unscaledTime - start < options_.timeLimit) {
        NoteScene();
        // Only the end screen's claim counts: a daily gift on the way pays coins too.
        if (!claimed_ && scene_.ends_with("_Final") && engine_.prefs.GetInt("CoinCount", CoinsManager::kStartingCoins) > finalCoins_) {
            claimed_ = true;
            out_ << "  claimed: " << finalCoins_ << " -> " << engine_.prefs.GetInt("CoinCount", CoinsManager::kStartingCoins)
                 << " coins\n";
        }
        if (claimed_ && scene_ == "Recipe_Menu" && !CoverUp()) {
            Shot(scene_);
            done = true;
            break;
        }
        Decide();
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    char figures[160];
    std::snprintf(figures, sizeof figures, "%d scenes, %d actions, %.1f s of game time, %.1f s of wall time",
                  scenes_, actions_, engine_.world.time.unscaledTime - start, wall);
    out_ << (done ? "omelette finished: " : "omelette NOT finished within the time limit: ") << figures
         << '\n';
    return done ? 0 : 1;
}

void Autoplay::NoteScene() {
    const std::string name = engine_.scenes.GetActiveScene().name;
    if (name == scene_) return;
    scene_ = name;
    ++scenes_;
    char line[120];
    std::snprintf(line, sizeof line, "scene %d: %s at %.1f s", scenes_, name.c_str(),
                  engine_.world.time.unscaledTime);
    out_ << line << '\n';
    lastHint_.reset();
    sceneActions_ = 0;
    shotDue_ = true;
    finalCoins_ = engine_.prefs.GetInt("CoinCount", CoinsManager::kStartingCoins);
}

void Autoplay::Decide() {
    if (CloseAdvert() || CoverUp()) {
        driver_.Frame();
        return;
    }
    if (shotDue_) {
        shotDue_ = false;
        Shot(scene_);
    }
    if (const auto hint = HandHint()) {
        FollowHint(*hint, false);
    } else if (!TapButton() && !Decorate() && !SwipeVegetable() && !TurnPage()) {
        // Nothing shown: a hint that went away without the step moving on is tried again, searching.
        if (++idleFrames_ >= kIdleBeforeSearch && lastHint_) {
            idleFrames_ = 0;
            FollowHint(*lastHint_, true);
        } else {
            driver_.Frame();
        }
        return;
    }
    idleFrames_ = 0;
}

bool Autoplay::CloseAdvert() {
    if (engine_.ads.Showing() == ads::FullScreenAd::None) return false;
    if (engine_.ads.CloseShowing()) out_ << "  advert closed\n";
    return true;
}

bool Autoplay::CoverUp() const {
    const SceneObject* cover = engine_.world.FindByPath("LoadingScreen/Cover");
    return cover && cover->activeInHierarchy();
}

// The hand hint is a looping position tween on an active object; a hand by name is preferred.
std::optional<Autoplay::Hint> Autoplay::HandHint() const {
    std::optional<Hint> any, hand;
    engine_.tweens.ForEachPositionTween([&](const SceneObject& o, Vector3 from, Vector3 to, TweenLoop loop) {
        if (loop == TweenLoop::None || !o.activeInHierarchy()) return;
        if (!any) any = Hint{from, to};
        if (!hand && o.name.find("Hand") != std::string::npos) hand = Hint{from, to};
    });
    return hand ? hand : any;
}

// Puts the finger where the hand starts and moves it as the hand moves. While the finger is down a new
// hint (the step caught what was carried) is followed on before letting go; a search circles the end.
void Autoplay::FollowHint(Hint hint, bool searching) {
    const auto from = Screen(hint.from), to = Screen(hint.to);
    if (!from || !to) return driver_.Frame();
    ++actions_;
    out_ << (searching ? "  search where the hand went: " : "  follow the hand: ") << Describe(*from)
         << " -> " << Describe(*to) << '\n';
    lastHint_ = hint;
    driver_.Press(*from);
    driver_.MoveTo(*to, 12);
    auto follow = [&] {
        const auto next = HandHint();
        if (!next) return false;
        const auto a = Screen(next->from), b = Screen(next->to);
        if (!a || !b) return false;
        driver_.MoveTo(engine_.input.mousePosition() + (*b - *a), 12);
        lastHint_ = next;
        return true;
    };
    bool followed = follow();
    for (int i = 1; searching && !followed && i <= 48; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / 16;
        const float radius = 40.0f * static_cast<float>(i) / 16;
        engine_.input.SetPointer(*to + Vector2{radius * std::sin(angle), -radius * std::cos(angle)});
        driver_.Frame();
        followed = follow();
    }
    driver_.Release();
    AfterAction();
}

bool Autoplay::TapButton() {
    bool shortOfStock = false;
    for (const SceneObject* root : engine_.world.roots())
        ForEachActive(*root, [&](const SceneObject& o) {
            shortOfStock = shortOfStock || (ParentIs(o, "Buy") && Pressable(o));
        });
    const SceneObject* best = nullptr;
    int bestRank = -1;
    std::optional<Vector2> bestPoint;
    GraphicRaycaster raycaster;
    for (const SceneObject* root : engine_.world.roots())
        ForEachActive(*root, [&](const SceneObject& o) {
            if (!Pressable(o)) return;
            const int rank = Rank(o, engine_.world, shortOfStock, bought_);
            if (rank < 0 || (best && rank >= bestRank)) return;
            // Only what the finger would reach: not under a popup.
            const auto point = Screen(o);
            if (!point || !IsInside(raycaster.Raycast(engine_.world, *point), o)) return;
            best = &o, bestRank = rank, bestPoint = point;
        });
    if (!best) return false;
    // One purchase a visit to the buy panel, as a child would: the panel is closed and the menu read again.
    if (best->name == "BuyBtn")
        bought_ = true;
    else if (ParentIs(*best, "Buy"))
        bought_ = false;
    ++actions_;
    out_ << "  tap " << best->Path() << '\n';
    driver_.Tap(*bestPoint);
    AfterAction();
    return true;
}

// Decorating shows no moving hand: a child picks the next category and puts an unlocked item on the dish.
bool Autoplay::Decorate() {
    Decorations* d = engine_.world.FindObjectOfType<Decorations>();
    if (!d || !d->gameObject().activeInHierarchy() || !d->FinalCake) return false;
    const bool chosen = d->Panel2 && d->Panel2->activeInHierarchy();
    const bool decorated = d->currbtn < static_cast<int>(d->CheckArr.size()) && d->CheckArr[d->currbtn] == 1;
    if (chosen && !decorated) {
        for (std::size_t i = 0; i < d->Panel2Content.size(); ++i) {
            const bool locked = i < d->RewardButtons.size() && d->RewardButtons[i] &&
                                d->RewardButtons[i]->activeInHierarchy();
            if (!d->Panel2Content[i] || locked || !d->Panel2Content[i]->activeInHierarchy()) continue;
            const auto from = Screen(*d->Panel2Content[i]), to = Screen(*d->FinalCake);
            if (!from || !to) return false;
            ++actions_;
            out_ << "  put " << d->Panel2Content[i]->name << " on the dish\n";
            driver_.Drag(*from, *to);
            AfterAction();
            return true;
        }
        return false;
    }
    for (std::size_t n = 0; n < d->CheckArr.size(); ++n) {
        if (d->CheckArr[n] == 1) continue;
        const SceneObject* cat = engine_.world.Find("Cat" + std::to_string(n));
        if (!cat || !cat->activeInHierarchy() || !Pressable(*cat)) continue;
        const auto point = Screen(*cat);
        if (!point) return false;
        ++actions_;
        out_ << "  tap " << cat->Path() << '\n';
        driver_.Tap(*point);
        AfterAction();
        return true;
    }
    return false;
}

bool Autoplay::SwipeVegetable() {
    const VegetablesCutManager* cut = engine_.world.FindObjectOfType<VegetablesCutManager>();
    // The prompt goes once a vegetable is nearly cut; the board still takes swipes while one lies on it.
    const SceneObject* veg = cut && cut->curVeg ? cut->curVeg.get() : nullptr;
    if (!veg || !veg->activeInHierarchy()) return false;
    const auto centre = Screen(*veg);
    if (!centre) return false;
    ++actions_;
    out_ << "  swipe across " << veg->name << '\n';
    driver_.Swipe(*centre + Vector2{0, 150}, {0, -1});
    AfterAction();
    return true;
}

// The recipe book opens on its first page; a dish that cannot be chosen there is further on.
bool Autoplay::TurnPage() {
    const SceneObject* book = engine_.world.Find("Book");
    if (!book || !book->activeInHierarchy()) return false;
    const auto centre = Screen(*book);
    if (!centre) return false;
    ++actions_;
    out_ << "  turn the page\n";
    driver_.Swipe(*centre + Vector2{150, 0}, {-1, 0});
    AfterAction();
    return true;
}

void Autoplay::AfterAction() {
    driver_.Advance(kAfterAction);
    ++sceneActions_;
    Shot(scene_ + "_" + std::to_string(sceneActions_));
}

std::optional<Vector2> Autoplay::Screen(Vector3 world) const {
    const Camera* camera = Camera::main(engine_.world);
    if (!camera) return std::nullopt;
    const Vector3 p = camera->WorldToScreenPoint(world);
    return Vector2{p.x, p.y};
}

std::optional<Vector2> Autoplay::Screen(const SceneObject& object) const {
    return driver_.ScreenPointOf(object);
}

void Autoplay::Shot(const std::string& name) {
    if (!shooter_) return;
    char file[80];
    std::snprintf(file, sizeof file, "%02d_%s", scenes_, name.c_str());
    if (const std::string error = shooter_->SaveShot(engine_, *options_.shotsDir, file); !error.empty())
        out_ << "  shot " << file << ": " << error << '\n';
}
