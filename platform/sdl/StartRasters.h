#pragma once

#include <string_view>
#include <vector>

#include "platform/sdl/RasterWorker.h"

namespace platform::sdl {

class TextureCache;

// The SVG rasters a window's first frame drew, noted in the raster store under the start scene's name, so
// that the next start of that scene reads them back on another thread while its window is being made:
// its first frame then only turns them into textures (TextureCache::Adopt). Nothing happens without a
// raster store in use.
namespace StartRasters {

// The rasters the last start of `scene` noted, read back from the store and looked at, ready for a
// texture. What the store no longer has is left out (the first frame makes it as ever); nothing is
// rasterised here. Touches no renderer: for any thread.
std::vector<RasterWorker::Done> Read(std::string_view scene);

// Notes the upright SVG rasters `textures` holds, after a window's first frame, as what a start of
// `scene` draws first.
void Note(std::string_view scene, const TextureCache& textures);

}  // namespace StartRasters

}  // namespace platform::sdl
