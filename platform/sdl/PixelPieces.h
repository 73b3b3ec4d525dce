#pragma once

#include <SDL.h>

namespace platform::sdl {

// A rectangle of pixels with holes taken out of it, as a few rectangles that do not overlap: what of a
// draw is left to make once the later opaque draws over it are left out.
class PixelPieces {
public:
    static constexpr int kMost = 16;

    // The whole rectangle as one piece (none when it is empty).
    explicit PixelPieces(const SDL_Rect& whole);

    // Takes `hole` out of every piece it meets, each cut into up to four, but for a piece it hides less
    // than `least` pixels of and not wholly: true when that took anything out. False, leaving the pieces as
    // they were, when it took nothing out or would need more than kMost pieces (the hole is then drawn
    // under, which costs pixels and changes none).
    bool Remove(const SDL_Rect& hole, int least = 0);

    const SDL_Rect* begin() const { return pieces_; }
    const SDL_Rect* end() const { return pieces_ + count_; }
    int size() const { return count_; }
    bool empty() const { return count_ == 0; }

    // The parts of `area` outside `hole`: above, below, left, right; each may be empty.
    static void Around(const SDL_Rect& area, const SDL_Rect& hole, SDL_Rect (&parts)[4]);

private:
    PixelPieces() = default;
    void Add(const SDL_Rect& piece);

    SDL_Rect pieces_[kMost];
    int count_ = 0;
};

}  // namespace platform::sdl
