#pragma once

#include "engine/ui/text/FontFace.h"

namespace VORN {

/// Turns a glyph's coverage into a signed distance field of half its resolution, with a margin of `spread` texels.
/// A texel holds 0.5 on the outline, 1 at `spread` texels inside it and 0 at as many outside.
GlyphBitmap MakeDistanceField(const GlyphBitmap& coverage, int spread);

} // namespace VORN
