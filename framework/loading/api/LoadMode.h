#pragma once

#include <cstdint>

namespace Tovarix::LoadingScreen::Api {

enum class LoadMode : std::int32_t {
    Single = 0,    // the new scene replaces every loaded scene
    Additive = 1,  // the new scene joins those already loaded
};

}  // namespace Tovarix::LoadingScreen::Api
