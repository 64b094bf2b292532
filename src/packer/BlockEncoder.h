#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/PictureBlocks.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace VORN {

/// The picture in blocks, with every mipmap level down to one pixel where `mipmaps` (each level's clear pixels bled
/// first, as the device would have had them): four bits a pixel where every pixel is opaque, else eight.
PictureBlocks EncodeBlocks(Bitmap picture, bool mipmaps);

/// One block's colour from its 16 pixels (four bytes each, rows bottom first): its two ends along the colours' main
/// axis, refined by least squares, in the mode of four colours.
void EncodeColourBlock(std::span<const std::uint8_t, 64> pixels, std::span<std::byte, 8> block);
/// One block's alpha from its 16 pixels, between its lowest and highest alpha in eight steps.
void EncodeAlphaBlock(std::span<const std::uint8_t, 64> pixels, std::span<std::byte, 8> block);

} // namespace VORN
