#include "platform/sdl/SdlApp.h"

#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/sdl/FrameRenderer.h"
#include "platform/sdl/RasterWorker.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "platform/sdl/StartRasters.h"
#include "platform/ui/Screen.h"

namespace platform::sdl {

SdlApp::SdlApp(Engine& engine, const WindowOptions& options)
    : SdlApp(engine, std::make_unique<SdlWindow>(options)) {}

SdlApp::SdlApp(Engine& engine, std::unique_ptr<SdlWindow> window, std::vector<RasterWorker::Done> readAhead)
    : engine_(engine), window_(std::move(window)), router_(engine.input, engine.ads, engine.gui) {
    frame_ = std::make_unique<FrameRenderer>(window_->renderer());
    frame_->AdoptRasters(std::move(readAhead));
    frame_->SetRasterBudget(FrameRenderer::kFrameRasterBudgetMs);
    frame_->UseTurnedRasters(window_->software());
}

SdlApp::~SdlApp() {
    // Back to the engine's recording device before ours goes.
    engine_.UseAudioDevice(nullptr);
}

bool SdlApp::PumpEvents() {
    const Screen& screen = Screen::Current();
    const Vector2 size{static_cast<float>(screen.width()), static_cast<float>(screen.height())};
    int w = 0, h = 0;
    SDL_GetWindowSize(window_->window(), &w, &h);
    const Letterbox box(screen.width(), screen.height(), w, h);
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        const std::optional<InputAction> action = events_.Map(event, box, w, h);
        if (!action) continue;
        std::visit(
            [&](const auto& a) {
                using A = std::decay_t<decltype(a)>;
                if constexpr (std::is_same_v<A, QuitAction>)
                    open = false;
                else if constexpr (std::is_same_v<A, PointerAction>)
                    router_.Handle(a, size);
                else
                    router_.Handle(a);
            },
            *action);
    }
    return open;
}

void SdlApp::Pace(double frameStart) const {
    // With a display that really synchronises, presenting took the whole frame and nothing is left; a
    // renderer that only claims to (software, some drivers) is held to the display's rate here.
    const double left = window_->frameSeconds() - (FrameClock::Now() - frameStart);
    if (left > 0.002) SDL_Delay(static_cast<Uint32>(left * 1000));
}

void SdlApp::OpenAudio() {
    audioTried_ = true;
    try {
        audio_ = std::make_unique<SdlAudioDevice>();
        engine_.UseAudioDevice(audio_.get());
    } catch (const std::runtime_error& e) {
        Log::Warning(std::string("Sound is off: ") + e.what());
    }
}

bool SdlApp::Frame() {
    if (!PumpEvents()) return false;
    const double now = FrameClock::Now();
    if (!clock_) clock_.emplace(now);
    engine_.Frame(clock_->Tick(now));
    DrawAndPresent();
    if (!audioTried_) OpenAudio();
    return true;
}

void SdlApp::DrawAndPresent() {
    frame_->Draw(engine_, !audioTried_);
    engine_.screen.SetPictureComplete(frame_->LastFrameComplete());
    if (HoldPicture(frame_->LastPictureWhole())) return;
    if (!presented_) SDL_ShowWindow(window_->window());
    SDL_RenderPresent(window_->renderer());
    if (presented_) return;
    presented_ = true;
    StartRasters::Note(engine_.scenes.GetActiveScene().name, frame_->textures());
}

bool SdlApp::HoldPicture(bool whole) {
    // Without the worker (the browser) rasters are made in the frame, and a browser shows what was drawn
    // whether it is presented or not.
    if (!RasterWorker::kAvailable) return false;
    const int scene = engine_.scenes.GetActiveScene().handle;
    if (scene != shownScene_) {
        shownScene_ = scene;
        holding_ = true;
        heldInARow_ = 0;
    }
    if (whole || heldInARow_ >= kMaxHeldFrames) holding_ = false;
    if (!holding_) return false;
    ++heldInARow_;
    ++framesHeld_;
    return true;
}

bool SdlApp::LastFrameComplete() const { return frame_->LastFrameComplete(); }

void SdlApp::Leave() { frame_.reset(); }

void SdlApp::Show() {
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    DrawAndPresent();
    if (!audioTried_) OpenAudio();
}

void SdlApp::Run(const std::function<bool()>& quitRequested) {
    FrameClock clock(FrameClock::Now());
    while (PumpEvents()) {
        const double start = FrameClock::Now();
        engine_.Frame(clock.Tick(start));
        // Until the first frame is presented the window shows nothing, so that frame waits for its
        // rasters rather than put up a half-drawn screen a frame or two sooner.
        DrawAndPresent();
        // Asked before sound opens: a run that ends on its first frame (a timed start) never opens it.
        if (quitRequested && quitRequested()) return;
        // The boot screen plays nothing in its first frames, so nothing is missed.
        if (!audioTried_) OpenAudio();
        Pace(start);
    }
}

}  // namespace platform::sdl
