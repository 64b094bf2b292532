#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EngineEvent.h"
#include "engine/ui/input/PointerEvents.h"

namespace VORN::Tarnox {

using TriggerEvent = EngineEvent<>;

/// A cover with a highlighted hole, and a label above that.
class UIMask : public Component, public IPressHandler {
public:
    void SetActive(bool active) { Owner().SetActive(active); }
    void SetSize(Vec2 size) { _mask->SetSizeDelta(size); }
    void SetPosition(Vec3 worldPosition);
    void OnPointerClick(const PointerEventData& pointer) override;

    TriggerEvent OnClickedInsideMask;
    TriggerEvent OnClickedOutsideMask;

private:
    VORN_REFLECTED;

    Ref<RectTransform> _mask;
    Ref<Transform> _label; ///< May be unset.
    float _labelOffset = 300;
};

} // namespace VORN::Tarnox
