#pragma once

#include "engine/render/Bitmap.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace VORN {

/// How a packed picture's 4x4 blocks hold their pixels. The values are those of the file.
enum class BlockFormat : std::uint8_t {
    Opaque = 1, ///< Eight bytes a block: two colours of 5:6:5 bits and four shades between them. Alpha is 255.
    Alpha = 3,  ///< Sixteen bytes a block: eight of alpha (two ends and eight steps), then eight of colour as above.
};

/// A picture packed into blocks of 4x4 pixels, with its mipmap levels, as the packer writes it and a graphics device
/// can sample it. Rows go bottom first, as in a Bitmap: a block's first row of pixels is its lowest. A level smaller
/// than a block takes a whole one. The file: "TBLK", its version, the format, the number of levels, a zero byte, the
/// width and the height (two bytes each, low first), then each level's blocks, level 0 first, row by row.
struct PictureBlocks {
    /// Raised when the file's layout changes, so that the packer writes its pictures again.
    static constexpr std::uint8_t Version = 1;
    static constexpr std::size_t HeaderSize = 12;

    int Width = 0;
    int Height = 0;
    BlockFormat Format = BlockFormat::Opaque;
    int Levels = 1;
    std::vector<std::byte> Blocks; ///< Every level's, one after the other.

    /// Whether the bytes begin as a file of blocks of this version.
    static bool IsOne(std::span<const std::byte> file);
    /// The size in the header. Throws when it is not a file of blocks, or larger than Bitmap::MaxSide.
    static Bitmap::Size Measure(std::span<const std::byte> file);
    /// Throws as Measure does, and when the levels or the length do not match the header.
    static PictureBlocks Read(std::vector<std::byte> file);
    std::vector<std::byte> Write() const;

    static std::size_t BlockSize(BlockFormat format) { return format == BlockFormat::Opaque ? 8 : 16; }
    /// The bytes of a level of `width` x `height` pixels.
    static std::size_t LevelSize(int width, int height, BlockFormat format);
    Bitmap::Size SizeOf(int level) const;
    std::span<const std::byte> Level(int level) const;

    /// A level's pixels, four bytes each.
    Bitmap Expand(int level) const;
};

} // namespace VORN
