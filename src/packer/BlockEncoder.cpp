/*
 * Packs pictures into the 4 by 4 pixel blocks that graphics devices read directly: 8 bytes of
 * colour in the BC1 layout, with 8 bytes of alpha before them when the picture isn't opaque.
 * EncodeBlocks walks the levels and the blocks and hands 16 RGBA pixels at a time to the block
 * encoders. A colour block is a search for two 5:6:5 ends: candidates come from the main axis,
 * from ClusterFit and from Refined, Shade measures each one as it would be drawn, and Put writes
 * the best. The helpers share the shade order 0 first end, 1 second end, 2 two thirds of the
 * first, 3 one third.
 */
#include "packer/BlockEncoder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace VORN {
namespace {

using Colour = std::array<float, 3>;

// Repeats the top bits in the free low ones, so that the full range is reached: in 5 bits, 31
// becomes 248 | 7 = 255 and 16 becomes 128 | 4 = 132. A plain shift would stop at 248. Holds for 4
// to 8 bits.
int Widen(int value, int bits) {
    return value << (8 - bits) | value >> (2 * bits - 8);
}

/// A colour's nearest in 5:6:5 bits.
int Narrow(const Colour& colour) {
    // Scales to the channel's range and rounds: 132 in 5 bits is 132 * 31 / 255 = 16.05, so 16,
    // which Widen turns back into 132.
    const auto channel = [&](int c, int bits) {
        const int top = (1 << bits) - 1;
        return std::clamp(static_cast<int>(std::lround(colour[c] * top / 255.0F)), 0, top);
    };
    return channel(0, 5) << 11 | channel(1, 6) << 5 | channel(2, 5);
}

/// The four colours that a device draws from two ends in the mode of four colours.
std::array<std::array<int, 3>, 4> Palette(int first, int second) {
    const std::array<int, 3> a{Widen(first >> 11, 5), Widen(first >> 5 & 63, 6), Widen(first & 31, 5)};
    const std::array<int, 3> b{Widen(second >> 11, 5), Widen(second >> 5 & 63, 6), Widen(second & 31, 5)};
    std::array<std::array<int, 3>, 4> palette{a, b};
    for (int c = 0; c < 3; ++c) {
        // Whole-number division drops the remainder: ends of 255 and 0 give 170 and 85. Shade and
        // SingleColourEnds must use the same formula, or the errors they compare would be for
        // other colours.
        palette[2][c] = (2 * a[c] + b[c]) / 3;
        palette[3][c] = (a[c] + 2 * b[c]) / 3;
    }
    return palette;
}

// A candidate for a block: its packed ends, a shade for each pixel and the sum of squared
// differences. The untouched error is the largest long, so any measured fit beats it.
struct Fit {
    int first = 0;
    int second = 0;
    std::array<int, 16> shades{};
    long error = std::numeric_limits<long>::max();
};

// Treats the ends as four colours in whichever order they come; Put sorts them later. The error is
// measured after narrowing and widening, so fits from different sources can be compared. At most
// it is 16 * 3 * 255 * 255 = 3121200, which fits a 32-bit long.
Fit Shade(std::span<const Colour, 16> pixels, int first, int second) {
    Fit fit{first, second};
    fit.error = 0;
    const auto palette = Palette(first, second);
    for (std::size_t i = 0; i < 16; ++i) {
        long best = std::numeric_limits<long>::max();
        for (int shade = 0; shade < 4; ++shade) {
            long error = 0;
            for (int c = 0; c < 3; ++c) {
                const long d = std::lround(pixels[i][c]) - palette[shade][c];
                error += d * d;
            }
            // A tie keeps the lower shade, so with equal ends, where the four colours are the
            // same, every pixel gets shade 0.
            if (error < best) {
                best = error;
                fit.shades[i] = shade;
            }
        }
        fit.error += best;
    }
    return fit;
}

/// The ends that fit the pixels best by least squares, with the shades that they were given.
std::pair<Colour, Colour> Refined(std::span<const Colour, 16> pixels, const Fit& fit) {
    // Must follow the palette's order. The second end's weight is what is left up to 1.
    constexpr std::array<float, 4> Weights{1, 0, 2.0F / 3, 1.0F / 3}; // of the first end, by shade
    float aa = 0, ab = 0, bb = 0;
    Colour ax{}, bx{};
    for (std::size_t i = 0; i < 16; ++i) {
        const float a = Weights[fit.shades[i]];
        const float b = 1 - a;
        // These sums are the normal equations: aa * first + ab * second = ax and ab * first + bb *
        // second = bx, separately for each channel. The determinant below solves them.
        aa += a * a;
        ab += a * b;
        bb += b * b;
        for (int c = 0; c < 3; ++c) {
            ax[c] += a * pixels[i][c];
            bx[c] += b * pixels[i][c];
        }
    }
    const float determinant = aa * bb - ab * ab;
    // When all pixels have one shade, the two ends can't be told apart: with shade 0 throughout,
    // aa is 16 while ab and bb are 0. The black ends returned then are measured by the caller like
    // others and are kept only if they lower the error.
    if (std::abs(determinant) < 1e-6F) {
        return {};
    }
    Colour first{}, second{};
    for (int c = 0; c < 3; ++c) {
        // The solution can lie outside the range of a colour, for instance when no pixel uses an
        // end itself.
        first[c] = std::clamp((ax[c] * bb - bx[c] * ab) / determinant, 0.0F, 255.0F);
        second[c] = std::clamp((bx[c] * aa - ax[c] * ab) / determinant, 0.0F, 255.0F);
    }
    return {first, second};
}

/// The ends that fit best by least squares over every way of giving the pixels, in their order along the main axis, the
/// four shades in turn; its error is that of the ends before they are narrowed to 5:6:5 bits.
std::pair<Colour, Colour> ClusterFit(std::span<const Colour, 16> pixels, const Colour& mean, const Colour& axis) {
    std::array<std::size_t, 16> order{};
    std::array<float, 16> along{};
    for (std::size_t i = 0; i < 16; ++i) {
        order[i] = i;
        along[i] = (pixels[i][0] - mean[0]) * axis[0] + (pixels[i][1] - mean[1]) * axis[1] +
                   (pixels[i][2] - mean[2]) * axis[2];
    }
    // Runs from the far end of the axis downwards, so the first end belongs to the high side, as
    // in the caller's first candidate.
    std::ranges::sort(order, [&](std::size_t a, std::size_t b) { return along[a] > along[b]; });
    // Sums of the pixels before each place in that order.
    std::array<Colour, 17> sums{};
    // A run of pixels from i to j then sums to sums[j] - sums[i], which spares the triple loop
    // below a pass over the pixels for each split.
    for (std::size_t i = 0; i < 16; ++i) {
        for (int c = 0; c < 3; ++c) {
            sums[i + 1][c] = sums[i][c] + pixels[order[i]][c];
        }
    }
    float best = std::numeric_limits<float>::max();
    std::pair<Colour, Colour> ends;
    // The first `i` take the first end, up to `j` two thirds of it, up to `k` a third, the rest the second end.
    for (int i = 0; i <= 16; ++i) {
        for (int j = i; j <= 16; ++j) {
            for (int k = j; k <= 16; ++k) {
                const float n0 = static_cast<float>(i), n2 = static_cast<float>(j - i), n3 = static_cast<float>(k - j),
                            n1 = static_cast<float>(16 - k);
                // The same sums as in Refined, but from the counts alone. Four pixels in each run
                // give aa = bb = 4 + 16/9 + 4/9 = 6.22, ab = 16/9 = 1.78 and a determinant of
                // 35.56.
                const float aa = n0 + n2 * 4 / 9 + n3 / 9;
                const float bb = n1 + n2 / 9 + n3 * 4 / 9;
                const float ab = (n2 + n3) * 2 / 9;
                const float determinant = aa * bb - ab * ab;
                // Zero when one run holds all the pixels; such a split has no single solution.
                if (determinant < 1e-6F) {
                    continue;
                }
                Colour ax{}, bx{}, first{}, second{};
                float error = 0;
                for (int c = 0; c < 3; ++c) {
                    const float s0 = sums[i][c], s2 = sums[j][c] - sums[i][c], s3 = sums[k][c] - sums[j][c],
                                s1 = sums[16][c] - sums[k][c];
                    ax[c] = s0 + s2 * 2 / 3 + s3 / 3;
                    bx[c] = s1 + s2 / 3 + s3 * 2 / 3;
                    first[c] = (ax[c] * bb - bx[c] * ab) / determinant;
                    second[c] = (bx[c] * aa - ax[c] * ab) / determinant;
                    // What the fit takes away from the pixels' own sum of squares.
                    error -= first[c] * ax[c] + second[c] * bx[c];
                }
                // The errors are negative, because the pixels' own sum of squares is the same for
                // every split and is left out. The lowest still marks the best split, but the
                // number can't be compared with Fit's error.
                if (error < best) {
                    best = error;
                    ends = {first, second};
                }
            }
        }
    }
    // Clamped only after the search, so the splits are compared by their true solutions.
    for (Colour* end : {&ends.first, &ends.second}) {
        for (float& channel : *end) {
            channel = std::clamp(channel, 0.0F, 255.0F);
        }
    }
    return ends;
}

/// For each value of a channel, the ends of `bits` bits whose shade a third of the way gives it most nearly.
template <int Bits>
const std::array<std::array<int, 2>, 256>& SingleColourEnds() {
    // Built once for each bit count, on first use, by trying all pairs: 1024 for each value in 5
    // bits and 4096 in 6.
    static const auto ends = [] {
        std::array<std::array<int, 2>, 256> table{};
        for (int value = 0; value < 256; ++value) {
            // Above the largest possible error of 255, so the first pair is always stored.
            int best = 256;
            for (int a = 0; a < 1 << Bits; ++a) {
                for (int b = 0; b < 1 << Bits; ++b) {
                    // Mixing reaches values that no single end has. In 5 bits the value 2 gets
                    // ends 0 and 1, which widen to 0 and 8: (2 * 0 + 8) / 3 = 2.
                    const int error = std::abs((2 * Widen(a, Bits) + Widen(b, Bits)) / 3 - value);
                    if (error < best) {
                        best = error;
                        table[value] = {a, b};
                    }
                }
            }
        }
        return table;
    }();
    return ends;
}

void Put(std::span<std::byte, 8> block, int first, int second, std::span<const int, 16> shades) {
    // The first end above the second is what tells the mode of four colours; equal ends draw the first alone.
    std::uint32_t bits = 0;
    // Goes from the last pixel to the first, so that pixel 0 ends in the lowest two bits.
    for (int i = 15; i >= 0; --i) {
        int shade = shades[i];
        if (first < second) {
            // Swapping the ends mirrors the palette: shades 0 and 1 trade places, and so do 2 and
            // 3. Flipping the lowest bit does both, and has to go with the swap below.
            shade ^= 1;
        } else if (first == second) {
            // Equal ends select the mode of three colours, in which shade 3 is black instead of a
            // mix.
            shade = 0;
        }
        bits = bits << 2 | static_cast<std::uint32_t>(shade);
    }
    if (first < second) {
        std::swap(first, second);
    }
    const std::array<std::uint32_t, 4> words{static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(second),
                                             bits & 0xFFFF, bits >> 16};
    // Each 16-bit word is written low byte first by hand, so the result doesn't depend on the
    // machine's byte order.
    for (std::size_t i = 0; i < 4; ++i) {
        block[2 * i] = static_cast<std::byte>(words[i] & 255);
        block[2 * i + 1] = static_cast<std::byte>(words[i] >> 8);
    }
}

} // namespace

// Takes RGBA pixels row by row and ignores their alpha.
void EncodeColourBlock(std::span<const std::uint8_t, 64> pixels, std::span<std::byte, 8> block) {
    std::array<Colour, 16> colours{};
    Colour mean{};
    for (std::size_t i = 0; i < 16; ++i) {
        for (std::size_t c = 0; c < 3; ++c) {
            colours[i][c] = pixels[i * 4 + c];
            mean[c] += colours[i][c] / 16;
        }
    }
    // One colour has no axis to search along, and the tables come closer to it than narrowing the
    // colour itself would. The floats come straight from bytes, so comparing them exactly is
    // sound.
    if (std::ranges::all_of(colours, [&](const Colour& colour) { return colour == colours[0]; })) {
        const auto& r = SingleColourEnds<5>()[pixels[0]];
        const auto& g = SingleColourEnds<6>()[pixels[1]];
        const auto& b = SingleColourEnds<5>()[pixels[2]];
        std::array<int, 16> shades{};
        // The tables were made for the mix of two thirds and one third, which is shade 2. The
        // channels choose their ends separately, so the first packed end may be the smaller; Put
        // sorts that out.
        shades.fill(2);
        return Put(block, r[0] << 11 | g[0] << 5 | b[0], r[1] << 11 | g[1] << 5 | b[1], shades);
    }

    // The main axis of the colours, by a few rounds of the power method on their covariance.
    std::array<std::array<float, 3>, 3> covariance{};
    for (const Colour& colour : colours) {
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                // Not divided by the number of pixels, since only the direction is used.
                covariance[i][j] += (colour[i] - mean[i]) * (colour[j] - mean[j]);
            }
        }
    }
    Colour axis{1, 1, 1};
    for (int round = 0; round < 8; ++round) {
        Colour next{};
        for (int i = 0; i < 3; ++i) {
            next[i] = covariance[i][0] * axis[0] + covariance[i][1] * axis[1] + covariance[i][2] * axis[2];
        }
        const float length = std::hypot(next[0], next[1], next[2]);
        // Keeps the axis found so far rather than dividing by a length close to zero.
        if (length < 1e-6F) {
            break;
        }
        axis = {next[0] / length, next[1] / length, next[2] / length};
    }
    // The outermost pixels along the axis give the simplest pair of ends, which the later
    // candidates have to beat.
    float low = std::numeric_limits<float>::max();
    float high = std::numeric_limits<float>::lowest();
    for (const Colour& colour : colours) {
        const float along =
            (colour[0] - mean[0]) * axis[0] + (colour[1] - mean[1]) * axis[1] + (colour[2] - mean[2]) * axis[2];
        low = std::min(low, along);
        high = std::max(high, along);
    }
    const auto at = [&](float along) {
        return Colour{std::clamp(mean[0] + along * axis[0], 0.0F, 255.0F),
                      std::clamp(mean[1] + along * axis[1], 0.0F, 255.0F),
                      std::clamp(mean[2] + along * axis[2], 0.0F, 255.0F)};
    };

    Fit best = Shade(colours, Narrow(at(high)), Narrow(at(low)));
    if (const auto [first, second] = ClusterFit(colours, mean, axis); true) {
        // ClusterFit judges its ends before they are narrowed, so they can turn out worse than the
        // simple pair; only the error from Shade decides.
        if (Fit fitted = Shade(colours, Narrow(first), Narrow(second)); fitted.error < best.error) {
            best = fitted;
        }
    }
    // New ends can change which shades fit, and new shades the best ends, so the two steps
    // alternate. A round is kept only if it lowers the error, and a perfect fit needs none.
    for (int round = 0; round < 3 && best.error > 0; ++round) {
        const auto [first, second] = Refined(colours, best);
        const Fit refined = Shade(colours, Narrow(first), Narrow(second));
        if (refined.error >= best.error) {
            break;
        }
        best = refined;
    }
    Put(block, best.first, best.second, best.shades);
}

// Reads only the fourth byte of each pixel, and takes the lowest and highest alpha as the ends, so
// no pixel lies outside them.
void EncodeAlphaBlock(std::span<const std::uint8_t, 64> pixels, std::span<std::byte, 8> block) {
    int low = 255;
    int high = 0;
    for (std::size_t i = 0; i < 16; ++i) {
        low = std::min<int>(low, pixels[i * 4 + 3]);
        high = std::max<int>(high, pixels[i * 4 + 3]);
    }
    // The first end above the second gives eight steps between them; equal ends give the first alone.
    std::array<int, 8> alphas{high, low};
    // Steps 2 to 7 go evenly from high to low: ends of 210 and 140 give 200, 190, 180, 170, 160
    // and 150.
    for (int i = 1; i < 7; ++i) {
        alphas[i + 1] = ((7 - i) * high + i * low) / 7;
    }
    std::uint64_t bits = 0;
    for (int i = 15; i >= 0; --i) {
        const int alpha = pixels[i * 4 + 3];
        int step = 0;
        // With equal ends the format gives some steps fixed values instead of mixes, so only step
        // 0 is allowed. On a tie the lower step stays.
        for (int candidate = 1; candidate < (high > low ? 8 : 1); ++candidate) {
            if (std::abs(alphas[candidate] - alpha) < std::abs(alphas[step] - alpha)) {
                step = candidate;
            }
        }
        // Sixteen steps of 3 bits make 48 bits, with pixel 0 lowest; they fill the six bytes after
        // the ends.
        bits = bits << 3 | static_cast<std::uint64_t>(step);
    }
    block[0] = static_cast<std::byte>(high);
    block[1] = static_cast<std::byte>(low);
    for (std::size_t i = 2; i < 8; ++i, bits >>= 8) {
        block[i] = static_cast<std::byte>(bits & 255);
    }
}

// Takes the picture by value because each level overwrites it with its half.
PictureBlocks EncodeBlocks(Bitmap picture, bool mipmaps) {
    bool opaque = true;
    // One alpha below 255 gives the whole picture the format with alpha. This is settled before
    // the loop because all levels share one format.
    for (std::size_t i = 3; i < picture.Pixels.size(); i += 4) {
        opaque = opaque && picture.Pixels[i] == 255;
    }
    PictureBlocks blocks{.Width = picture.Width,
                         .Height = picture.Height,
                         .Format = opaque ? BlockFormat::Opaque : BlockFormat::Alpha,
                         .Levels = 0};
    const std::size_t blockSize = PictureBlocks::BlockSize(blocks.Format);
    for (;;) {
        picture.BleedEdges();
        const std::size_t start = blocks.Blocks.size();
        blocks.Blocks.resize(start + PictureBlocks::LevelSize(picture.Width, picture.Height, blocks.Format));
        // Taken after the resize, which may move the storage; a pointer from an earlier level
        // would no longer be valid.
        std::byte* out = blocks.Blocks.data() + start;
        for (int bottom = 0; bottom < picture.Height; bottom += 4) {
            for (int left = 0; left < picture.Width; left += 4, out += blockSize) {
                // A block that reaches past the picture's edge repeats the edge's pixels.
                std::array<std::uint8_t, 64> pixels{};
                for (int i = 0; i < 16; ++i) {
                    // In a picture 10 pixels wide, the third block starts at 8 and reads columns
                    // 8, 9, 9, 9. Levels smaller than 4 by 4 fill their block in the same way.
                    const auto pixel = picture.At(std::min(left + i % 4, picture.Width - 1),
                                                  std::min(bottom + i / 4, picture.Height - 1));
                    std::ranges::copy(pixel, pixels.begin() + i * 4);
                }
                if (opaque) {
                    EncodeColourBlock(pixels, std::span<std::byte, 8>(out, 8));
                } else {
                    // Alpha takes the first 8 bytes and colour the next 8, so BlockSize has to
                    // give 16 here and 8 for an opaque picture, or the blocks would overlap or
                    // leave gaps.
                    EncodeAlphaBlock(pixels, std::span<std::byte, 8>(out, 8));
                    EncodeColourBlock(pixels, std::span<std::byte, 8>(out + 8, 8));
                }
            }
        }
        ++blocks.Levels;
        // The level of 1 by 1 is still written before the loop ends. With mipmaps this is the only
        // way out, so Halved has to bring both sides down to 1.
        if (!mipmaps || (picture.Width == 1 && picture.Height == 1)) {
            return blocks;
        }
        picture = picture.Halved();
    }
}

} // namespace VORN
