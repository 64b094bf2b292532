#pragma once

#include "core/Event.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "engine/ui/input/PointerEvents.h"

namespace VORN {
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

/// Gives the label beside it the text of another: once, or in every frame.
class CopyTextWidget : public Component {
    VORN_REFLECTED;

    void Start() override;
    void Update() override;

    Ref<TextLabel> _referenceLabel;
    bool _dynamic = false;
    Ref<TextLabel> _label;
};

} // namespace VORN::Tarnox
