/*
 * Builds a mesh from up to three segments along x and three along y, of which the fill keeps a
 * part. PopulateMesh lays out the edges of both axes as Segments, shifts one edge on the filled
 * axis to where the fill ends, and adds a quad for each remaining pair of segments. A sprite
 * without a border needs only one quad. A fill method along neither axis draws the whole picture
 * once the fill exceeds the least amount.
 */
#include "ui/images/FilledSlicedImage.h"

#include "core/Reflect.h"

#include <array>

namespace VORN::Tarnox {

namespace {

/// Along one axis: the four edges of the three segments (start border, middle, end border), and their texture
/// coordinates.
struct Segments {
    std::array<float, 4> Position;
    std::array<float, 4> Uv;

    /// Moves edge `index` to `position`, inside `segment`, and its texture coordinate with it.
    void Move(int index, int segment, float position) {
        // Measured on the old edges, before one is overwritten. An empty segment has no share to
        // compute, so 0 avoids a division by zero.
        const float width = Position[segment + 1] - Position[segment];
        const float t = width > 0 ? (position - Position[segment]) / width : 0;
        Uv[index] = std::lerp(Uv[segment], Uv[segment + 1], t);
        Position[index] = position;
    }
};

void AddQuad(UIMesh& mesh, Color32 color, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax) {
    mesh.AddVertex(min, color, uvMin);
    mesh.AddVertex({min.x, max.y}, color, {uvMin.x, uvMax.y});
    mesh.AddVertex(max, color, uvMax);
    mesh.AddVertex({max.x, min.y}, color, {uvMax.x, uvMin.y});
    mesh.CloseQuad();
}

} // namespace

void FilledSlicedImage::PopulateMesh(UIMesh& mesh) {
    const Shared<Sprite>& sprite = GetSprite();
    if (!sprite)
        return Image::PopulateMesh(mesh);
    constexpr float LeastFill = 0.001f;
    const float fill = FillAmount();
    if (fill <= LeastFill)
        return;

    // The image's type, fill centre and aspect play no part: a sprite with a border is always sliced.
    const Rect area = GetRectTransform().GetRect();
    const Color32 color = GetColor();
    const Rect outer = sprite->Uv();
    const bool alongAxis = GetFillMethod() == FillMethod::Horizontal || GetFillMethod() == FillMethod::Vertical;
    const int axis = static_cast<int>(GetFillMethod() == FillMethod::Vertical ? FilledSlicedMethod::Vertical
                                                                              : FilledSlicedMethod::Horizontal);
    // Origin 0 fills from the low end of the axis, any other from the high end.
    const bool fromStart = FillOrigin() == 0;

    // Position and texture are cut by the same share, so the picture is cropped, not squeezed: a
    // width of 200 at fill 0.25 ends at 50, a quarter into the texture.
    if (!sprite->HasBorder()) {
        Vec2 min = area.Min(), max = area.Max(), uvMin = outer.Min(), uvMax = outer.Max();
        if (alongAxis) {
            if (fromStart) {
                max[axis] = min[axis] + (max[axis] - min[axis]) * fill;
                uvMax[axis] = uvMin[axis] + (uvMax[axis] - uvMin[axis]) * fill;
            } else {
                min[axis] = max[axis] - (max[axis] - min[axis]) * fill;
                uvMin[axis] = uvMax[axis] - (uvMax[axis] - uvMin[axis]) * fill;
            }
        }
        return AddQuad(mesh, color, min, max, uvMin, uvMax);
    }

    const Vec2 size = area.Size();
    // At least one pixel, as the borders are divided by this size.
    const Vec2 pixels = glm::max(sprite->Region.Size(), Vec2(1));
    const Vec2 lowPixels(sprite->Border.x, sprite->Border.y), highPixels(sprite->Border.z, sprite->Border.w);
    // The inner texture edges come from the border's share of the region: 16 of 64 pixels is a
    // quarter of the texture range.
    const Vec2 innerMin = outer.Min() + outer.Size() * (lowPixels / pixels);
    const Vec2 innerMax = outer.Max() - outer.Size() * (highPixels / pixels);
    Vec2 low = lowPixels / PixelsPerUnit(), high = highPixels / PixelsPerUnit();
    std::array<Segments, 2> axes;
    for (int k = 0; k < 2; ++k) {
        // Borders that do not fit shrink together.
        if (const float sum = low[k] + high[k]; sum > size[k] && sum != 0) {
            // Borders of 30 and 10 on a size of 20 become 15 and 5, which leaves an empty middle.
            low[k] *= size[k] / sum;
            high[k] *= size[k] / sum;
        }
        axes[k] = {.Position = {0, low[k], size[k] - high[k], size[k]},
                   .Uv = {outer.Min()[k], innerMin[k], innerMax[k], outer.Max()[k]}};
    }

    int first = 0, last = 2;
    if (alongAxis) {
        Segments& along = axes[axis];
        const float total = size[axis], filled = total * fill, start = low[axis], end = high[axis];
        // For a size of 100 with borders of 20, a fill of 0.3 from the start moves edge 2 from 80
        // to 30 and drops the end segment. A fill of 0.1 from the end moves edge 2 to 90 and keeps
        // only the end segment.
        if (fromStart) {
            if (filled < start)
                along.Move(1, 0, filled), last = 0;
            else if (filled < total - end)
                along.Move(2, 1, filled), last = 1;
            else
                along.Move(3, 2, filled);
        } else {
            if (filled < end)
                along.Move(2, 2, total - filled), first = 2;
            else if (filled < total - start)
                along.Move(1, 1, total - filled), first = 1;
            else
                along.Move(0, 0, total - filled);
        }
    }

    const Segments& xs = axes[0];
    const Segments& ys = axes[1];
    const bool cutX = alongAxis && axis == 0, cutY = alongAxis && axis == 1;
    for (int i = cutX ? first : 0; i <= (cutX ? last : 2); ++i) {
        for (int j = cutY ? first : 0; j <= (cutY ? last : 2); ++j) {
            // Segment positions count from 0, so the rectangle's corner is added here.
            AddQuad(mesh, color, area.Min() + Vec2(xs.Position[i], ys.Position[j]),
                    area.Min() + Vec2(xs.Position[i + 1], ys.Position[j + 1]), {xs.Uv[i], ys.Uv[j]},
                    {xs.Uv[i + 1], ys.Uv[j + 1]});
        }
    }
}

VORN_REFLECT(FilledSlicedImage, Image) {}

} // namespace VORN::Tarnox
