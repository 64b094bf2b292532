#pragma once

#include "core/Math.h"
#include "core/Ref.h"

namespace VORN {

class FontMaterial;
class StyledText;
class TextLayout;
class Texture;
struct UIMesh;

/// Fills a mesh with the quads of an arranged text: all shadows, then all outlines, then the letters, so that no
/// outline covers a neighbouring letter. Returns the glyph page that the mesh samples. `material` may be null.
Shared<Texture> BuildTextMesh(UIMesh& mesh, const TextLayout& layout, const StyledText& text, Color color,
                              const FontMaterial* material);

} // namespace VORN
