#include "platform/sdl/QuadPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/sdl/BlendCopy.h"
#include "platform/sdl/BlendFill.h"
#include "platform/sdl/PixelPieces.h"
#include "platform/sdl/TextureLook.h"

namespace platform::sdl {
namespace {

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

constexpr std::array<Vector2, 4> kWholeSquare = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

}  // namespace

SDL_Color QuadPainter::Tint(Color color, float alpha) {
    return {Byte(color.r), Byte(color.g), Byte(color.b), Byte(alpha)};
}

void QuadPainter::Draw(SDL_Texture* texture, const Affine2& toWindow, const Rect& local, SDL_Color tint) {
    const Vector2 ax = toWindow.XAxis(), ay = toWindow.YAxis();
    const float lx = ax.Length(), ly = ay.Length();
    if (lx == 0 || ly == 0 || local.width <= 0 || local.height <= 0 || tint.a == 0) return;
    if (std::abs(ax.x * ay.x + ax.y * ay.y) > 1e-3f * lx * ly) {
        DrawShape(texture, toWindow, local, kWholeSquare, tint);
        return;
    }
    const Vector2 centre = toWindow.Apply({local.x + local.width * 0.5f, local.y + local.height * 0.5f});
    float w = local.width * lx, h = local.height * ly;
    // A raster is made at the drawn size rounded to whole pixels (TextureCache::RasterSize): drawn at that
    // size it is copied pixel for pixel, where the fraction it was rounded by would make a stretch of a
    // hair, blurrier and dearer.
    int textureWidth = 0, textureHeight = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight) == 0 &&
        std::lround(w) == textureWidth && std::lround(h) == textureHeight) {
        w = static_cast<float>(textureWidth);
        h = static_cast<float>(textureHeight);
    }
    const SDL_FRect dst{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
    const double angle = std::atan2(ax.y, ax.x) * 180 / std::numbers::pi;
    // Window y points down, so a map that does not mirror turns local y up into window y down: a negative
    // cross product. A positive one is a mirror image, drawn flipped.
    const bool mirrored = ax.x * ay.y - ax.y * ay.x > 0;

    if (!mirrored && std::abs(angle) < 1e-3) {
        Emit({Kind::Copy, texture, dst, tint});
        return;
    }
    Emit({Kind::Turned, texture, dst, tint, angle, mirrored});
}

void QuadPainter::DrawUpright(SDL_Texture* texture, Vector2 centre, float width, float height, SDL_Color tint) {
    Emit({Kind::Copy, texture, {centre.x - width * 0.5f, centre.y - height * 0.5f, width, height}, tint});
}

void QuadPainter::BeginFrame() {
    keeping_ = true;
    commands_.clear();
    vertices_.clear();
    indices_.clear();
}

void QuadPainter::Emit(const Command& command) {
    if (keeping_) {
        commands_.push_back(command);
    } else {
        Make(command, nullptr);
        vertices_.clear();
        indices_.clear();
    }
}

SDL_Rect QuadPainter::Touched(const Command& c) {
    const TextureLook* look = TextureLook::Of(c.texture);
    const int x = static_cast<int>(c.dst.x), y = static_cast<int>(c.dst.y);
    const int w = static_cast<int>(c.dst.w), h = static_cast<int>(c.dst.h);
    if (!look || w < 1 || h < 1) return {};
    if (look->flat) return {x, y, w, h};
    if (w == look->width && h == look->height)
        return {x + look->visible.x, y + look->visible.y, look->visible.w, look->visible.h};
    // Scaled, the software renderer fills the rectangle with each of its numbers truncated; a GPU fills the
    // pixels whose centres lie inside it. Both lie within this.
    const int left = std::min(x, static_cast<int>(std::floor(c.dst.x)));
    const int top = std::min(y, static_cast<int>(std::floor(c.dst.y)));
    const int right = std::max(x + w, static_cast<int>(std::ceil(c.dst.x + c.dst.w)));
    const int bottom = std::max(y + h, static_cast<int>(std::ceil(c.dst.y + c.dst.h)));
    return {left, top, right - left, bottom - top};
}

bool QuadPainter::Stretches(const Command& c, const TextureLook& look) const {
    // As Copy and Blend take it: blended (an opaque picture drawn plain is copied by SDL), from a readable
    // texture with SDL's linear filter, over the rectangle truncated.
    const bool plain = c.tint.r == 255 && c.tint.g == 255 && c.tint.b == 255 && c.tint.a == 255;
    Uint32 format = 0;
    int access = 0;
    SDL_ScaleMode scaling = SDL_ScaleModeNearest;
    SDL_Rect clip;
    SDL_Point offset;
    if (!pixels_ || (look.opaque && plain) || SDL_QueryTexture(c.texture, &format, &access, nullptr, nullptr) != 0 ||
        access != SDL_TEXTUREACCESS_STREAMING || SDL_GetTextureScaleMode(c.texture, &scaling) != 0 ||
        scaling != SDL_ScaleModeLinear || !TargetArea(clip, offset))
        return false;
    const SDL_Rect at{static_cast<int>(c.dst.x) + offset.x, static_cast<int>(c.dst.y) + offset.y,
                      static_cast<int>(c.dst.w), static_cast<int>(c.dst.h)};
    return Stretchable(*pixels_, clip, format, look.width, look.height, at,
                       plain ? CopyRounding::Fast : CopyRounding::General);
}

SDL_Rect QuadPainter::Covered(const Command& c) const {
    if (c.kind != Kind::Copy || c.tint.a != 255) return {};
    const TextureLook* look = TextureLook::Of(c.texture);
    if (!look) return {};
    if (look->flat) return look->colour.a == 255 ? Touched(c) : SDL_Rect{};
    if (static_cast<int>(c.dst.w) != look->width || static_cast<int>(c.dst.h) != look->height) {
        // Stretched with our own filter, a pixel made from opaque pixels alone is opaque.
        if ((!look->opaque && look->solid.w == 0) || !Stretches(c, *look)) return {};
        const SDL_Rect source = look->opaque ? SDL_Rect{0, 0, look->width, look->height} : look->solid;
        return StretchedFrom(look->width, look->height, source,
                             {static_cast<int>(c.dst.x), static_cast<int>(c.dst.y), static_cast<int>(c.dst.w),
                              static_cast<int>(c.dst.h)});
    }
    if (look->opaque) return Touched(c);
    const SDL_Rect touched = Touched(c);
    if (touched.w == 0 || look->solid.w == 0) return {};
    return {touched.x - look->visible.x + look->solid.x, touched.y - look->visible.y + look->solid.y, look->solid.w,
            look->solid.h};
}

void QuadPainter::EndFrame() {
    keeping_ = false;
    // A cover reaching outside the clip hides nothing there that could be seen, so the clip does not matter.
    covers_.clear();
    covered_.resize(commands_.size());
    for (std::size_t i = 0; i < commands_.size(); ++i) {
        covered_[i] = Covered(commands_[i]);
        if (covered_[i].w > 0) covers_.push_back(i);
    }
    std::size_t nextCover = 0;
    for (std::size_t i = 0; i < commands_.size(); ++i) {
        const Command& c = commands_[i];
        while (nextCover < covers_.size() && covers_[nextCover] <= i) ++nextCover;
        const SDL_Rect touched = c.kind == Kind::Copy ? Touched(c) : SDL_Rect{};
        // What every later cover over it leaves of it.
        PixelPieces shown(touched);
        bool cut = false;
        for (std::size_t k = nextCover; k < covers_.size() && !shown.empty(); ++k)
            cut = shown.Remove(covered_[covers_[k]], worthCutting_) || cut;
        if (touched.w > 0 && shown.empty()) continue;  // nothing of it would be seen
        Make(c, cut ? &shown : nullptr);
    }
    commands_.clear();
    vertices_.clear();
    indices_.clear();
}

void QuadPainter::Make(const Command& c, const PixelPieces* shown) {
    switch (c.kind) {
        case Kind::Copy:
            Copy(c.texture, c.dst, c.tint, shown);
            return;
        case Kind::Turned:
            Modulate(c.texture, c.tint, SDL_BLENDMODE_BLEND);
            if (!Turn(c))
                SDL_RenderCopyExF(renderer_, c.texture, nullptr, &c.dst, c.angle, nullptr,
                                  c.mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
            return;
        case Kind::Shape:
            // Geometry is tinted by its vertices; a modulation left on the texture by a copy would apply twice.
            Modulate(c.texture, {255, 255, 255, 255}, SDL_BLENDMODE_BLEND);
            SDL_RenderGeometry(renderer_, c.texture, vertices_.data() + c.firstVertex, c.vertexCount,
                               indices_.data() + c.firstIndex, c.indexCount);
            return;
    }
}

bool QuadPainter::TargetArea(SDL_Rect& clip, SDL_Point& offset) const {
    SDL_Rect view;
    SDL_RenderGetViewport(renderer_, &view);
    offset = {view.x, view.y};
    clip = view;
    if (!SDL_RenderIsClipEnabled(renderer_)) return true;
    SDL_Rect set;
    SDL_RenderGetClipRect(renderer_, &set);
    set.x += view.x;
    set.y += view.y;
    return SDL_IntersectRect(&view, &set, &clip);
}

void QuadPainter::Fill(const SDL_FRect& dst, SDL_Color colour) {
    if (pixels_ && colour.a < 255) {
        // The rectangle as the software renderer takes it: whole pixels, at least one, inside the clip.
        SDL_RenderFlush(renderer_);
        SDL_Rect clip;
        SDL_Point offset;
        const bool visible = TargetArea(clip, offset);
        SDL_Rect area{static_cast<int>(dst.x) + offset.x, static_cast<int>(dst.y) + offset.y,
                      std::max(static_cast<int>(dst.w), 1), std::max(static_cast<int>(dst.h), 1)};
        const bool inside = visible && SDL_IntersectRect(&area, &clip, &area);
        if (!inside || BlendFill(*pixels_, area, colour)) return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderFillRectF(renderer_, &dst);
}

void QuadPainter::CopyUnscaled(SDL_Texture* texture, const SDL_Rect& src, int x, int y, SDL_Color tint) {
    if (src.w <= 0 || src.h <= 0 || Blend(texture, &src, {x, y, src.w, src.h}, tint, nullptr)) return;
    const SDL_FRect to{static_cast<float>(x), static_cast<float>(y), static_cast<float>(src.w),
                       static_cast<float>(src.h)};
    SDL_RenderCopyF(renderer_, texture, &src, &to);
}

bool QuadPainter::Blend(SDL_Texture* texture, const SDL_Rect* src, const SDL_Rect& to, SDL_Color tint,
                        const PixelPieces* shown) {
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    Uint32 format = 0;
    int access = 0;
    if (!pixels_ || SDL_GetTextureBlendMode(texture, &blend) != 0 ||
        SDL_QueryTexture(texture, &format, &access, nullptr, nullptr) != 0 || access != SDL_TEXTUREACCESS_STREAMING)
        return false;
    const bool plain = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    if (blend == SDL_BLENDMODE_NONE && src && plain) return CopyPlain(texture, format, *src, to);
    const TextureLook* look = TextureLook::Of(texture);
    if (!look || blend != SDL_BLENDMODE_BLEND) return false;
    const CopyRounding rounding = plain ? CopyRounding::Fast : CopyRounding::General;
    SDL_Rect clip;
    SDL_Point offset;
    SDL_ScaleMode scaling = SDL_ScaleModeNearest;
    if (!src && (SDL_GetTextureScaleMode(texture, &scaling) != 0 || scaling != SDL_ScaleModeLinear)) return false;
    if (!TargetArea(clip, offset)) return src != nullptr;  // unscaled, nothing of it shows; scaled, SDL decides
    const SDL_Rect at{to.x + offset.x, to.y + offset.y, to.w, to.h};
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return false;
    SDL_RenderFlush(renderer_);
    // Only what the picture's ink reaches is stretched; the rest would mix see-through pixels alone.
    const SDL_Rect reach = src ? SDL_Rect{} : StretchReach(look->width, look->height, look->visible, at);
    const auto stretch = [&](const SDL_Rect& part) {
        SDL_Rect inked;
        if (!SDL_IntersectRect(&part, &reach, &inked)) inked = {at.x, at.y, 0, 0};
        return BlendStretched(*pixels_, clip, pixels, pitch, format, look->width, look->height, at, inked, tint,
                              rounding, stretchedRow_);
    };
    bool done = true;
    if (src) {
        done = BlendCopy(*pixels_, clip, pixels, pitch, format, *src, at.x, at.y, tint, rounding);
    } else if (!shown) {
        done = stretch(at);
    } else {
        // Each piece is stretched as its part of the whole: where the first cannot be, none can, and SDL
        // draws it whole.
        for (const SDL_Rect& piece : *shown) {
            SDL_Rect part;
            if (!SDL_IntersectRect(&piece, &to, &part)) continue;
            part.x += offset.x;
            part.y += offset.y;
            if (!(done = stretch(part))) break;
        }
    }
    SDL_UnlockTexture(texture);
    return done;
}

bool QuadPainter::CopyPlain(SDL_Texture* texture, Uint32 format, const SDL_Rect& src, const SDL_Rect& to) {
    SDL_Rect clip;
    SDL_Point offset;
    if (!TargetArea(clip, offset)) return true;  // nothing of it shows
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return false;
    SDL_RenderFlush(renderer_);
    const bool done = PlainCopy(*pixels_, clip, pixels, pitch, format, src, to.x + offset.x, to.y + offset.y);
    SDL_UnlockTexture(texture);
    return done;
}

bool QuadPainter::Turn(const Command& c) {
    Uint32 format = 0;
    int access = 0, width = 0, height = 0;
    SDL_ScaleMode scaling = SDL_ScaleModeNearest;
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    if (!pixels_ || SDL_QueryTexture(c.texture, &format, &access, &width, &height) != 0 ||
        access != SDL_TEXTUREACCESS_STREAMING || SDL_GetTextureScaleMode(c.texture, &scaling) != 0 ||
        scaling != SDL_ScaleModeLinear || scaleX != 1 || scaleY != 1)
        return false;
    SDL_Rect clip;
    SDL_Point offset;
    if (!TargetArea(clip, offset)) return false;
    // As SDL takes it: the rectangle truncated, turned about the middle of the rectangle as given.
    const TurnedCopy turn{{static_cast<int>(c.dst.x) + offset.x, static_cast<int>(c.dst.y) + offset.y,
                     static_cast<int>(c.dst.w), static_cast<int>(c.dst.h)},
                    {c.dst.w / 2.0f, c.dst.h / 2.0f},
                    c.angle,
                    c.mirrored};
    const bool plain = c.tint.r == 255 && c.tint.g == 255 && c.tint.b == 255 && c.tint.a == 255;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(c.texture, nullptr, &pixels, &pitch) != 0) return false;
    SDL_RenderFlush(renderer_);
    const TextureLook* look = TextureLook::Of(c.texture);
    const SDL_Rect visible = look ? look->visible : SDL_Rect{0, 0, width, height};
    const bool done = BlendTurned(*pixels_, clip, pixels, pitch, format, width, height, visible, turn, c.tint,
                                  plain ? CopyRounding::Fast : CopyRounding::General, turnRoom_);
    SDL_UnlockTexture(c.texture);
    return done;
}

void QuadPainter::Modulate(SDL_Texture* texture, SDL_Color tint, SDL_BlendMode blend) {
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_SetTextureBlendMode(texture, blend);
}

void QuadPainter::Copy(SDL_Texture* texture, const SDL_FRect& dst, SDL_Color tint, const PixelPieces* shown) {
    const TextureLook* look = TextureLook::Of(texture);
    if (look && look->flat) {
        // One colour throughout: the blend of a tinted copy, as a filled rectangle. The software
        // renderer fills with the arithmetic of its tinted copies, without a pixel of the texture to read.
        // A copy rounds its rectangle to whole pixels as the fill does, but draws nothing under one.
        if (static_cast<int>(dst.w) < 1 || static_cast<int>(dst.h) < 1) return;
        const auto times = [](Uint8 a, Uint8 b) { return static_cast<Uint8>(a * b / 255); };
        const SDL_Color c{times(look->colour.r, tint.r), times(look->colour.g, tint.g), times(look->colour.b, tint.b),
                          times(look->colour.a, tint.a)};
        if (c.a == 0) return;
        if (!shown) {
            Fill(dst, c);
            return;
        }
        for (const SDL_Rect& p : *shown)
            Fill({static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.w), static_cast<float>(p.h)}, c);
        return;
    }
    if (look && look->visible.w == 0) return;  // nothing in it to see
    // An opaque picture drawn plain covers what is under it: a copy without a blend gives the same pixels.
    const bool plain = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    Modulate(texture, tint, look && look->opaque && plain ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const int x = static_cast<int>(dst.x), y = static_cast<int>(dst.y);
    const bool exact = look && static_cast<int>(dst.w) == look->width && static_cast<int>(dst.h) == look->height;
    if (!exact) {
        // Scaled: the renderer takes the rectangle's position and size each truncated.
        const SDL_Rect scaled{x, y, static_cast<int>(dst.w), static_cast<int>(dst.h)};
        if (!Blend(texture, nullptr, scaled, tint, shown)) SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
        return;
    }
    // Copied pixel for pixel (the renderer drops the fractions of the rectangle), a wholly see-through
    // pixel leaves what is under it as it was, and a copy in parts is the same copy: only what is inside
    // the see-through margin and not hidden by a later opaque draw is copied.
    const auto part = [&](SDL_Texture* from, const SDL_Rect& window, int fromX, int fromY) {
        CopyUnscaled(from, {window.x - fromX, window.y - fromY, window.w, window.h}, window.x, window.y, tint);
    };
    const PixelPieces whole({x + look->visible.x, y + look->visible.y, look->visible.w, look->visible.h});
    // An opaque pixel blended plain is the pixel itself: the solid middle is copied from its own texture in
    // the target's layout, unblended, and only the rim around it is blended.
    const bool split = plain && look->solidPart;
    const SDL_Rect solid{x + look->solid.x, y + look->solid.y, look->solid.w, look->solid.h};
    for (const SDL_Rect& piece : shown ? *shown : whole) {
        SDL_Rect middle;
        if (!split || !SDL_IntersectRect(&piece, &solid, &middle)) {
            part(texture, piece, x, y);
            continue;
        }
        part(look->solidPart, middle, solid.x, solid.y);
        SDL_Rect rim[4];
        PixelPieces::Around(piece, solid, rim);
        for (const SDL_Rect& r : rim) part(texture, r, x, y);
    }
}

void QuadPainter::DrawShape(SDL_Texture* texture, const Affine2& toWindow, const Rect& local,
                            std::span<const Vector2> shape, SDL_Color tint) {
    if (shape.size() < 3 || tint.a == 0) return;
    Command command{Kind::Shape, texture, {}, tint};
    command.firstVertex = static_cast<int>(vertices_.size());
    command.firstIndex = static_cast<int>(indices_.size());
    for (const Vector2 uv : shape) {
        const Vector2 p = toWindow.Apply({local.x + uv.x * local.width, local.y + uv.y * local.height});
        vertices_.push_back({{p.x, p.y}, tint, {uv.x, 1 - uv.y}});
    }
    for (int i = 1; i + 1 < static_cast<int>(shape.size()); ++i)
        indices_.insert(indices_.end(), {0, i, i + 1});
    command.vertexCount = static_cast<int>(vertices_.size()) - command.firstVertex;
    command.indexCount = static_cast<int>(indices_.size()) - command.firstIndex;
    Emit(command);
}

}  // namespace platform::sdl
