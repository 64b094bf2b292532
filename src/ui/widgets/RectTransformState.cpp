#include "ui/widgets/RectTransformState.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(RectTransformState) {
    FIELDS(AnchorMin, AnchorMax, AnchoredPosition, Z, SizeDelta, Pivot, Rotation, Scale, SiblingIndex);
}

} // namespace VORN::Tarnox
