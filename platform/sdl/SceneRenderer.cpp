#include "platform/sdl/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/scene/AssetDatabase.h"
#include "platform/sdl/FillShape.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/TextCache.h"
#include "platform/sdl/TextureCache.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace platform::sdl {
namespace {

// The object's rectangle in its own space: the pivot sits at the origin.
QuadPainter::Rect LocalRect(const Transform& t) {
    const Vector2 size = t.sizeDelta(), pivot = t.pivot();
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, SDL_Surface* pixels, TextureCache& textures, TextCache& text)
    : painter_(renderer, pixels), textures_(textures), text_(text) {}

void SceneRenderer::Draw(const World& world, const AssetDatabase& assets, const TweenRunner& tweens,
                         const Letterbox& letterbox, std::span<const int> heldBack) {
    const Camera* camera = Camera::main(world);
    if (!camera) return;
    assets_ = &assets;
    restScales_.clear();
    tweens.ForEachScaleTween([this](const SceneObject& object, Vector3 rest) {
        restScales_.push_back({object.id(), {rest.x, rest.y}});
    });
    const auto toWindow = [&](float x, float y) {
        const Vector3 s = camera->WorldToScreenPoint({x, y, 0});
        return letterbox.ScreenToWindow({s.x, s.y});
    };
    worldToWindow_ = Affine2::Through(toWindow(0, 0), toWindow(1, 0), toWindow(0, 1));
    viewLeft_ = letterbox.left();
    viewTop_ = letterbox.top();
    viewRight_ = viewLeft_ + letterbox.width();
    viewBottom_ = viewTop_ + letterbox.height();

    painter_.BeginFrame();
    ++frame_;
    waiting_.clear();
    shownDeferred_ = 0;
    heldBack_ = 0;
    Canvas::CollectInDrawOrder(world, canvases_);
    // Canvases under one that an opaque image covers wholly (the loading cover's black) cannot be seen:
    // they are walked unpainted, so their rasters are still asked for while the cover hides them.
    std::size_t first = canvases_.size();
    while (first > 0) {
        const Canvas* canvas = canvases_[--first];
        if (Covers(canvas->gameObject(), worldToWindow_ * Affine2::World(canvas->transform()))) break;
    }
    for (std::size_t i = 0; i < canvases_.size(); ++i) {
        const Canvas* canvas = canvases_[i];
        // A scene drawn before its Start calls shows what they are about to change (a popup Start hides,
        // a pop-in at its authored size): that picture is not painted.
        const bool held = std::find(heldBack.begin(), heldBack.end(), canvas->gameObject().sceneHandle()) !=
                          heldBack.end();
        heldBack_ += held && i >= first;
        hidden_ = i < first || held;
        const Affine2 canvasToWindow = worldToWindow_ * Affine2::World(canvas->transform());
        canvasScale_ = canvasToWindow.YAxis().Length();
        // The canvas's own scale is in the canvas scale; its tween or animation, if any, only marks everything
        // moving.
        Vector2 unused;
        const int deferredBefore = textures_.deferred() + text_.deferred();
        DrawTree(canvas->gameObject(), canvasToWindow, {{1, 1}, ScaleMoving(canvas->gameObject(), unused)});
        if (!hidden_) shownDeferred_ += textures_.deferred() + text_.deferred() - deferredBefore;
    }
    hidden_ = false;
    for (const SceneObject* root : world.roots()) DrawLooseParticles(*root);
    painter_.EndFrame();
}

void SceneRenderer::DrawTree(const SceneObject& object, const Affine2& toWindow, Rest rest) {
    if (!object.activeInHierarchy()) return;
    for (const auto& component : object.components()) {
        if (!component->enabled()) continue;
        if (const auto* image = dynamic_cast<const Image*>(component.get()))
            DrawImage(*image, toWindow, rest);
        else if (const auto* text = dynamic_cast<const Text*>(component.get()))
            DrawText(*text, toWindow, rest);
        else if (const auto* system = dynamic_cast<const ParticleSystem*>(component.get()))
            DrawParticles(*system);
    }
    for (const SceneObject* child : object.transform().children())
        DrawTree(*child, toWindow * Affine2::Local(child->transform()), RestOf(*child, rest));
}

bool SceneRenderer::Covers(const SceneObject& object, const Affine2& toWindow) {
    if (!object.activeInHierarchy()) return false;
    for (const auto& component : object.components()) {
        const auto* image = dynamic_cast<const Image*>(component.get());
        if (image && image->enabled() && CoversView(*image, toWindow)) return true;
    }
    for (const SceneObject* child : object.transform().children())
        if (Covers(*child, toWindow * Affine2::Local(child->transform()))) return true;
    return false;
}

bool SceneRenderer::CoversView(const Image& image, const Affine2& toWindow) {
    if (image.EffectiveAlpha() < 1 || image.color.a < 1 || image.fillAmount() < 1) return false;
    const Vector2 ax = toWindow.XAxis(), ay = toWindow.YAxis();
    if (std::abs(ax.y) > 1e-4f * std::abs(ax.x) || std::abs(ay.x) > 1e-4f * std::abs(ay.y)) return false;
    const Image::Area area = image.DrawnArea();
    const QuadPainter::Rect rect{area.x, area.y, area.width, area.height};
    const Vector2 a = toWindow.Apply({rect.x, rect.y}), b = toWindow.Apply({rect.x + rect.width, rect.y + rect.height});
    if (std::min(a.x, b.x) > viewLeft_ || std::max(a.x, b.x) < viewRight_ || std::min(a.y, b.y) > viewTop_ ||
        std::max(a.y, b.y) < viewBottom_)
        return false;
    return !image.sprite || textures_.Opaque(*image.sprite, rect.width * ax.Length(), rect.height * ay.Length());
}

bool SceneRenderer::ScaleMoving(const SceneObject& object, Vector2& rest) const {
    const ObjectId id = object.id();
    const auto tween = std::find_if(restScales_.begin(), restScales_.end(),
                                    [id](const RestScale& r) { return r.object == id; });
    if (tween != restScales_.end()) {
        rest = tween->scale;
        return true;
    }
    for (const auto& component : object.components())
        if (const auto* animator = dynamic_cast<const Animator*>(component.get()))
            if (animator->ScaleMoving(rest)) return true;
    return false;
}

SceneRenderer::Rest SceneRenderer::RestOf(const SceneObject& child, Rest parent) const {
    const Vector3 own = child.transform().localScale;
    Vector2 scale{own.x, own.y};
    const bool moving = ScaleMoving(child, scale);
    return {{parent.scale.x * std::abs(scale.x), parent.scale.y * std::abs(scale.y)}, parent.moving || moving};
}

void SceneRenderer::DrawImage(const Image& image, const Affine2& toWindow, Rest rest) {
    const float alpha = image.EffectiveAlpha();
    const float fill = image.fillAmount();
    if (alpha <= 0 || fill <= 0) return;
    const Image::Area area = image.DrawnArea();
    const QuadPainter::Rect rect{area.x, area.y, area.width, area.height};
    const float drawnWidth = rect.width * toWindow.XAxis().Length();
    const float drawnHeight = rect.height * toWindow.YAxis().Length();
    // Under half a pixel (a pop-in at scale 0) or wholly outside the view, there is nothing to see.
    const WindowBox box = Bounds(toWindow, rect);
    if (drawnWidth < 0.5f || drawnHeight < 0.5f || !OnScreen(box)) return;

    const int deferredBefore = textures_.deferred();
    SDL_Texture* texture =
        image.sprite ? SpriteTexture(image, rect, drawnWidth, drawnHeight, rest) : textures_.White();
    if (!texture) {
        // What is drawn over a picture on its way waits for it; one that cannot be drawn at all (a broken
        // file) holds nothing back.
        if (!hidden_ && textures_.deferred() != deferredBefore) waiting_.push_back(box);
        return;
    }
    const bool paint = Paints(box);
    const SDL_Color tint = QuadPainter::Tint(image.color, alpha);
    if (fill >= 1) {
        // Hidden, a turning sprite still asks for its turned rasters, so they are there when it shows.
        const bool turned =
            image.sprite && DrawTurned(*image.sprite, toWindow, rect, drawnWidth, drawnHeight, tint, paint);
        if (!turned && paint) painter_.Draw(texture, toWindow, rect, tint);
        return;
    }
    if (!paint) return;
    FillShape::Compute(image.fillMethod, image.fillOrigin, image.fillClockwise, fill, shape_);
    painter_.DrawShape(texture, toWindow, rect, shape_, tint);
}

bool SceneRenderer::DrawTurned(const SpriteAsset& sprite, const Affine2& toWindow, const QuadPainter::Rect& rect,
                               float drawnWidth, float drawnHeight, SDL_Color tint, bool paint) {
    if (!turnedRasters_) return false;
    const Vector2 ax = toWindow.XAxis(), ay = toWindow.YAxis();
    // Only a plain turn: no mirror, no shear, and a turn there is.
    const bool mirrored = ax.x * ay.y - ax.y * ay.x > 0;
    if (mirrored || std::abs(ax.x * ay.x + ax.y * ay.y) > 1e-3f * drawnWidth * drawnHeight / (rect.width * rect.height))
        return false;
    if (std::abs(ax.y) < 1e-4f * std::abs(ax.x)) return false;
    const int symmetry = textures_.TurnSymmetry(sprite);
    if (symmetry == 0) return false;
    // A turned raster stretched is not a stretched raster turned: square art at an even scale only.
    const auto [width, height] = TextureCache::RasterSize(drawnWidth, drawnHeight);
    if (std::abs(width - height) > 1 || std::abs(ax.Length() - ay.Length()) > 1e-3f * ax.Length()) return false;
    // Turns a repeat apart look the same: a turn is taken within one repeat, in steps of about a degree,
    // fewer where the rasters of one repeat would pass their share of the memory budget.
    const double repeat = 360.0 / symmetry;
    const double bytes = 4.0 * width * height;
    const int steps = static_cast<int>(std::min(std::ceil(repeat / kTurnStepDegrees),
                                                std::floor(kTurnedBytes / bytes)));
    if (steps < 2) return false;
    const double degrees = std::atan2(ax.y, ax.x) * 180 / std::numbers::pi;
    double within = std::fmod(degrees, repeat);
    if (within < 0) within += repeat;
    const int step = static_cast<int>(std::lround(within / repeat * steps)) % steps;
    const auto turnedAt = [&](int at) {
        if (at == 0) return textures_.Get(sprite, drawnWidth, drawnHeight);
        const int centidegrees = static_cast<int>(std::lround(at * repeat / steps * 100));
        return textures_.GetTurned(sprite, drawnWidth, drawnHeight, centidegrees);
    };
    SDL_Texture* turned = turnedAt(step);
    if (hidden_ && textures_.budgeted()) {
        // Under the cover every step is asked for: its frames are cheap, so the steps' textures are made
        // there rather than one every other frame while the sprite turns on screen.
        for (int at = 0; at < steps; ++at) turnedAt(at);
        return true;
    }
    if (textures_.budgeted()) {
        // A turning sprite comes to the steps either side next: asked for ahead, their rasters are made
        // by the time it gets there. Until this step's raster comes, a step beside it stands in (a degree
        // off for a frame), which is a fraction of what drawing it turned costs.
        for (const int side : {1, -1}) {
            SDL_Texture* beside = turnedAt((step + side + steps) % steps);
            if (!turned) turned = beside;
        }
    }
    if (!turned) return false;
    if (!paint) return true;
    const Vector2 centre = toWindow.Apply({rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f});
    painter_.DrawUpright(turned, centre, static_cast<float>(width), static_cast<float>(height), tint);
    return true;
}

SDL_Texture* SceneRenderer::SpriteTexture(const Image& image, const QuadPainter::Rect& rect, float drawnWidth,
                                          float drawnHeight, Rest rest) {
    const auto [width, height] = TextureCache::RasterSize(drawnWidth, drawnHeight);
    const Sighting seen = Seen(image, width, height);
    if (seen == Sighting::Resting && !rest.moving) return textures_.Get(*image.sprite, drawnWidth, drawnHeight);
    // Seen for the first time, a sprite may be about to move (a Start that scales it down to pop it in):
    // with no raster yet it waits a frame to show whether its size rests, rather than be made at a size
    // it may never have again.
    if (seen == Sighting::New && !rest.moving && textures_.budgeted())
        return textures_.GetExisting(*image.sprite, drawnWidth, drawnHeight);
    const Vector2 restScale = RestingScale(rest);
    return textures_.GetMoving(*image.sprite, drawnWidth, drawnHeight, rect.width * canvasScale_ * restScale.x,
                               rect.height * canvasScale_ * restScale.y);
}

// Under a scale tween or an animation the scale it comes to rest at is known, unless it shrinks away. A
// size that moves otherwise (a page turning) most often rests where nothing scales it.
Vector2 SceneRenderer::RestingScale(Rest rest) {
    if (rest.moving && rest.scale.x * canvasScale_ >= 0.01f && rest.scale.y * canvasScale_ >= 0.01f)
        return rest.scale;
    return {1, 1};
}

SceneRenderer::Sighting SceneRenderer::Seen(const Component& graphic, int width, int height) {
    const ObjectId id = graphic.id();
    if (drawnSizes_.size() <= id.index) drawnSizes_.resize(id.index + 1);
    DrawnSize& last = drawnSizes_[id.index];
    const Sighting seen = last.generation != id.generation                 ? Sighting::New
                          : last.width == width && last.height == height ? Sighting::Resting
                                                                         : Sighting::Moving;
    last = {id.generation, width, height};
    return seen;
}

SceneRenderer::WindowBox SceneRenderer::Bounds(const Affine2& toWindow, const QuadPainter::Rect& rect) {
    WindowBox box{};
    bool first = true;
    for (const Vector2 corner : {Vector2{rect.x, rect.y}, Vector2{rect.x + rect.width, rect.y},
                                 Vector2{rect.x, rect.y + rect.height},
                                 Vector2{rect.x + rect.width, rect.y + rect.height}}) {
        const Vector2 p = toWindow.Apply(corner);
        box.left = first ? p.x : std::min(box.left, p.x);
        box.right = first ? p.x : std::max(box.right, p.x);
        box.top = first ? p.y : std::min(box.top, p.y);
        box.bottom = first ? p.y : std::max(box.bottom, p.y);
        first = false;
    }
    return box;
}

bool SceneRenderer::OnScreen(const WindowBox& box) const {
    return box.right > viewLeft_ && box.left < viewRight_ && box.bottom > viewTop_ && box.top < viewBottom_;
}

bool SceneRenderer::Paints(const WindowBox& box) const {
    if (hidden_) return false;
    return std::none_of(waiting_.begin(), waiting_.end(), [&box](const WindowBox& w) {
        return box.right > w.left && box.left < w.right && box.bottom > w.top && box.top < w.bottom;
    });
}

void SceneRenderer::DrawText(const Text& text, const Affine2& toWindow, Rest rest) {
    if (text.text.empty()) return;
    const float alpha = text.EffectiveAlpha();
    if (alpha <= 0) return;
    const Font font = assets_->FindFont(text.font);
    if (!font) {
        if (missingFonts_.insert(text.font).second)
            Log::Error("Text on '" + text.gameObject().Path() + "': there is no font named '" + text.font +
                       "'");
        return;
    }
    const QuadPainter::Rect rect = LocalRect(text.transform());
    const WindowBox box = Bounds(toWindow, rect);
    if (!OnScreen(box)) return;
    // The text is laid out at its height's scale and drawn through the transform like a picture: squashed
    // sideways (a page turning) it narrows with its box instead of wrapping anew.
    const float sy = toWindow.YAxis().Length();
    const int pixels = static_cast<int>(std::lround(static_cast<float>(text.fontSize) * sy));
    const int wrap = static_cast<int>(std::lround(rect.width * sy));
    if (pixels <= 0 || wrap <= 0) return;

    const int anchor = static_cast<int>(text.alignment);
    const int column = anchor % 3, row = anchor / 3;  // left, centre, right; upper, middle, lower
    const auto align = static_cast<TextCache::Align>(column);
    const Sighting seen = Seen(text, pixels, wrap);
    const bool settled = seen == Sighting::Resting && !rest.moving;
    const Vector2 restScale = RestingScale(rest);
    const int restPixels = static_cast<int>(std::lround(static_cast<float>(text.fontSize) * canvasScale_ * restScale.y));
    const int restWrap = static_cast<int>(std::lround(rect.width * canvasScale_ * restScale.x));
    // New text waits a frame for its size as a new sprite does.
    const bool wait = seen == Sighting::New && !rest.moving && textures_.budgeted();
    TextCache::Image rendered =
        settled ? text_.Get(font->path, pixels, text.text, wrap, align)
                : text_.GetMoving(font->path, pixels, text.text, align, restPixels, restWrap, !wait);
    const ObjectId id = text.id();
    if (shownTexts_.size() <= id.index) shownTexts_.resize(id.index + 1);
    ShownText& shown = shownTexts_[id.index];
    // A string changed on screen and still on its way: the one painted in the frame before stays until
    // it comes, so a counter does not blink.
    const bool standIn = !rendered.texture && shown.generation == id.generation && shown.frame + 1 == frame_ &&
                         shown.text != text.text;
    if (standIn) rendered = text_.GetExisting(font->path, pixels, shown.text, align);
    if (!rendered.texture || rendered.pixelSize <= 0 || !Paints(box)) return;
    shown.generation = id.generation;
    shown.frame = frame_;
    if (!standIn && shown.text != text.text) shown.text = text.text;
    // The texture keeps its own pixels: its size in local units is its pixel size over the scale, and
    // a rendering of another size stands in scaled.
    const float k = static_cast<float>(pixels) / static_cast<float>(rendered.pixelSize);
    const float w = static_cast<float>(rendered.width) * k / sy, h = static_cast<float>(rendered.height) * k / sy;
    const QuadPainter::Rect placed{
        rect.x + static_cast<float>(column) * (rect.width - w) * 0.5f,
        rect.y + rect.height - h - static_cast<float>(row) * (rect.height - h) * 0.5f, w, h};
    painter_.Draw(rendered.texture, toWindow, placed, QuadPainter::Tint(text.color, alpha));
}

void SceneRenderer::DrawParticles(const ParticleSystem& system) {
    if (system.Particles().empty() || hidden_) return;
    const SpriteAsset* sprite = system.sprite.get();
    const float aspect = sprite && sprite->pixelWidth > 0 ? static_cast<float>(sprite->pixelHeight) /
                                                                static_cast<float>(sprite->pixelWidth)
                                                          : 1.0f;
    // One texture for the whole system, at its starting size: particles that shrink share it.
    const float pixels = system.startSize * worldToWindow_.XAxis().Length();
    SDL_Texture* texture = sprite ? textures_.Get(*sprite, pixels, pixels * aspect) : textures_.White();
    if (!texture) return;
    for (const Particle& p : system.Particles()) {
        const float w = p.size, h = p.size * aspect;
        painter_.Draw(texture, worldToWindow_, {p.position.x - w * 0.5f, p.position.y - h * 0.5f, w, h},
                      QuadPainter::Tint({1, 1, 1, 1}, p.alpha));
    }
}

void SceneRenderer::DrawLooseParticles(const SceneObject& object) {
    if (!object.activeInHierarchy() || object.GetComponent<Canvas>()) return;
    for (const auto& component : object.components()) {
        const auto* system = dynamic_cast<const ParticleSystem*>(component.get());
        if (system && system->enabled()) DrawParticles(*system);
    }
    for (const SceneObject* child : object.transform().children()) DrawLooseParticles(*child);
}

}  // namespace platform::sdl
