#pragma once

namespace platform {

// Whether this build can run work on threads of its own: the browser build without pthreads cannot, and
// does that work in the frame instead.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kHaveThreads = false;
#else
inline constexpr bool kHaveThreads = true;
#endif

}  // namespace platform
