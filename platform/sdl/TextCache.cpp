/*
 * Turns strings into textures and finds them again by font, size, wrap width, alignment and text.
 * A request looks in `images_` first; a miss is waited for, posted to the worker or rendered on
 * the spot, depending on whether there is a worker and whether the frame has a time limit. A
 * posted key stays in `pending_` until TakeFinished hands its result to Keep, where direct
 * renderings end up too. BeginFrame belongs before a frame's requests, since it takes in finished
 * results and sets the limit they go by.
 */
#include "platform/sdl/TextCache.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <utility>

#include "platform/core/Log.h"
#include "platform/sdl/BlendCopy.h"

namespace platform::sdl {

TextCache::TextCache(SDL_Renderer* renderer, std::size_t budgetBytes, bool worker)
    : renderer_(renderer), images_(budgetBytes) {
    finished_.reserve(32);
    if (worker)
        worker_ = std::make_unique<JobThread<Key, Done>>([this](const Key& k) {
            return Done{k, raster_.Render(k.font, k.size, k.text, k.wrap, static_cast<Align>(k.align))};
        });
}

TextCache::Image TextCache::Get(const std::string& fontPath, int pixelSize, std::string_view text,
                                int wrapWidth, Align align) {
    if (text.empty() || pixelSize <= 0) return {};
    return Render(fontPath, pixelSize, text, wrapWidth, align, true);
}

void TextCache::Settle(Rendered& rendered, const std::string& fontPath, int pixelSize) {
    rendered.settled = true;
    // The lookup takes a view of the path, so a pair noted before costs no new string.
    if (!settledFonts_.contains(std::pair<std::string_view, int>(fontPath, pixelSize)))
        settledFonts_.emplace(fontPath, pixelSize);
}

TextCache::Image TextCache::Render(const std::string& fontPath, int pixelSize, std::string_view text, int wrapWidth,
                                   Align align, bool settled) {
    const KeyView key{fontPath, pixelSize, wrapWidth, static_cast<int>(align), text};
    // An entry kept without a texture is a hit too: the caller gets a null texture and the string
    // is not tried again.
    if (Rendered* r = images_.Find(key)) {
        if (settled && !r->settled) Settle(*r, fontPath, pixelSize);
        return {r->texture.get(), r->width, r->height, pixelSize};
    }
    if (worker_ && !budget_.limited()) {
        // A picture waits for it.
        Post(key, settled);
        // The order matters: the worker has to be done before its results are collected, and the
        // texture exists only after TakeFinished, hence the second lookup.
        worker_->Wait();
        TakeFinished();
        const Rendered* r = images_.Find(key);
        return r ? Image{r->texture.get(), r->width, r->height, pixelSize} : Image{};
    }
    // With a worker this branch is always taken, so the rendering below runs only without one and
    // `raster_` is never used by two threads. The budget is not asked in that case either.
    if (worker_ || !budget_.Allow()) {
        // Left for a later frame; meanwhile another size of the same string stands in, scaled.
        ++deferred_;
        if (worker_) Post(key, settled);
        return GetExisting(fontPath, pixelSize, text, align);
    }
    const Rendered& stored = Keep(Key{fontPath, pixelSize, wrapWidth, static_cast<int>(align), std::string(text)},
                                  raster_.Render(fontPath, pixelSize, text, wrapWidth, align), settled);
    return {stored.texture.get(), stored.width, stored.height, pixelSize};
}

void TextCache::Prepare(const std::string& fontPath, int pixelSize, std::string_view text, int wrapWidth,
                        Align align) {
    // Without a limit a string is waited for when it is drawn, so there is nothing to gain by
    // asking early.
    if (!worker_ || !budget_.limited() || text.empty() || pixelSize <= 0) return;
    const KeyView key{fontPath, pixelSize, wrapWidth, static_cast<int>(align), text};
    if (!images_.Find(key)) Post(key, false);
}

void TextCache::Post(const KeyView& key, bool settled) {
    if (const auto it = pending_.find(key); it != pending_.end()) {
        // The flag can only go from false to true. A string posted by Prepare and then asked for
        // by Get before it arrives is noted as settled without a second job.
        it->second = it->second || settled;
        return;
    }
    // The view points at the caller's strings, which may be gone before the worker gets to them,
    // so the job owns copies. It is copied into `pending_` before it is moved away.
    Key job{std::string(key.font), key.size, key.wrap, key.align, std::string(key.text)};
    pending_.emplace(job, settled);
    worker_->Post(std::move(job));
}

void TextCache::TakeFinished() {
    if (!worker_ || pending_.empty()) return;
    worker_->Collect(finished_);
    for (Done& done : finished_) {
        // Used without a check against end(): Post is the one place that hands out jobs, and it
        // records each key first. Any new way of posting must do the same.
        const auto it = pending_.find(done.key);
        const bool settled = it->second;
        pending_.erase(it);
        Keep(std::move(done.key), std::move(done.result), settled);
    }
    finished_.clear();
}

TextCache::Rendered& TextCache::Keep(Key key, TextRaster::Result result, bool settled) {
    if (result.openedFont) openedFonts_.emplace(key.font, key.size);
    // A font that cannot be opened, or a string it cannot draw, is kept empty and said once.
    if (!result.error.empty()) Log::Error(result.error);
    Rendered rendered;
    if (result.surface) {
        rendered.texture.reset(ReadableTexture(renderer_, *result.surface));
        rendered.width = result.surface->w;
        rendered.height = result.surface->h;
        rendered.look = result.look;
    }
    if (rendered.texture) {
        ++renders_;
        SetBlendedAndFiltered(rendered.texture.get());
    } else if (result.surface) {
        Log::Error(key.font + ": no texture for the text \"" + key.text + "\": " + SDL_GetError());
    }
    // Four bytes a pixel: 200 x 50 counts as 40,000 bytes, and a failed rendering as 0.
    const std::size_t bytes = static_cast<std::size_t>(rendered.width) * static_cast<std::size_t>(rendered.height) * 4;
    // The key is moved into the cache below, so what Settle needs is copied beforehand.
    const std::string font = key.font;
    const int size = key.size;
    Rendered& stored = images_.Insert(std::move(key), std::move(rendered), bytes);
    // The texture's user data has to point at the look inside the stored entry; the local one is
    // gone when this returns.
    if (stored.texture) stored.look.AttachTo(stored.texture.get());
    if (settled && stored.texture) Settle(stored, font, size);
    return stored;
}

TextCache::Image TextCache::GetExisting(const std::string& fontPath, int pixelSize, std::string_view text,
                                       Align align) {
    const int a = static_cast<int>(align);
    const Key* best = nullptr;
    // Size and wrap width come last in the key's order, so these two bounds enclose all renderings
    // of the string in this font and alignment.
    images_.ForEachBetween(Less::Tuple{fontPath, a, text, INT_MIN, INT_MIN},
                           Less::Tuple{fontPath, a, text, INT_MAX, INT_MAX}, [&](const Key& key, const Rendered& r) {
                               if (!r.texture) return;
                               // Of 20, 28 and 40 pixels, a wanted 30 gets 28. On a tie the one
                               // visited first stays.
                               if (!best || std::abs(key.size - pixelSize) < std::abs(best->size - pixelSize)) best = &key;
                           });
    if (!best) return {};
    const int size = best->size;
    const Rendered* r = images_.Find(*best);
    return {r->texture.get(), r->width, r->height, size};
}

TextCache::Image TextCache::GetMoving(const std::string& fontPath, int pixelSize, std::string_view text,
                                      Align align, int restSize, int restWrap, bool render) {
    if (text.empty() || pixelSize <= 0) return {};
    if (const Image nearest = GetExisting(fontPath, pixelSize, text, align); nearest.texture) return nearest;
    if (!render) return {};
    // A rendering of the string on its way will do for a size that moves: one whose resting size changed
    // meanwhile does not ask for a second.
    const int a = static_cast<int>(align);
    // The bound lands on the first pending key at or after this string at any size, which may
    // belong to another string; hence the comparisons below.
    const auto onItsWay = pending_.lower_bound(Less::Tuple{fontPath, a, text, INT_MIN, INT_MIN});
    if (budget_.limited() && onItsWay != pending_.end() && onItsWay->first.font == fontPath &&
        onItsWay->first.align == a && onItsWay->first.text == text) {
        ++deferred_;
        return {};
    }
    // Passed as not settled, so that a string seen only in motion does not count its resting size
    // among the sizes a run must open.
    return Render(fontPath, restSize, text, restWrap, align, false);
}

std::size_t TextCache::restlessFontSizes() const {
    // A first pass of its own, because the rendering drawn at rest may have another size than the
    // one looked at in the second pass. The views point into the cache's keys, which do not change
    // here.
    std::set<std::pair<std::string_view, std::string_view>> rested;  // (font, string) once drawn at rest
    images_.ForEach([&](const Key& key, const Rendered& r) {
        if (r.settled) rested.emplace(key.font, key.text);
    });
    std::set<std::pair<std::string_view, int>> restless;
    images_.ForEach([&](const Key& key, const Rendered&) {
        const std::pair<std::string_view, int> font(key.font, key.size);
        if (!settledFonts_.contains(font) && openedFonts_.contains(font) && !rested.contains({key.font, key.text}))
            restless.insert(font);
    });
    return restless.size();
}

void TextCache::BeginFrame(double budgetMs) {
    // The wait comes before TakeFinished, so that a frame without a limit starts with every posted
    // string taken in.
    if (worker_ && budgetMs <= 0 && !pending_.empty()) worker_->Wait();
    TakeFinished();
    budget_.Begin(budgetMs);
}

void TextCache::LetTextCatchUp(double ms) {
    // This only waits; the textures are made when TakeFinished next runs.
    if (worker_ && !pending_.empty() && ms > 0) worker_->WaitFor(ms);
}

void TextCache::EndFrame() { images_.EndFrame(); }

}  // namespace platform::sdl
