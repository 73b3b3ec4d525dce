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
    // a line a scene visit: its first drawn frame against its median frame.
    void Print(std::ostream& out) const;

private:
    using Clock = std::chrono::steady_clock;
    static constexpr double kFrameMs = 1000.0 / 60;
    void AfterFrame();

    struct Visit {
        std::string scene;
        std::size_t firstFrame;  // index into frameMs_
    };

    Bot& bot_;
    Clock::time_point frameStart_;
    std::vector<double> frameMs_;
    std::vector<Visit> visits_;
};
