/*
 * Keeps a rectangle as a fixed array of pieces and cuts holes out by splitting each piece met into
 * the strips around the hole.
 */
#include "platform/sdl/PixelPieces.h"

namespace platform::sdl {

PixelPieces::PixelPieces(const SDL_Rect& whole) {
    if (whole.w > 0 && whole.h > 0) pieces_[count_++] = whole;
}

void PixelPieces::Add(const SDL_Rect& piece) {
    if (piece.w > 0 && piece.h > 0) pieces_[count_++] = piece;
}

void PixelPieces::Around(const SDL_Rect& area, const SDL_Rect& hole, SDL_Rect (&parts)[4]) {
    SDL_Rect h;
    // With no overlap an empty hole at the corner makes the "below" part the whole area.
    if (!SDL_IntersectRect(&area, &hole, &h)) h = {area.x, area.y, 0, 0};
    parts[0] = {area.x, area.y, area.w, h.y - area.y};
    parts[1] = {area.x, h.y + h.h, area.w, area.y + area.h - h.y - h.h};
    parts[2] = {area.x, h.y, h.x - area.x, h.h};
    parts[3] = {h.x + h.w, h.y, area.x + area.w - h.x - h.w, h.h};
}

bool PixelPieces::Remove(const SDL_Rect& hole, int least) {
    // Built aside, so giving up halfway leaves the present pieces untouched.
    PixelPieces left;
    bool met = false;
    for (const SDL_Rect& piece : *this) {
        SDL_Rect hidden;
        const bool meets = SDL_IntersectRect(&piece, &hole, &hidden);
        // With `least` 50, a 4 by 10 overlap leaves a larger piece uncut, but a 4 by 10 piece
        // wholly hidden still goes.
        if (!meets || ((hidden.w != piece.w || hidden.h != piece.h) && hidden.w * hidden.h < least)) {
            if (left.count_ == kMost) return false;
            left.Add(piece);
            continue;
        }
        met = true;
        SDL_Rect parts[4];
        Around(piece, hole, parts);
        for (const SDL_Rect& part : parts) {
            if (part.w <= 0 || part.h <= 0) continue;
            if (left.count_ == kMost) return false;
            left.Add(part);
        }
    }
    if (met) *this = left;
    return met;
}

}  // namespace platform::sdl
