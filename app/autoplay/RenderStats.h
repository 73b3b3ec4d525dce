#pragma once

#include <chrono>
#include <ostream>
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

    // One line: frames, median and worst frame time, rasterisations, textures created, fonts opened.
    void Print(std::ostream& out) const;

private:
    using Clock = std::chrono::steady_clock;
    void AfterFrame();

    Bot& bot_;
    Clock::time_point frameStart_;
    std::vector<double> frameMs_;
};
