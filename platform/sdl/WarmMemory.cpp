#include "platform/sdl/WarmMemory.h"

#include <SDL.h>

#include <atomic>
#include <utility>

namespace platform::sdl {
namespace {

// What SDL adds around a surface's pixels for their alignment is a few hundred bytes at most.
constexpr std::size_t kSlack = 4096;
// Writing one byte a page maps the page; on a machine with larger pages some writes are spare.
constexpr std::size_t kPage = 4096;

SDL_malloc_func sdlMalloc = nullptr;
std::atomic<bool> installed{false};

// The block on offer on this thread: served to an allocation of [least, least + kSlack] bytes.
thread_local void* offered = nullptr;
thread_local std::size_t offeredLeast = 0;

void* SDLCALL Malloc(std::size_t size) {
    if (offered && size >= offeredLeast && size <= offeredLeast + kSlack) {
        void* block = offered;
        offered = nullptr;
        return block;
    }
    return sdlMalloc(size);
}

}  // namespace

void WarmMemory::Install() {
    if (installed.load()) return;
    SDL_calloc_func calloc = nullptr;
    SDL_realloc_func realloc = nullptr;
    SDL_free_func free = nullptr;
    SDL_GetMemoryFunctions(&sdlMalloc, &calloc, &realloc, &free);
    // Only the allocation changes: everything is still freed by SDL's own free, whatever allocated it.
    if (SDL_SetMemoryFunctions(Malloc, calloc, realloc, free) == 0) installed.store(true);
}

bool WarmMemory::Installed() { return installed.load(); }

WarmMemory::Block::Block(std::size_t pixelBytes) {
    if (!Installed() || pixelBytes == 0) return;
    // SDL's own allocator, not the one installed: a block must never serve another block.
    auto* memory = static_cast<unsigned char*>(sdlMalloc(pixelBytes + kSlack));
    if (!memory) return;
    volatile unsigned char* touch = memory;
    for (std::size_t at = 0; at < pixelBytes + kSlack; at += kPage) touch[at] = 0;
    touch[pixelBytes + kSlack - 1] = 0;
    memory_ = memory;
    pixelBytes_ = pixelBytes;
}

WarmMemory::Block::Block(Block&& other) noexcept
    : memory_(std::exchange(other.memory_, nullptr)), pixelBytes_(other.pixelBytes_) {}

WarmMemory::Block& WarmMemory::Block::operator=(Block&& other) noexcept {
    if (this != &other) {
        SDL_free(memory_);
        memory_ = std::exchange(other.memory_, nullptr);
        pixelBytes_ = other.pixelBytes_;
    }
    return *this;
}

WarmMemory::Block::~Block() { SDL_free(memory_); }

WarmMemory::Offer::Offer(Block& block) : block_(block) {
    if (!block_.memory_) return;
    offered = block_.memory_;
    offeredLeast = block_.pixelBytes_;
}

WarmMemory::Offer::~Offer() {
    if (!block_.memory_) return;
    if (offered == block_.memory_) offered = nullptr;  // not taken: the block is still its owner's
    else block_.memory_ = nullptr;                     // SDL's now
}

bool WarmMemory::Offer::taken() const { return block_.memory_ && offered != block_.memory_; }

}  // namespace platform::sdl
