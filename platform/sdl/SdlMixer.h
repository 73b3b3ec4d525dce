#pragma once

#include <SDL_mixer.h>

namespace platform::sdl {

// The SDL_mixer functions the game calls. A desktop build loads the library when sound first opens, not
// with the program: with the codecs it pulls in it is two dozen libraries, some 7 ms of every start spent
// mapping and setting them up, and sound only opens after the first frame. The browser build links it in.
struct SdlMixer {
    decltype(&Mix_OpenAudio) OpenAudio;
    decltype(&Mix_CloseAudio) CloseAudio;
    decltype(&Mix_QuerySpec) QuerySpec;
    decltype(&Mix_AllocateChannels) AllocateChannels;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW;
    decltype(&Mix_FreeChunk) FreeChunk;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed;
    decltype(&Mix_HaltChannel) HaltChannel;
    decltype(&Mix_ExpireChannel) ExpireChannel;
    decltype(&Mix_Pause) Pause;
    decltype(&Mix_Resume) Resume;
    decltype(&Mix_Playing) Playing;
    decltype(&Mix_Paused) Paused;
    decltype(&Mix_Volume) Volume;

    // Loaded on first use. Throws std::runtime_error naming the library or function when it cannot be
    // loaded (and tries again on the next call).
    static const SdlMixer& Get();
};

}  // namespace platform::sdl
