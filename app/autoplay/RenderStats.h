#pragma once

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

class Bot;

// kitchen --autoplay --render: every frame the bot runs is also drawn by the software renderer, and the
// drawing's figures are kept: how long each frame took (game and drawing), how many sprites were
// rasterised, how many textures made and font files opened.
class RenderStats {
public:
    explicit RenderStats(Bot& bot);
    ~RenderStats();
    RenderStats(const RenderStats&) = delete;
    RenderStats& operator=(const RenderStats&) = delete;

    // One line: frames, median and worst frame time, rasterisations, textures created, fonts opened; then
    // a line a scene visit: the frame it loaded in (the scene walked unpainted, under the loading cover or
    // held back while the window keeps the picture before) and the first frame that painted it for the
    // player, each against the scene's steady frame (see Steady), the worst frame under the cover after
    // the load, and how many frames later a painted frame was first complete; last the dearest frames of
    // the run, each with its scene and its place in the visit, to say where to look.
    void Print(std::ostream& out) const;

private:
    using Clock = std::chrono::steady_clock;
    static constexpr double kFrameMs = 1000.0 / 60;
    void AfterFrame();

    struct Frame {
        double ms;      // the whole frame: the game's part and the drawing
        double drawMs;  // of which the drawing
        bool covered;   // the loading cover hid the scene
        bool heldBack;  // the scene was loaded in this frame and not painted before its Start calls
        bool complete;  // every sprite the frame showed was drawn from its own raster
    };
    static bool Painted(const Frame& f) { return !f.covered && !f.heldBack; }
    struct Visit {
        std::string scene;
        std::size_t firstFrame;  // index into frames_
        std::size_t end;         // one past its last frame
    };
    // The scene's steady frame: the median of the frames that painted it, over every visit of the run, so
    // that a visit gone by under the cover (an advert over it) or painted for a few frames only is measured
    // against the scene as the player sees it. 0 when the run never painted the scene.
    double Steady(const std::string& scene) const;
    static double Median(std::vector<double> ms);
    void PrintDearest(std::ostream& out) const;
    static constexpr std::size_t kDearestShown = 8;

    Bot& bot_;
    Clock::time_point frameStart_;  // when the frame being run began
    std::vector<Frame> frames_;
    std::vector<Visit> visits_;
};
