#include "game/shell/GrownUpGate.h"

#include <string>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/engine/Engine.h"

void GrownUpGate::Awake() {
    if (Instance && Instance.get() != this) {
        world().Destroy(gameObject());
        return;
    }
    Instance = this;
    world().DontDestroyOnLoad(gameObject());
    // A tap on an advert leaves the game only through this gate.
    platform::Engine::Current().ads.SetClickThroughGate([this](std::function<void(bool)> done) {
        auto shared = std::make_shared<std::function<void(bool)>>(std::move(done));
        if (!Ask([shared] { (*shared)(true); }, [shared] { (*shared)(false); })) (*shared)(false);
    });
}

void GrownUpGate::Start() {
    if (!asking_ && panel) panel->SetActive(false);
}

void GrownUpGate::OnDestroy() {
    if (Instance.get() != this) return;
    platform::Engine::Current().ads.SetClickThroughGate({});
    Instance = {};
}

bool GrownUpGate::Ask(std::function<void()> passed, std::function<void()> cancelled) {
    if (asking_) return false;
    asking_ = true;
    passed_ = std::move(passed);
    cancelled_ = std::move(cancelled);
    answered_ = 0;
    NewQuestion();
    panel->SetActive(true);
    platform::Log::Info("GrownUpGate: asking");
    return true;
}

void GrownUpGate::Update() {
    if (!asking_ || held_ == 0) return;
    // Real time: the hold must last as long whatever the game's time scale.
    heldFor_ += world().time.unscaledDeltaTime;
    ShowHold(heldFor_ / holdSeconds);
    if (heldFor_ + 1e-4f < holdSeconds) return;
    if (++answered_ < sumsInARow) {
        // The next sum wants a new press: the finger that answered this one is not taken as held.
        NewQuestion();
        held_ = 0;
        return;
    }
    auto passed = std::move(passed_);
    Close();
    platform::Log::Info("GrownUpGate: passed");
    if (passed) passed();
}

void GrownUpGate::KeyDown(int digit) {
    if (!asking_) return;
    if (digit != answer_) {
        // A guess asks a new sum and starts the row again, so pressing keys in turn never walks onto the
        // answers.
        answered_ = 0;
        NewQuestion();
        return;
    }
    held_ = digit;
    heldFor_ = 0;
}

void GrownUpGate::KeyUp() {
    held_ = 0;
    heldFor_ = 0;
    ShowHold(0);
}

void GrownUpGate::Cancel() {
    if (!asking_) return;
    auto cancelled = std::move(cancelled_);
    Close();
    platform::Log::Info("GrownUpGate: cancelled");
    if (cancelled) cancelled();
}

void GrownUpGate::NewQuestion() {
    auto& random = world().random;
    const int a = random.Range(2, 8);        // 2 to 7
    const int b = random.Range(1, 10 - a);   // the answer stays a single key, 3 to 9
    const int previous = answer_;
    answer_ = a + b;
    // A new sum never keeps the answer of the one before.
    if (answer_ == previous) return NewQuestion();
    question->text = std::to_string(a) + " + " + std::to_string(b) + " = ?";
    KeyUp();
}

void GrownUpGate::Close() {
    asking_ = false;
    passed_ = nullptr;
    cancelled_ = nullptr;
    KeyUp();
    panel->SetActive(false);
}

void GrownUpGate::ShowHold(float fraction) {
    if (holdRing) holdRing->SetFillAmount(fraction);
}

void GrownUpGate::Describe(platform::TypeBuilder<GrownUpGate>& t) {
    t.Field("panel", &GrownUpGate::panel)
        .Field("question", &GrownUpGate::question)
        .Field("holdRing", &GrownUpGate::holdRing)
        .Field("holdSeconds", &GrownUpGate::holdSeconds)
        .Field("sumsInARow", &GrownUpGate::sumsInARow)
        .Method("KeyDown", &GrownUpGate::KeyDown)
        .Method("KeyUp", &GrownUpGate::KeyUp)
        .Method("Cancel", &GrownUpGate::Cancel);
}
