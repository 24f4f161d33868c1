#pragma once

#include "render/set_renderer.h"

namespace glyvern::render::reference {

// The same glyphs renderSet draws, by the plain per-pixel code it replaced; sizes are not
// refused.
RenderedSet renderSet(const FontFace& face, const RenderOptions& options,
                      const TCharacterSet& current);

} // namespace glyvern::render::reference
