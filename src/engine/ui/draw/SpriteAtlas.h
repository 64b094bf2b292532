#pragma once

#include "core/Math.h"
#include "core/Ref.h"

namespace VORN {

class Texture;

/// Where a texture's picture is to be sampled from.
struct AtlasSlot {
    /// A page of the atlas is held only for as long as it takes pictures; once retired, it is not to be drawn.
    Shared<Texture> Page;
    Rect Uv{0, 0, 1, 1};
};

/// Packs the textures that the UI shows into shared pages as they are first drawn, so that a screen takes few
/// draws. Each goes in reduced to about the size at which it is shown, which saves memory and needs no mipmaps.
/// A page goes at the end of the first frame in which no slot refers to it. When a page is full it is retired: whoever
/// still draws from it places the picture again, which puts it on the new page, and the retired page goes once none do.
namespace SpriteAtlas {

/// `texelsPerPixel` is how much the picture is shrunk on screen. A texture that is large, repeats or can be
/// written to stays on its own.
AtlasSlot Place(const Shared<Texture>& texture, float texelsPerPixel);
/// Has the picture that a Place with the same arguments would decode made ready on a worker, for that Place to take
/// if it comes within the next frame: the pictures of a frame are then made side by side, off the main thread. Does
/// nothing where the picture is already on a page, stays on its own, or is already being made. Main thread.
void PlaceAhead(const Shared<Texture>& texture, float texelsPerPixel);
/// Whether a page that takes pictures holds the texture's picture at some size.
bool Holds(const Texture& texture);
/// Whether a slot's page has been retired: its picture is to be placed again, as the page's pixels may be gone.
bool IsRetired(const std::shared_ptr<Texture>& page);

} // namespace SpriteAtlas
} // namespace VORN
