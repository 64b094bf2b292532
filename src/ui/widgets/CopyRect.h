/*
 * Declares a component that copies width, height or both, as its flags say; both start off.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EngineEvent.h"
#include "engine/ui/input/PointerEvents.h"

namespace VORN::Tarnox {

/// Follows another rectangle's size.
class CopyRect : public Component {
    VORN_REFLECTED;

    void Update() override;

    // Must be set, as `Update` uses it without a check.
    Ref<RectTransform> _sourceRect;
    bool _copyWidth = false;
    bool _copyHeight = false;
};

} // namespace VORN::Tarnox
