#include "app/autoplay/RenderStats.h"

#include <algorithm>
#include <cstdio>

#include "app/autoplay/Bot.h"
#include "platform/engine/Engine.h"
#include "platform/sdl/FrameRenderer.h"
#include "platform/sdl/Screenshotter.h"

RenderStats::RenderStats(Bot& bot) : bot_(bot), frameStart_(Clock::now()) {
    frameMs_.reserve(1 << 16);
    bot_.driver.SetAfterFrame([this] { AfterFrame(); });
}

RenderStats::~RenderStats() { bot_.driver.SetAfterFrame(nullptr); }

void RenderStats::AfterFrame() {
    const std::string& scene = bot_.engine.scenes.GetActiveScene().name;
    if (visits_.empty() || visits_.back().scene != scene) visits_.push_back({scene, frameMs_.size()});
    bot_.shooter()->Render(bot_.engine, false);
    const Clock::time_point now = Clock::now();
    // From the end of the last frame's drawing: the game's frame, the bot's look at it, and this drawing.
    const double ms = std::chrono::duration<double, std::milli>(now - frameStart_).count();
    frameMs_.push_back(ms);
    // A display would wait for its next refresh here; rasters on their way get that time, not more, so
    // they arrive after as many frames as they would on a 60 Hz screen.
    bot_.shooter()->frame()->LetRastersCatchUp(kFrameMs - ms);
    frameStart_ = Clock::now();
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
    const std::size_t spriteSizes = frame ? frame->textures().settledSizes() : 0;
    const std::size_t fontSizes = frame ? frame->text().settledFontSizes() : 0;
    const std::size_t restlessSprites = frame ? frame->textures().restlessSprites() : 0;
    const std::size_t restlessFonts = frame ? frame->text().restlessFontSizes() : 0;
    char line[400];
    std::snprintf(line, sizeof line,
                  "render: %zu frames, median %.2f ms, worst %.2f ms, %d rasterisations (%d read back) for %zu "
                  "settled sprite sizes and %zu sprites never at rest, %d textures created, %d fonts opened for "
                  "%zu settled font sizes and %zu sizes of text never at rest",
                  sorted.size(), median, worst, rasterised, readBack, spriteSizes, restlessSprites, textures, fonts,
                  fontSizes, restlessFonts);
    out << line << '\n';
    for (std::size_t v = 0; v < visits_.size(); ++v) {
        const std::size_t begin = visits_[v].firstFrame;
        const std::size_t end = v + 1 < visits_.size() ? visits_[v + 1].firstFrame : frameMs_.size();
        std::vector<double> scene(frameMs_.begin() + static_cast<std::ptrdiff_t>(begin),
                                  frameMs_.begin() + static_cast<std::ptrdiff_t>(end));
        if (scene.empty()) continue;
        const double first = scene.front();
        std::sort(scene.begin(), scene.end());
        const double steady = scene[scene.size() / 2];
        std::snprintf(line, sizeof line, "  %s: first frame %.2f ms, median %.2f ms (%.1fx), worst %.2f ms, %zu frames",
                      visits_[v].scene.c_str(), first, steady, steady > 0 ? first / steady : 0.0, scene.back(),
                      scene.size());
        out << line << '\n';
    }
}
