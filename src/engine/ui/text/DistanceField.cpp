/*
 * Turns glyph coverage into a signed distance field of half the resolution. MakeDistanceField
 * seeds two grids at the coverage's resolution, one with squared distances to ink and one to
 * paper, and runs both through DistanceTransform. The difference of their roots, averaged over two
 * by two pixels, becomes a texel.
 */
#include "engine/ui/text/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace VORN {
namespace {

// It has to be finite: with infinity, Crossing would subtract one infinity from another and yield
// NaN.
constexpr float Far = 1e6f;

/// The linear-time squared distance transform of Felzenszwalb and Huttenlocher.
class DistanceTransform {
public:
    DistanceTransform(int width, int height)
        : _width(width), _height(height), _values(std::max(width, height)), _starts(_values.size() + 1),
          _roots(_values.size()) {}

    // A squared distance is dx * dx + dy * dy, so the columns can be solved first and the rows
    // then build on their results.
    void Apply(std::vector<float>& grid) {
        for (int x = 0; x < _width; ++x)
            ApplyToLine(&grid[x], _width, _height);
        for (int y = 0; y < _height; ++y)
            ApplyToLine(&grid[y * _width], 1, _width);
    }

private:
    /// Every cell roots a parabola; the result is their lower envelope.
    void ApplyToLine(float* line, int stride, int length) {
        for (int i = 0; i < length; ++i)
            _values[i] = line[i * stride];

        _roots[0] = 0;
        _starts[0] = -INFINITY;
        _starts[1] = INFINITY;
        for (int i = 1, last = 0; i < length; ++i) {
            float crossing = Crossing(_roots[last], i);
            // A parabola overtaken before its own stretch begins is hidden and dropped: for the
            // values 0, 9, 0 cell 1 goes, and cells 0 and 2 cross at 1. The first start, minus
            // infinity, ends the loop.
            while (crossing <= _starts[last])
                crossing = Crossing(_roots[--last], i);
            _roots[++last] = i;
            _starts[last] = crossing;
            // This infinite end stops the search in the second pass at the last root.
            _starts[last + 1] = INFINITY;
        }
        for (int i = 0, current = 0; i < length; ++i) {
            while (_starts[current + 1] < static_cast<float>(i))
                ++current;
            const int root = _roots[current];
            line[i * stride] = _values[root] + static_cast<float>((i - root) * (i - root));
        }
    }

    float Crossing(int a, int b) const {
        return (_values[b] - _values[a] + static_cast<float>(b * b - a * a)) / static_cast<float>(2 * (b - a));
    }

    int _width;
    int _height;
    std::vector<float> _values;
    std::vector<float> _starts;
    std::vector<int> _roots;
};

} // namespace

GlyphBitmap MakeDistanceField(const GlyphBitmap& coverage, int spread) {
    // The margins are chosen so that the pen lies on a texel corner of the result.
    const int left = 2 * spread + (coverage.Left & 1);
    const int top = 2 * spread + (coverage.Top & 1);
    // Left - left and Top + top are even, so halving them is exact: spread 8, Left 3 and Width 10
    // give a margin of 17, a field 22 wide and a Left of -7.
    GlyphBitmap field{(left + coverage.Width + 1) / 2 + spread,
                      (top + coverage.Height + 1) / 2 + spread,
                      (coverage.Left - left) / 2,
                      (coverage.Top + top) / 2,
                      {}};
    const int width = 2 * field.Width;
    const int height = 2 * field.Height;

    // A partly covered pixel tells how far the outline is from its centre.
    std::vector<float> toInk(width * height, Far);
    std::vector<float> toPaper(width * height, 0.0f);
    for (int y = 0; y < coverage.Height; ++y) {
        for (int x = 0; x < coverage.Width; ++x) {
            const uint8_t covered = coverage.Pixels[y * coverage.Width + x];
            if (covered == 0)
                continue;
            // Coverage 204 gives 0.3: the centre is ink, 0.3 pixels from paper. Full coverage
            // tells no distance, so toPaper gets Far for the transform to lower.
            const float depth = static_cast<float>(covered) / 255 - 0.5f;
            const int cell = (y + top) * width + x + left;
            toInk[cell] = depth < 0 ? depth * depth : 0;
            toPaper[cell] = covered == 255 ? Far : depth > 0 ? depth * depth : 0;
        }
    }
    DistanceTransform transform(width, height);
    transform.Apply(toInk);
    transform.Apply(toPaper);

    // The spread has to be above zero. At 8 a pixel counts 1/32, so an average of 8 pixels inside
    // gives 0.75, stored as 191.
    const float perPixel = 0.5f / static_cast<float>(2 * spread);
    field.Pixels.reserve(field.Width * field.Height);
    for (int y = 0; y < height; y += 2) {
        for (int x = 0; x < width; x += 2) {
            float sum = 0;
            for (const int corner : {0, 1, width, width + 1})
                sum += std::sqrt(toPaper[y * width + x + corner]) - std::sqrt(toInk[y * width + x + corner]);
            const float value = std::clamp(0.5f + sum / 4 * perPixel, 0.0f, 1.0f);
            field.Pixels.push_back(static_cast<uint8_t>(value * 255 + 0.5f));
        }
    }
    return field;
}

} // namespace VORN
