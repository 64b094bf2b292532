#pragma once

#include "core/Math.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace VORN {
class TextLabel;
}

namespace VORN::Tarnox {

/// The HUD's multiplier: it counts up to a gain, jumps to a loss, and blinks in the colour of what raised it.
class ScoreMultiplierEffects final : public Component {
public:
    static constexpr char MultiplierPrefix = 'x';

    /// Each time the HUD is shown.
    void Initialize();

private:
    VORN_REFLECTED;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void UpdateMultiplierValue(bool immediate);
    void HandleDoubleScoreChanged(bool active);
    void WriteValue();
    Color CurrentColor() const;

    Ref<TextLabel> _label;
    float _countupTime = 2.5f; ///< Real seconds, as are the blinks.
    Color _idleColor{1, 0.921569f, 0.015686f, 1};
    Color _scoreBoosterBlinkColor{0, 0, 1, 1};
    Color _scoreDoublerPowerupBlinkColor{0, 1, 0, 1};
    Color _mysteryPowerupColor{0, 1, 1, 1};
    float _blinkFrequency = 3;
    float _mysteryBlinkFrequency = 6;
    float _boosterBlinkingDuration = 4;

    /// A blink of the label: while it runs, the label pulses between white and its colour.
    struct Blink {
        bool Running = false;
        float Elapsed = 0; ///< Real seconds since it began.

        void Start() { *this = {.Running = true}; }
        void Stop() { Running = false; }
    };
    Blink _boosterBlink;
    Blink _doublerBlink;
    Blink _mysteryBlink;
    int _lastMultiplier = -1; ///< What the label shows.
    int _multiplierDisplayValue = 0;
    Tween _tweener;
};

} // namespace VORN::Tarnox
