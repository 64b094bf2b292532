#pragma once

#include "core/Math.h"
#include "core/Ref.h"

namespace VORN {

class Texture;

/// Where a texture's picture is to be sampled from.
struct AtlasSlot {
    Shared<Texture> Page;
    Rect Uv{0, 0, 1, 1};
};

/// Packs the textures that the UI shows into shared pages as they are first drawn, so that a screen takes few
/// draws. Each goes in reduced to about the size at which it is shown, which saves memory and needs no mipmaps.
/// When the pages are full the oldest is forgotten; it lives on for as long as a slot still refers to it.
namespace SpriteAtlas {

/// `texelsPerPixel` is how much the picture is shrunk on screen. A texture that is large, repeats or can be
/// written to stays on its own.
AtlasSlot Place(const Shared<Texture>& texture, float texelsPerPixel);
/// Whether a page holds the texture's picture at some size.
bool Holds(const Texture& texture);

} // namespace SpriteAtlas
} // namespace VORN
