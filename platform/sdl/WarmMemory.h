#pragma once

#include <cstddef>

namespace platform::sdl {

// Memory for a texture's pixels whose pages the kernel has already mapped. A texture made on the software
// renderer allocates its pixels and clears them; fresh memory is mapped page by page as it is first
// written, which for a full-screen texture took 2-3 ms of the main thread's frame (the copy of the pixels
// into it, 0.1-0.2 ms). The raster worker makes a block warm beside each raster it finishes, and the main
// thread offers it to SDL's allocation of that raster's texture.
namespace WarmMemory {

// Sends SDL's allocations through here, so that a block on offer can serve one; every other allocation
// goes to SDL's own allocator. Once, at the program's start, before SDL is used from more than one thread.
void Install();
bool Installed();

// A block with room for `pixelBytes` of a texture's pixels and SDL's alignment around them, every page
// written. It comes from SDL's own allocator, so SDL's free can free it once a texture owns it; a block
// no texture took is freed with it. Empty until installed.
class Block {
public:
    Block() = default;
    explicit Block(std::size_t pixelBytes);
    Block(Block&& other) noexcept;
    Block& operator=(Block&& other) noexcept;
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;
    ~Block();

    explicit operator bool() const { return memory_ != nullptr; }

private:
    friend class Offer;
    void* memory_ = nullptr;
    std::size_t pixelBytes_ = 0;
};

// While it stands, the first allocation SDL makes on this thread of at least the block's pixel bytes
// (and within its room) is served by the block, which SDL then owns; an offer not taken leaves the block
// with its owner. One offer at a time on a thread.
class Offer {
public:
    explicit Offer(Block& block);
    ~Offer();
    Offer(const Offer&) = delete;
    Offer& operator=(const Offer&) = delete;

    // Whether SDL took the block.
    bool taken() const;

private:
    Block& block_;
};

}  // namespace WarmMemory

}  // namespace platform::sdl
