#include "app/autoplay/RenderStats.h"

#include <algorithm>
#include <cstdio>

#include "app/autoplay/Bot.h"
#include "platform/sdl/FrameRenderer.h"
#include "platform/sdl/Screenshotter.h"

RenderStats::RenderStats(Bot& bot) : bot_(bot), frameStart_(Clock::now()) {
    frameMs_.reserve(1 << 16);
    bot_.driver.SetAfterFrame([this] { AfterFrame(); });
}

RenderStats::~RenderStats() { bot_.driver.SetAfterFrame(nullptr); }

void RenderStats::AfterFrame() {
    bot_.shooter()->Render(bot_.engine, false);
    const Clock::time_point now = Clock::now();
    // From the end of the last frame's drawing: the game's frame, the bot's look at it, and this drawing.
    frameMs_.push_back(std::chrono::duration<double, std::milli>(now - frameStart_).count());
    frameStart_ = now;
}

void RenderStats::Print(std::ostream& out) const {
    std::vector<double> sorted = frameMs_;
    std::sort(sorted.begin(), sorted.end());
    const double median = sorted.empty() ? 0 : sorted[sorted.size() / 2];
    const double worst = sorted.empty() ? 0 : sorted.back();
    const platform::sdl::FrameRenderer* frame = bot_.shooter()->frame();
    const int rasterised = frame ? frame->textures().rasterised() : 0;
    const int readBack = frame ? frame->textures().readBack() : 0;
    const int textures = frame ? frame->textures().loads() + frame->text().renders() : 0;
    const int fonts = frame ? frame->text().fontsOpened() : 0;
    char line[240];
    std::snprintf(line, sizeof line,
                  "render: %zu frames, median %.2f ms, worst %.2f ms, %d rasterisations (%d read back), "
                  "%d textures created, %d fonts opened",
                  sorted.size(), median, worst, rasterised, readBack, textures, fonts);
    out << line << '\n';
}
