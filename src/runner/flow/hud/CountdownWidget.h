#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "foundation/signals/BoolVariable.h"
#include "foundation/signals/IntVariable.h"

namespace VORN {
class TextLabel;
}

namespace VORN::Tarnox {

/// The big number that counts down before play goes on.
class CountdownWidget final : public Component {
    VORN_REFLECTED;
    static constexpr float MinCountdownTextSize = 100;
    static constexpr float MaxCountdownTextSize = 200;
    static constexpr float CountdownTextScaleSpeed = 0.75f; ///< Real seconds from the one size to the other.

    void OnEnable() override;
    void OnDisable() override;
    void ShowNumber(int number);

    Ref<TextLabel> _labelCountdown;
    Ref<SceneObject> _mainGroup;
    Ref<BoolVariable> _countdownActive;
    Ref<IntVariable> _countdownVariable;
    Tween _tweener;
};

} // namespace VORN::Tarnox
