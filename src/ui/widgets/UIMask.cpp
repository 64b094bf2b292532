/*
 * Places the mask and its label, and sorts clicks by whether they fall inside the mask's
 * rectangle.
 */
#include "ui/widgets/UIMask.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/ScrollRect.h"
#include "foundation/pooling/PoolManager.h"
#include "ui/UIHelper.h"

namespace VORN::Tarnox {

void UIMask::SetPosition(Vec3 worldPosition) {
    _mask->SetPosition(worldPosition);
    if (!_label)
        return;
    _label->SetPosition(worldPosition);
    // The offset counts in the parent's units, so it is added after the world position is set: 300
    // moves the label 300 local units up.
    _label->SetLocalPosition(_label->LocalPosition() + Axis::Up * _labelOffset);
}

void UIMask::OnPointerClick(const PointerEventData& pointer) {
    (ContainsScreenPoint(*_mask, pointer.Position) ? OnClickedInsideMask : OnClickedOutsideMask).Raise();
}
VORN_REFLECT(UIMask, Component) {
    FIELDS(_mask, _label, _labelOffset, OnClickedInsideMask, OnClickedOutsideMask);
    METHODS(SetActive, SetSize, SetPosition);
}

} // namespace VORN::Tarnox
