/*
 * Fills one table with the SDL_mixer functions and hands out the same table on each call. A
 * browser build takes their linked addresses; other builds open the shared library by its platform
 * name and look each function up by name.
 */
#include "platform/sdl/SdlMixer.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace platform::sdl {
namespace {

#ifdef __EMSCRIPTEN__

// The order must match the struct's fields. Functions of the same signature, such as Mix_Pause and
// Mix_Resume, would change places without a compile error.
SdlMixer Linked() {
    return {&Mix_OpenAudio, &Mix_CloseAudio,    &Mix_QuerySpec,       &Mix_AllocateChannels, &Mix_LoadWAV_RW,
            &Mix_FreeChunk, &Mix_PlayChannelTimed, &Mix_HaltChannel, &Mix_ExpireChannel,    &Mix_Pause,
            &Mix_Resume,    &Mix_Playing,       &Mix_Paused,          &Mix_Volume};
}

#else

#if defined(_WIN32)
constexpr const char* kLibrary = "SDL2_mixer.dll";
#elif defined(__APPLE__)
constexpr const char* kLibrary = "libSDL2_mixer-2.0.0.dylib";
#elif defined(__ANDROID__)
constexpr const char* kLibrary = "libSDL2_mixer.so";
#else
constexpr const char* kLibrary = "libSDL2_mixer-2.0.so.0";
#endif

// The pointer type is deduced from the field passed in, so the cast follows SDL_mixer's header.
// Nothing checks that the name belongs to that field.
template <class Function>
void Find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
    if (!function) throw std::runtime_error(std::string(kLibrary) + " has no " + name + ": " + SDL_GetError());
}

SdlMixer Loaded() {
    // Kept for the run: its functions are called until the program ends.
    void* library = SDL_LoadObject(kLibrary);
    if (!library) throw std::runtime_error(std::string("cannot load ") + kLibrary + ": " + SDL_GetError());
    // Any lookup that fails throws, so no caller gets a table with a null function.
    SdlMixer mixer{};
    Find(library, "Mix_OpenAudio", mixer.OpenAudio);
    Find(library, "Mix_CloseAudio", mixer.CloseAudio);
    Find(library, "Mix_QuerySpec", mixer.QuerySpec);
    Find(library, "Mix_AllocateChannels", mixer.AllocateChannels);
    Find(library, "Mix_LoadWAV_RW", mixer.LoadWAV_RW);
    Find(library, "Mix_FreeChunk", mixer.FreeChunk);
    Find(library, "Mix_PlayChannelTimed", mixer.PlayChannelTimed);
    Find(library, "Mix_HaltChannel", mixer.HaltChannel);
    Find(library, "Mix_ExpireChannel", mixer.ExpireChannel);
    Find(library, "Mix_Pause", mixer.Pause);
    Find(library, "Mix_Resume", mixer.Resume);
    Find(library, "Mix_Playing", mixer.Playing);
    Find(library, "Mix_Paused", mixer.Paused);
    Find(library, "Mix_Volume", mixer.Volume);
    return mixer;
}

#endif

}  // namespace

const SdlMixer& SdlMixer::Get() {
#ifdef __EMSCRIPTEN__
    static const SdlMixer mixer = Linked();
#else
    // A static whose initializer throws stays uninitialized, which is what makes a later call load
    // again.
    static const SdlMixer mixer = Loaded();
#endif
    return mixer;
}

}  // namespace platform::sdl
