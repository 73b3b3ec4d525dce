/*
 * Checks that memory set aside beforehand becomes the pixel storage of an SDL streaming texture,
 * and stays with its owner when no fitting request comes. A test makes a block, holds an offer on
 * it for one scope and creates textures inside that scope. It then compares taken() with the
 * block's truth value, which turns false once SDL has the memory.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/WarmMemory.h"

using namespace platform::sdl;

namespace {

class WarmMemoryTest : public ::testing::Test {
protected:
    WarmMemoryTest() { WarmMemory::Install(); }

    TexturePtr Texture(int w, int h) {
        return TexturePtr(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING, w, h));
    }

    static constexpr int kW = 300, kH = 200;
    // 300 x 200 pixels of 4 bytes make 240,000 bytes. The braces start the product in size_t, so
    // it is not computed in int.
    static constexpr std::size_t kPixelBytes = std::size_t{kW} * kH * 4;
    // Members are built in this order and destroyed in reverse: the renderer goes before the
    // surface it draws on, and both go before the libraries.
    SdlLibraries libraries_{0};
    SurfacePtr target_{SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888)};
    RendererPtr renderer_{SDL_CreateSoftwareRenderer(target_.get())};
};

// The block goes to the texture's pixels and nowhere else: not to a smaller allocation on this thread, not
// to one of its size on another thread.
TEST_F(WarmMemoryTest, AnOfferServesTheTexturesPixelsOnThisThreadOnly) {
    WarmMemory::Block block(kPixelBytes);
    ASSERT_TRUE(block);
    TexturePtr texture;
    {
        const WarmMemory::Offer offer(block);
        void* small = SDL_malloc(64);
        void* elsewhere = nullptr;
        // At 240,064 bytes this request is large enough for the block, so only the thread it comes
        // from can rule it out. The join makes `elsewhere` readable here without a race.
        std::thread([&elsewhere] { elsewhere = SDL_malloc(kPixelBytes + 64); }).join();
        EXPECT_FALSE(offer.taken());
        SDL_free(small);
        SDL_free(elsewhere);
        texture = Texture(kW, kH);
        ASSERT_NE(texture, nullptr);
        EXPECT_TRUE(offer.taken());
    }
    EXPECT_FALSE(block) << "SDL owns it now, and frees it with the texture";
    // The texture works as any other: what goes in comes out.
    std::vector<Uint32> pixels(std::size_t{kW} * kH);
    // The odd multiplier gives each pixel a different value modulo 2^32, so a shifted or swapped
    // row cannot compare equal.
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<Uint32>(i * 2654435761u);
    ASSERT_EQ(SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), kW * 4), 0);
    void* locked = nullptr;
    int pitch = 0;
    ASSERT_EQ(SDL_LockTexture(texture.get(), nullptr, &locked, &pitch), 0);
    // Rows are compared one at a time because the pitch may be larger than the 1200 bytes of
    // pixels in a row.
    for (int y = 0; y < kH; ++y)
        ASSERT_EQ(std::memcmp(static_cast<const Uint8*>(locked) + y * pitch, &pixels[std::size_t(y) * kW], kW * 4), 0)
            << "row " << y;
    SDL_UnlockTexture(texture.get());
}

TEST_F(WarmMemoryTest, AnOfferNotTakenLeavesTheBlockWithItsOwner) {
    WarmMemory::Block block(kPixelBytes);
    {
        const WarmMemory::Offer offer(block);
        // 150 x 200 pixels need 120,000 bytes, half of what the block holds.
        TexturePtr smaller = Texture(kW / 2, kH);
        EXPECT_FALSE(offer.taken()) << "too small for it";
    }
    ASSERT_TRUE(block);
    TexturePtr afterwards = Texture(kW, kH);  // withdrawn: SDL's own memory
    {
        const WarmMemory::Offer offer(block);
        TexturePtr texture = Texture(kW, kH);
        EXPECT_TRUE(offer.taken()) << "still good for a later texture";
    }
    EXPECT_FALSE(block);
}

}  // namespace
