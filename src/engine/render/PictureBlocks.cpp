/*
 * Reads, writes and unpacks pictures stored as 4x4 blocks with their mipmap levels. Reading checks
 * the header, the format, the number of levels and the exact length before it keeps the blocks,
 * and the later steps rely on that without checking again. Level finds a level by adding up the
 * sizes of those before it, and Expand turns its blocks into pixels through small tables of
 * colours and alphas.
 */
#include "engine/render/PictureBlocks.h"

#include "core/Exception.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace VORN {
namespace {

constexpr std::array<char, 4> Magic{'T', 'B', 'L', 'K'};

// Low byte first: 0x34, 0x12 reads as 0x1234. The caller makes sure that both bytes exist.
int Read16(std::span<const std::byte> bytes, std::size_t at) {
    return std::to_integer<int>(bytes[at]) | std::to_integer<int>(bytes[at + 1]) << 8;
}

/// A 5:6:5 colour widened to eight bits a channel, its top bits repeated below.
std::array<int, 3> Widen(int colour) {
    const int r = colour >> 11 & 31;
    const int g = colour >> 5 & 63;
    const int b = colour & 31;
    // Repeating the top bits lets the full range be reached: 31 becomes 248 | 7 = 255, where the
    // shift alone would stop at 248.
    return {r << 3 | r >> 2, g << 2 | g >> 4, b << 3 | b >> 2};
}

/// The four colours of a colour block. With the first end no greater than the second, the block has three and a clear
/// fourth, a mode that only blocks with alpha of their own never use.
std::array<std::array<std::uint8_t, 4>, 4> Palette(std::span<const std::byte, 8> block, bool ownAlpha) {
    const int first = Read16(block, 0);
    const int second = Read16(block, 2);
    const auto a = Widen(first);
    const auto b = Widen(second);
    std::array<std::array<std::uint8_t, 4>, 4> palette{};
    // The order of the two packed colours is itself the switch between the modes, so swapping them
    // changes more than the order of the shades. Equal ends give three colours.
    const bool four = ownAlpha || first > second;
    for (int c = 0; c < 3; ++c) {
        palette[0][c] = static_cast<std::uint8_t>(a[c]);
        palette[1][c] = static_cast<std::uint8_t>(b[c]);
        // Ends of 255 and 0 give 170 and 85 in a block of four, or 127 and then 0 in a block of
        // three.
        palette[2][c] = static_cast<std::uint8_t>(four ? (2 * a[c] + b[c]) / 3 : (a[c] + b[c]) / 2);
        palette[3][c] = static_cast<std::uint8_t>(four ? (a[c] + 2 * b[c]) / 3 : 0);
    }
    palette[0][3] = palette[1][3] = palette[2][3] = 255;
    palette[3][3] = four ? 255 : 0;
    return palette;
}

/// The eight alphas of an alpha block.
std::array<std::uint8_t, 8> Alphas(std::span<const std::byte, 8> block) {
    const int first = std::to_integer<int>(block[0]);
    const int second = std::to_integer<int>(block[1]);
    std::array<std::uint8_t, 8> alphas{static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(second)};
    // Here too the order of the ends picks the mode. Ends of 200 and 60 take seven steps and give
    // 180, 160, 140, 120, 100 and 80 between them. With five steps the loop fills only up to index
    // 5, which leaves the last two for fully clear and fully opaque.
    const int steps = first > second ? 7 : 5;
    for (int i = 1; i < steps; ++i) {
        alphas[i + 1] = static_cast<std::uint8_t>(((steps - i) * first + i * second) / steps);
    }
    if (steps == 5) {
        alphas[6] = 0;
        alphas[7] = 255;
    }
    return alphas;
}

} // namespace

bool PictureBlocks::IsOne(std::span<const std::byte> file) {
    // The length is tested first, so that the bytes read after it exist; Measure relies on this
    // for the size as well.
    return file.size() >= HeaderSize && std::memcmp(file.data(), Magic.data(), Magic.size()) == 0 &&
           std::to_integer<std::uint8_t>(file[4]) == Version;
}

Bitmap::Size PictureBlocks::Measure(std::span<const std::byte> file) {
    if (!IsOne(file)) {
        throw Exception("Not a picture of blocks of this version");
    }
    const Bitmap::Size size{Read16(file, 8), Read16(file, 10)};
    if (size.Width < 1 || size.Height < 1 || size.Width > Bitmap::MaxSide || size.Height > Bitmap::MaxSide) {
        throw Exception(
            fmt::format("A picture of {}x{} is beyond the limit of {}", size.Width, size.Height, Bitmap::MaxSide));
    }
    return size;
}

std::size_t PictureBlocks::LevelSize(int width, int height, BlockFormat format) {
    // Sides round up to whole blocks: 5x3 pixels take 2x1 blocks, 16 bytes when opaque and 32 with
    // alpha.
    return static_cast<std::size_t>((width + 3) / 4) * static_cast<std::size_t>((height + 3) / 4) * BlockSize(format);
}

Bitmap::Size PictureBlocks::SizeOf(int level) const {
    // A side stops at 1 while the other goes on halving: 20x5 is 5x1 at level 2 and 2x1 at level
    // 3.
    return {std::max(Width >> level, 1), std::max(Height >> level, 1)};
}

PictureBlocks PictureBlocks::Read(std::vector<std::byte> file) {
    const auto [width, height] = Measure(file);
    PictureBlocks picture{.Width = width,
                          .Height = height,
                          .Format = static_cast<BlockFormat>(file[5]),
                          .Levels = std::to_integer<int>(file[6])};
    // Must come before the sizes are added up, since BlockSize takes any format but Opaque for
    // sixteen bytes.
    if (picture.Format != BlockFormat::Opaque && picture.Format != BlockFormat::Alpha) {
        throw Exception(fmt::format("Blocks of an unknown format {}", static_cast<int>(picture.Format)));
    }
    // The levels down to 1x1: a longer side of 20 has bit width 5, for 20, 10, 5, 2 and 1.
    const int allLevels = std::bit_width(static_cast<unsigned>(std::max(width, height)));
    if (picture.Levels < 1 || picture.Levels > allLevels) {
        throw Exception(fmt::format("A picture of {}x{} cannot have {} levels", width, height, picture.Levels));
    }
    std::size_t size = 0;
    for (int level = 0; level < picture.Levels; ++level) {
        const auto [levelWidth, levelHeight] = picture.SizeOf(level);
        size += LevelSize(levelWidth, levelHeight, picture.Format);
    }
    // A longer file is refused as well as a shorter one. The subtraction below cannot wrap, as
    // Measure has already required a whole header.
    if (file.size() != HeaderSize + size) {
        throw Exception(
            fmt::format("The blocks take {} bytes where their header gives {}", file.size() - HeaderSize, size));
    }
    // In place: a level as large as the screen would otherwise be held twice for a moment.
    file.erase(file.begin(), file.begin() + HeaderSize);
    picture.Blocks = std::move(file);
    return picture;
}

std::vector<std::byte> PictureBlocks::Write() const {
    // Starts as zeros, which is what leaves byte 7 at zero. Each side must fit in two bytes: 300
    // is written as 44, then 1.
    std::vector<std::byte> file(HeaderSize);
    std::memcpy(file.data(), Magic.data(), Magic.size());
    file[4] = std::byte{Version};
    file[5] = static_cast<std::byte>(Format);
    file[6] = static_cast<std::byte>(Levels);
    file[8] = static_cast<std::byte>(Width & 255);
    file[9] = static_cast<std::byte>(Width >> 8);
    file[10] = static_cast<std::byte>(Height & 255);
    file[11] = static_cast<std::byte>(Height >> 8);
    file.insert(file.end(), Blocks.begin(), Blocks.end());
    return file;
}

std::span<const std::byte> PictureBlocks::Level(int level) const {
    // `level` must be below Levels. In an opaque 8x8 picture level 0 takes 32 bytes, so level 1
    // starts at 32 and level 2 at 40. The span points into Blocks and lasts only as long as they
    // stay unchanged.
    std::size_t offset = 0;
    for (int i = 0; i < level; ++i) {
        const auto [width, height] = SizeOf(i);
        offset += LevelSize(width, height, Format);
    }
    const auto [width, height] = SizeOf(level);
    return std::span(Blocks).subspan(offset, LevelSize(width, height, Format));
}

Bitmap PictureBlocks::Expand(int level) const {
    const auto [width, height] = SizeOf(level);
    Bitmap picture{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    const std::span<const std::byte> blocks = Level(level);
    const std::size_t blockSize = BlockSize(Format);
    const int across = (width + 3) / 4;
    for (std::size_t at = 0; at < blocks.size(); at += blockSize) {
        // Blocks run along a row first: at a width of 10 there are three across, so block 4 starts
        // at x = 4, y = 4.
        const int left = static_cast<int>(at / blockSize) % across * 4;
        const int bottom = static_cast<int>(at / blockSize) / across * 4;
        const bool ownAlpha = Format == BlockFormat::Alpha;
        const auto colour = blocks.subspan(at + (ownAlpha ? 8 : 0)).first<8>();
        const auto palette = Palette(colour, ownAlpha);
        // Two bits a pixel, the block's first pixel in the lowest.
        const std::uint32_t shades = static_cast<std::uint32_t>(Read16(colour, 4) | Read16(colour, 6) << 16);
        std::array<std::uint8_t, 8> alphas{};
        std::uint64_t alphaSteps = 0;
        if (ownAlpha) {
            alphas = Alphas(blocks.subspan(at).first<8>());
            // Goes from the last byte down, so that byte 2 ends up lowest. The six bytes hold
            // sixteen steps of three bits.
            for (int i = 7; i >= 2; --i) {
                alphaSteps = alphaSteps << 8 | std::to_integer<std::uint64_t>(blocks[at + i]);
            }
        }
        for (int i = 0; i < 16; ++i) {
            const int x = left + i % 4;
            const int y = bottom + i / 4;
            // A block at the edge may reach past the level: at a width of 10 the third one keeps
            // only its columns 8 and 9.
            if (x >= width || y >= height) {
                continue;
            }
            std::uint8_t* pixel = picture.Pixels.data() + (static_cast<std::size_t>(y) * width + x) * 4;
            std::memcpy(pixel, palette[shades >> (2 * i) & 3].data(), 4);
            if (ownAlpha) {
                // Replaces the 255 that the palette has just written. Pixel 5 takes bits 15 to 17.
                pixel[3] = alphas[alphaSteps >> (3 * i) & 7];
            }
        }
    }
    return picture;
}

} // namespace VORN
