#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace VORN {

/// Pixels in memory: four bytes each (red, green, blue, straight alpha), the bottom row first.
struct Bitmap {
    /// Larger files are refused before any memory is set aside for them.
    static constexpr int MaxSide = 4096;

    struct Size {
        int Width = 0;
        int Height = 0;
    };

    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;

    /// Reads only the header of a PNG or JPEG file, or of a picture of blocks (PictureBlocks). Throws when it is none
    /// of them, or larger than MaxSide.
    static Size Measure(std::span<const std::byte> file);
    /// Throws as Measure does, and when the file is damaged. Of a picture of blocks, its largest level.
    static Bitmap Decode(std::span<const std::byte> file);

    /// Gives clear pixels the colour of a visible neighbour, so that filtering draws no dark fringe round a shape.
    void BleedEdges();
    /// The next smaller mipmap level.
    Bitmap Halved() const;

    std::vector<std::byte> EncodePng() const;
    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& path) const;

    std::span<const std::uint8_t, 4> At(int x, int y) const {
        return std::span(Pixels).subspan(static_cast<std::size_t>(y * Width + x) * 4).first<4>();
    }
};

} // namespace VORN
