#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/sdl/EventMapper.h"
#include "platform/sdl/FrameClock.h"
#include "platform/sdl/InputRouter.h"
#include "platform/sdl/RasterWorker.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/WindowOptions.h"

namespace platform {
class Engine;
}

namespace platform::sdl {

class FrameRenderer;
class SdlAudioDevice;

// The game in a resizable window: events to the engine's input, one engine frame per displayed frame on
// the real clock, the frame drawn letterboxed, sound through SDL_mixer while the window lives.
class SdlApp {
public:
    // Throws std::runtime_error when no window or renderer can be made. Sound opens after the first frame
    // is on screen (opening an output can take a tenth of a second); without one the game runs silent
    // (logged).
    SdlApp(Engine& engine, const WindowOptions& options);
    // The same in a window made already (while the engine was starting), with the rasters read back
    // meanwhile for its first frame (see StartRasters). After the first frame is on screen, the rasters it
    // drew are noted for the next start of its scene.
    SdlApp(Engine& engine, std::unique_ptr<SdlWindow> window, std::vector<RasterWorker::Done> readAhead = {});
    ~SdlApp();
    SdlApp(const SdlApp&) = delete;
    SdlApp& operator=(const SdlApp&) = delete;

    // Runs frames at the display's rate until the window is closed or `quitRequested` answers true after a
    // frame (the game's exit panel).
    void Run(const std::function<bool()>& quitRequested);
    // One pass of Run's loop without its pacing, for a host that calls it once per displayed frame (a
    // browser page). False once the window asked to close.
    bool Frame();
    // Whether the frame on screen has every sprite at its raster (none left for later).
    bool LastFrameComplete() const;
    // Frames drawn and not shown because a scene that had just appeared still lacked rasters on their way.
    int framesHeld() const { return framesHeld_; }

    // The most frames in a row a new scene's picture is held back for its rasters: a third of a second.
    static constexpr int kMaxHeldFrames = 20;
    // Shows the engine as it stands without running a frame, for a host whose frames another driver runs
    // (the autoplay bot in a page). The pointer is the driver's meanwhile: pending input is dropped.
    void Show();
    // Ends the drawing for a process that ends next without taking SDL down (the windowed front end's
    // quit): the raster and text workers finish what they are making, so no raster is left half written
    // in the raster store, and stop. The window, its renderer and the sound device stay, for the system to
    // free with the process; the engine may be destroyed before the app. Nothing of the app may be called
    // after.
    void Leave();

private:
    // Draws the engine's frame, tells its screen whether the picture was complete, and presents it unless
    // it is held back.
    void DrawAndPresent();
    // Whether to keep the picture on screen instead of this one: a scene that appears without the loading
    // cover can lack, for its first frames, rasters the worker is still making; until its picture is
    // `whole` (at most kMaxHeldFrames) the picture before stays up rather than a blank or half-drawn screen
    // flashing by. A scene already shown whole is never held (a popup drawn a frame late beats a frozen
    // screen), nor the loading cover over a scene still on its way.
    bool HoldPicture(bool whole);
    // False once the window asked to close.
    bool PumpEvents();
    void Pace(double frameStart) const;
    void OpenAudio();

    Engine& engine_;
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<SdlAudioDevice> audio_;
    std::unique_ptr<FrameRenderer> frame_;
    EventMapper events_;
    InputRouter router_;
    std::optional<FrameClock> clock_;  // Frame's, from its first call
    bool audioTried_ = false;
    bool presented_ = false;  // a frame has been put on screen
    int shownScene_ = 0;    // the active scene's handle when the last frame was drawn
    bool holding_ = false;  // that scene has not been shown whole yet
    int heldInARow_ = 0;
    int framesHeld_ = 0;
};

}  // namespace platform::sdl
