#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/sdl/PixelPieces.h"

using platform::sdl::PixelPieces;

namespace {

bool Inside(const SDL_Rect& r, int x, int y) { return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h; }

// Every pixel of a 64 × 48 field is in one piece exactly when it is in the whole and in no hole that was
// taken out, and in none otherwise; a hole that could not be taken out is left as it was.
TEST(PixelPiecesTest, PiecesCoverTheWholeLessTheHolesTakenOutEachPixelOnce) {
    const SDL_Rect whole{4, 3, 50, 40};
    // Holes over a corner, through the middle, across the whole, outside it, inside another hole, then
    // a grid of small ones until the pieces run out.
    std::vector<SDL_Rect> holes = {{0, 0, 10, 8}, {20, 10, 8, 30}, {-5, 25, 80, 3}, {56, 0, 5, 5}, {21, 12, 2, 2}};
    for (int i = 0; i < 12; ++i) holes.push_back({6 + 4 * i, 6 + (i % 3) * 10, 2, 2});
    PixelPieces pieces(whole);
    std::vector<SDL_Rect> takenOut;
    int refused = 0;
    for (const SDL_Rect& hole : holes) {
        const PixelPieces before = pieces;
        if (pieces.Remove(hole)) {
            takenOut.push_back(hole);
            continue;
        }
        ++refused;
        ASSERT_EQ(before.size(), pieces.size());
        EXPECT_TRUE(std::equal(before.begin(), before.end(), pieces.begin(), [](const SDL_Rect& a, const SDL_Rect& b) {
            return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
        })) << "a refused hole leaves the pieces as they were";
    }
    // The hole outside and the one inside a hole meet no piece; some of the grid find no room.
    EXPECT_GT(refused, 2);
    EXPECT_EQ(pieces.size(), PixelPieces::kMost);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) {
            bool wanted = Inside(whole, x, y);
            for (const SDL_Rect& hole : takenOut) wanted = wanted && !Inside(hole, x, y);
            int in = 0;
            for (const SDL_Rect& piece : pieces) in += Inside(piece, x, y) ? 1 : 0;
            ASSERT_EQ(in, wanted ? 1 : 0) << "pixel " << x << ", " << y;
        }
    for (const SDL_Rect& piece : pieces) EXPECT_TRUE(piece.w > 0 && piece.h > 0);

    // A hole that hides less of a piece than asked leaves it whole, unless it hides it all.
    PixelPieces asked({0, 0, 100, 100});
    EXPECT_FALSE(asked.Remove({10, 10, 20, 20}, 401));
    EXPECT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked.Remove({10, 10, 20, 20}, 400));
    EXPECT_EQ(asked.size(), 4);
    EXPECT_TRUE(asked.Remove({0, 0, 100, 10}, 5000)) << "the piece above the first hole, wholly";
    EXPECT_EQ(asked.size(), 3);

    EXPECT_TRUE(PixelPieces({5, 5, 0, 9}).empty());
    PixelPieces gone({5, 5, 10, 10});
    EXPECT_TRUE(gone.Remove({0, 0, 40, 40}));
    EXPECT_TRUE(gone.empty());
}

}  // namespace
