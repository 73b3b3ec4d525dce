/*
 * Times each frame the bot's driver runs through hooks before and after it, draws it with the
 * bot's renderer and groups the figures by scene visit. AfterFrame appends to frames_ and moves
 * the end of the last visit along with it. Visits hold indexes into frames_, not copies, so frames
 * must only be appended, in the order they ran. Print works everything out from these two lists
 * and the renderer's own counters.
 */
#include "app/autoplay/RenderStats.h"

#include <algorithm>
#include <cstdio>

#include "app/autoplay/Bot.h"
#include "platform/engine/Engine.h"
#include "platform/sdl/FrameRenderer.h"
#include "platform/sdl/Screenshotter.h"

// Needs a bot that has a renderer, since shooter() is used at once and again after each frame. The
// bot is held by reference and must outlive this object.
RenderStats::RenderStats(Bot& bot) : bot_(bot), frameStart_(Clock::now()) {
    // Room for 65,536 frames, about 18 minutes at 60 a second, before the vector has to grow.
    frames_.reserve(1 << 16);
    bot_.shooter()->Prepare();
    bot_.driver.SetBeforeFrame([this] { frameStart_ = Clock::now(); });
    bot_.driver.SetAfterFrame([this] { AfterFrame(); });
}

// Both hooks capture this object, so they are taken off before it goes; the driver belongs to the
// bot and may run more frames.
RenderStats::~RenderStats() {
    bot_.driver.SetBeforeFrame(nullptr);
    bot_.driver.SetAfterFrame(nullptr);
}

void RenderStats::AfterFrame() {
    const std::string& scene = bot_.engine.scenes.GetActiveScene().name;
    // A visit ends only when the scene's name changes: coming back after another scene opens a new
    // visit, while loading the same scene again straight away continues the old one.
    if (visits_.empty() || visits_.back().scene != scene) {
        if (!visits_.empty()) visits_.back().end = frames_.size();
        visits_.push_back({scene, frames_.size(), 0});
    }
    const Clock::time_point drawStart = Clock::now();
    bot_.shooter()->Render(bot_.engine, false);
    // Read before the bookkeeping and the wait for rasters, so neither counts. A frame with 4 ms
    // of game and 6 ms of drawing is kept as ms 10 and drawMs 6, and leaves rasters 6.67 ms of the
    // 16.67.
    const Clock::time_point now = Clock::now();
    // The game's frame and its drawing; what the bot does between frames is not the game's.
    const double ms = std::chrono::duration<double, std::milli>(now - frameStart_).count();
    const double drawMs = std::chrono::duration<double, std::milli>(now - drawStart).count();
    const bool complete = bot_.shooter()->frame()->LastFrameComplete();
    // The game sees its frames drawn as a window would show them (the loading cover waits for that).
    bot_.engine.screen.SetPictureComplete(complete);
    frames_.push_back({ms, drawMs, bot_.CoverUp(), bot_.shooter()->frame()->LastSceneHeldBack(), complete});
    visits_.back().end = frames_.size();
    // A display would wait for its next refresh here; rasters on their way get that time, not more, so
    // they arrive after as many frames as they would on a 60 Hz screen.
    bot_.shooter()->frame()->LetRastersCatchUp(kFrameMs - ms);
}

// Takes its own copy because it sorts. With an even count it gives the upper of the two middle
// values: 3 for 1, 2, 3, 4.
double RenderStats::Median(std::vector<double> ms) {
    if (ms.empty()) return 0;
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

double RenderStats::Steady(const std::string& scene) const {
    std::vector<double> ms;
    for (const Visit& v : visits_)
        if (v.scene == scene)
            for (std::size_t i = v.firstFrame; i < v.end; ++i)
                if (Painted(frames_[i])) ms.push_back(frames_[i].ms);
    return Median(std::move(ms));
}

void RenderStats::Print(std::ostream& out) const {
    std::vector<double> all;
    all.reserve(frames_.size());
    for (const Frame& f : frames_) all.push_back(f.ms);
    const double median = Median(all);
    const double worst = all.empty() ? 0 : *std::max_element(all.begin(), all.end());
    // Without a frame renderer the counters below are printed as 0.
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
                  all.size(), median, worst, rasterised, readBack, spriteSizes, restlessSprites, textures, fonts,
                  fontSizes, restlessFonts);
    out << line << '\n';
    // A scene that was never painted has a steady time of 0 and gets the ratio 0 instead of a
    // division by zero. A 30 ms load against a steady 6 ms prints as 5.0x.
    const auto ratio = [](double ms, double steady) { return steady > 0 ? ms / steady : 0.0; };
    for (const Visit& v : visits_) {
        if (v.end <= v.firstFrame) continue;
        const double steady = Steady(v.scene);
        double sceneWorst = 0, coveredWorst = 0;
        // Both start at v.end, one past the last frame, which stands for "not found". The search
        // for complete begins at the painted frame, so complete - painted cannot wrap below zero;
        // it is 0 when the first painted frame is already complete.
        std::size_t painted = v.end, complete = v.end;
        for (std::size_t i = v.firstFrame; i < v.end; ++i) {
            sceneWorst = std::max(sceneWorst, frames_[i].ms);
            // The load frame is left out because it has a figure of its own on the line.
            if (i > v.firstFrame && frames_[i].covered) coveredWorst = std::max(coveredWorst, frames_[i].ms);
            if (painted == v.end && Painted(frames_[i])) painted = i;
            if (painted != v.end && complete == v.end && frames_[i].complete) complete = i;
        }
        const Frame& load = frames_[v.firstFrame];
        std::snprintf(line, sizeof line, "  %s: load frame %.2f ms (%.1fx, drawing %.2f), ", v.scene.c_str(), load.ms,
                      ratio(load.ms, steady), load.drawMs);
        out << line;
        if (load.heldBack && !load.covered) out << "held back, ";
        // Here the load frame is also the first painted one, so its times are not printed twice.
        if (painted == v.firstFrame) {
            out << "on screen, ";
        } else if (painted < v.end) {
            const Frame& shown = frames_[painted];
            std::snprintf(line, sizeof line, "first painted frame %.2f ms (%.1fx, drawing %.2f) %zu frames on, ",
                          shown.ms, ratio(shown.ms, steady), shown.drawMs, painted - v.firstFrame);
            out << line;
        } else {
            out << "never painted, ";
        }
        if (load.covered) {
            std::snprintf(line, sizeof line, "worst covered frame after it %.2f ms (%.1fx), ", coveredWorst,
                          ratio(coveredWorst, steady));
            out << line;
        }
        if (painted < v.end) {
            if (complete < v.end)
                std::snprintf(line, sizeof line, "complete %zu frames after, ", complete - painted);
            else
                std::snprintf(line, sizeof line, "never complete, ");
            out << line;
        }
        std::snprintf(line, sizeof line, "steady %.2f ms, worst %.2f ms, %zu frames", steady, sceneWorst,
                      v.end - v.firstFrame);
        out << line << '\n';
    }
    PrintDearest(out);
}

// Sorts indexes instead of the frames themselves, since the index is what leads back to the visit.
// Only the first kDearestShown places are put in order, or fewer when the run was shorter.
void RenderStats::PrintDearest(std::ostream& out) const {
    std::vector<std::size_t> order(frames_.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    const std::size_t shown = std::min(kDearestShown, order.size());
    std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(shown), order.end(),
                      [this](std::size_t a, std::size_t b) { return frames_[a].ms > frames_[b].ms; });
    out << "  dearest frames:";
    for (std::size_t k = 0; k < shown; ++k) {
        // With visits beginning at 0, 120 and 300, frame 150 makes upper_bound stop at 300; one
        // step back is the visit from 120, and the frame prints as +30. The step back stays in
        // range because the first visit begins at frame 0.
        const std::size_t i = order[k];
        // The visit the frame belongs to: the last one that began at or before it.
        const auto visit = std::upper_bound(visits_.begin(), visits_.end(), i,
                                            [](std::size_t at, const Visit& v) { return at < v.firstFrame; }) - 1;
        const Frame& f = frames_[i];
        char part[160];
        std::snprintf(part, sizeof part, "%s %s +%zu %.2f ms (drawing %.2f%s)", k ? "," : "", visit->scene.c_str(),
                      i - visit->firstFrame, f.ms, f.drawMs, f.covered ? ", covered" : f.heldBack ? ", held back" : "");
        out << part;
    }
    out << '\n';
}
