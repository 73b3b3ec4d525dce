#pragma once

#include <SDL.h>

#include <span>
#include <vector>

#include "platform/core/Math.h"
#include "platform/sdl/Affine2.h"
#include "platform/sdl/BlendTurned.h"

namespace platform::sdl {

class PixelPieces;
struct TextureLook;

// Draws a texture over a rectangle of some local space (y up) mapped to window pixels. Maps that keep
// right angles (moves, rotations, scales, mirrors) go through SDL's rectangle copies, which every
// renderer does fastest; a shearing map or a cut-out shape goes through triangles.
class QuadPainter {
public:
    struct Rect {
        float x = 0, y = 0, width = 0, height = 0;  // x, y: the lower left corner
    };

    // `pixels`, when given, is the surface a software renderer draws into: a flat colour blended over a
    // rectangle, and a see-through picture whose pixels can be read (TextureCache makes them so), copied or
    // stretched, are written into its pixels directly, as SDL would blend them but faster.
    // A draw is cut around a later cover that hides fewer of its pixels than this only where the cover hides
    // it wholly: each piece is a draw of its own, and below this the draws cost more than the pixels left out.
    static constexpr int kWorthCutting = 128 * 128;

    explicit QuadPainter(SDL_Renderer* renderer, SDL_Surface* pixels = nullptr, int worthCutting = kWorthCutting)
        : renderer_(renderer), pixels_(pixels), worthCutting_(worthCutting) {}

    void Draw(SDL_Texture* texture, const Affine2& toWindow, const Rect& local, SDL_Color tint);
    // Only the part of the rectangle inside `shape`: points of its unit square (v up) forming a fan around
    // the first point.
    void DrawShape(SDL_Texture* texture, const Affine2& toWindow, const Rect& local,
                   std::span<const Vector2> shape, SDL_Color tint);

    // Unturned and unscaled: `texture` with its centre at the window point `centre`.
    void DrawUpright(SDL_Texture* texture, Vector2 centre, float width, float height, SDL_Color tint);
    // Colour (0..1) and an alpha to SDL's bytes.
    static SDL_Color Tint(Color color, float alpha);

    // Between these the draws are kept and made at the end, in order, leaving out what the later opaque
    // draws over a draw hide of it: pixels no one sees are not blended. Outside them each draw is made at
    // once.
    void BeginFrame();
    void EndFrame();

private:
    enum class Kind { Copy, Turned, Shape };
    struct Command {
        Kind kind;
        SDL_Texture* texture;
        SDL_FRect dst;
        SDL_Color tint;
        double angle = 0;
        bool mirrored = false;
        int firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    };

    void Emit(const Command& command);
    // `shown`, when given: the window pixels of a copy that later draws leave to be seen.
    void Make(const Command& command, const PixelPieces* shown);
    // An upright copy of the whole texture into `dst`, in the cheapest way that gives its pixels, only the
    // pieces `shown` of it where they are given (a copy may be left whole where it cannot be cut).
    void Copy(SDL_Texture* texture, const SDL_FRect& dst, SDL_Color tint, const PixelPieces* shown);
    // The window pixels a copy may change (scaled: a bound), and those it leaves opaque whatever was under
    // them; empty when there are none or they are not known to the pixel.
    static SDL_Rect Touched(const Command& command);
    SDL_Rect Covered(const Command& command) const;
    // Whether a scaled copy of `look`'s texture is stretched and blended here (BlendStretched), not by SDL.
    bool Stretches(const Command& command, const TextureLook& look) const;
    static void Modulate(SDL_Texture* texture, SDL_Color tint, SDL_BlendMode blend);

    // A filled rectangle of one colour, as SDL_RenderFillRectF with a blend would draw it.
    void Fill(const SDL_FRect& dst, SDL_Color colour);
    // `src` of `texture` copied unscaled with its top left at the window pixel (x, y), modulated as set.
    // Into the software target's own pixels a see-through picture whose pixels can be read is blended here,
    // with the rounding SDL's blit would take, and an opaque one drawn plain is copied here; anything else
    // SDL copies.
    void CopyUnscaled(SDL_Texture* texture, const SDL_Rect& src, int x, int y, SDL_Color tint);
    // `src` of `texture` unscaled at `to`, or with no `src` the whole texture stretched over `to` (only
    // its part inside the pieces `shown`, where given), blended here as SDL would blend it (BlendCopy):
    // false where SDL is to draw it.
    bool Blend(SDL_Texture* texture, const SDL_Rect* src, const SDL_Rect& to, SDL_Color tint,
               const PixelPieces* shown);
    // `src` of an unblended texture (in `format`, the target's layout) copied unscaled at `to` (PlainCopy):
    // false where SDL is to copy it.
    bool CopyPlain(SDL_Texture* texture, Uint32 format, const SDL_Rect& src, const SDL_Rect& to);
    // A turned copy blended here as SDL would blend it (BlendTurned): false where SDL is to draw it.
    bool Turn(const Command& command);
    // Where the software renderer draws: the rectangle its clip and viewport leave of the target, and the
    // viewport's offset. False when nothing is left.
    bool TargetArea(SDL_Rect& clip, SDL_Point& offset) const;

    SDL_Renderer* renderer_;
    SDL_Surface* pixels_;
    int worthCutting_;
    bool keeping_ = false;
    std::vector<Command> commands_;
    std::vector<std::size_t> covers_;  // the kept copies that hide what is under them
    std::vector<SDL_Rect> covered_;    // by command
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Uint32> stretchedRow_;  // one row of a stretched picture, before it is blended
    TurnRoom turnRoom_;
};

}  // namespace platform::sdl
