/*
 * Converts between image files and pixels in memory, and prepares the pixels for filtering and
 * smaller mipmap levels. Decode has Measure check the format and size before the decoder allocates
 * anything, then turns the rows over; encoding turns them back. SavePng only writes out what
 * EncodePng returns. Failures are reported by exceptions.
 */
#include "engine/render/Bitmap.h"

#include "core/Exception.h"
#include "engine/render/PictureBlocks.h"

#include <fmt/format.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <memory>

namespace VORN {
namespace {

const stbi_uc* Bytes(std::span<const std::byte> file) {
    return reinterpret_cast<const stbi_uc*>(file.data());
}

/// The decoder knows many formats; only the two that the game meets are let through to it.
bool IsPngOrJpeg(std::span<const std::byte> file) {
    // Eight bytes are read below, and the decoder takes the length as an int.
    if (file.size() < 8 || file.size() > INT_MAX) {
        return false;
    }
    const std::string_view start(reinterpret_cast<const char*>(file.data()), 8);
    return start.starts_with("\x89PNG") || start.starts_with("\xFF\xD8\xFF");
}

/// Files store the top row first.
std::vector<std::uint8_t> Flipped(const std::uint8_t* pixels, int width, int height) {
    // Widened before multiplying, so the byte offsets are not worked out in int.
    const auto stride = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> flipped(stride * height);
    for (int row = 0; row < height; ++row) {
        // Of three rows, 0 goes to 2, 1 stays and 2 goes to 0. Doing it twice restores the order,
        // so one function serves both reading and writing.
        std::copy_n(pixels + stride * row, stride, flipped.data() + stride * (height - 1 - row));
    }
    return flipped;
}

} // namespace

Bitmap::Size Bitmap::Measure(std::span<const std::byte> file) {
    if (PictureBlocks::IsOne(file)) {
        return PictureBlocks::Measure(file);
    }
    Size size;
    // The signature comes first, so the decoder never parses another format. Its call also fills
    // in the size that is checked next.
    if (!IsPngOrJpeg(file) ||
        !stbi_info_from_memory(Bytes(file), static_cast<int>(file.size()), &size.Width, &size.Height, nullptr)) {
        throw Exception("Not a readable PNG or JPEG image");
    }
    if (size.Width < 1 || size.Height < 1 || size.Width > MaxSide || size.Height > MaxSide) {
        throw Exception(fmt::format("An image of {}x{} is beyond the limit of {}", size.Width, size.Height, MaxSide));
    }
    return size;
}

Bitmap Bitmap::Decode(std::span<const std::byte> file) {
    if (PictureBlocks::IsOne(file)) {
        return PictureBlocks::Read({file.begin(), file.end()}).Expand(0);
    }
    auto [width, height] = Measure(file);
    // The 4 asks for four channels whatever the file holds; an image without alpha comes out
    // opaque. The pointer frees the decoder's memory even if the copy below throws.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(Bytes(file), static_cast<int>(file.size()), &width, &height, nullptr, 4),
        &stbi_image_free);
    if (!decoded) {
        throw Exception("The image is damaged");
    }
    return {width, height, Flipped(decoded.get(), width, height)};
}

// Works in place: alpha stays zero, so a pixel filled here is never a source for the next, and the
// colour spreads by one pixel only. The first visible neighbour wins, in the order left, right,
// below, above.
void Bitmap::BleedEdges() {
    constexpr std::pair<int, int> Neighbours[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    std::uint8_t* pixel = Pixels.data();
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x, pixel += 4) {
            if (pixel[3] != 0) {
                continue;
            }
            for (const auto& [dx, dy] : Neighbours) {
                const std::ptrdiff_t offset = (dy * Width + dx) * 4;
                // The bounds must be tested before the offset is used, as it may point outside the
                // pixels or into another row.
                if (x + dx >= 0 && x + dx < Width && y + dy >= 0 && y + dy < Height && pixel[offset + 3] != 0) {
                    std::copy_n(pixel + offset, 3, pixel);
                    break;
                }
            }
        }
    }
}

// Averages blocks of two by two. An odd last column or row is dropped, and a side of 1 stays 1:
// 5x1 becomes 2x1.
Bitmap Bitmap::Halved() const {
    Bitmap half{std::max(Width / 2, 1), std::max(Height / 2, 1), {}};
    half.Pixels.resize(static_cast<std::size_t>(half.Width) * half.Height * 4);
    // On a side of 1 the step is zero, so the same pixel is read twice instead of one past the
    // edge.
    const int right = Width > 1 ? 4 : 0;
    const int above = Height > 1 ? Width * 4 : 0;
    std::uint8_t* out = half.Pixels.data();
    for (int y = 0; y < half.Height; ++y) {
        const std::uint8_t* in = At(0, y * 2).data();
        for (int x = 0; x < half.Width; ++x, in += right * 2, out += 4) {
            // Weighted by alpha: what cannot be seen must not darken what can.
            int sum[3] = {};
            int weights = 0;
            for (const std::uint8_t* source : {in, in + right, in + above, in + above + right}) {
                // The extra 1 keeps the sum above zero, so four clear pixels still get their plain
                // average colour.
                const int weight = source[3] + 1;
                weights += weight;
                for (int channel = 0; channel < 3; ++channel) {
                    sum[channel] += source[channel] * weight;
                }
            }
            for (int channel = 0; channel < 3; ++channel) {
                // Adding half the divisor rounds to the nearest value.
                out[channel] = static_cast<std::uint8_t>((sum[channel] + weights / 2) / weights);
            }
            // The weights exceed the alphas by 4 in total, so taking off 2 leaves the 2 that
            // rounds the quarter. Alphas of 255, 0, 0 and 0 weigh 259, which gives 64.
            out[3] = static_cast<std::uint8_t>((weights - 2) / 4);
        }
    }
    return half;
}

std::vector<std::byte> Bitmap::EncodePng() const {
    std::vector<std::byte> file;
    const auto append = [](void* context, void* data, int size) {
        auto& out = *static_cast<std::vector<std::byte>*>(context);
        out.insert(out.end(), static_cast<std::byte*>(data), static_cast<std::byte*>(data) + size);
    };
    // The flipped copy is a temporary that lives until the whole expression ends, so it outlasts
    // the call that reads it. The last 0 means rows without padding.
    if (Pixels.empty() ||
        !stbi_write_png_to_func(append, &file, Width, Height, 4, Flipped(Pixels.data(), Width, Height).data(), 0)) {
        throw Exception("The image cannot be encoded");
    }
    return file;
}

void Bitmap::SavePng(const std::filesystem::path& path) const {
    // Encoded before the file is opened, so a failure here leaves an existing file untouched.
    const auto file = EncodePng();
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    // Closing flushes what is still buffered, so the check after it also catches a late write
    // error.
    out.close();
    if (!out) {
        throw Exception(fmt::format("Cannot write {}", path.string()));
    }
}

} // namespace VORN
