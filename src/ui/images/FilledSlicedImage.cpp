#include "ui/images/FilledSlicedImage.h"

#include "core/Reflect.h"
#include "engine/ui/draw/CanvasBatcher.h"

namespace VORN::Tarnox {

void FilledSlicedImage::PopulateMesh(UIMesh& mesh) {
    constexpr float LeastFill = 0.001f;
    if (FillAmount() <= LeastFill)
        return;
    Image::PopulateMesh(mesh);
    if (GetFillMethod() == FillMethod::Radial)
        return;

    const FilledSlicedMethod method =
        GetFillMethod() == FillMethod::Horizontal ? FilledSlicedMethod::Horizontal : FilledSlicedMethod::Vertical;
    const int axis = static_cast<int>(method);
    const Rect& rect = GetRectTransform().GetRect();
    const float empty = rect.Size()[axis] * (1 - FillAmount());
    Vec2 min = rect.Min(), max = rect.Max();
    if (FillOrigin() == 0)
        max[axis] -= empty;
    else
        min[axis] += empty;
    ClipMesh(mesh, Rect::FromMinMax(min, max));
}

VORN_REFLECT(FilledSlicedImage, Image) {}

} // namespace VORN::Tarnox
