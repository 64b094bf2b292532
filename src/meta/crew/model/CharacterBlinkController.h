#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "meta/crew/model/EyeBlinkSettings.h"

namespace VORN {

class SkinnedMeshRenderer;
} // namespace VORN

namespace VORN::Tarnox {

class BlendShapeListener;

/// Shuts the eyes now and then, by a blend shape of the face.
class CharacterBlinkController final : public Component {
public:
    /// Null is ignored.
    void AssignMeshRenderer(SkinnedMeshRenderer* faceRenderer);
    void AssignHeadBlendShapeListener(Ref<BlendShapeListener> listener) { _headBlendShapeListener = listener; }
    /// Without settings it never blinks.
    void Initialize(std::optional<EyeBlinkSettings> settings);
    void EnableBlinkIfValid();
    void DisableBlink();
    /// With the next frame.
    void Blink();
    void ToggleBlink();

    bool IsEyeBeingAnimated = false; ///< A clip has the eyes; blinking stands back.

private:
    VORN_REFLECTED;

    void Update() override;
    void RestartWait();

    int _blinkBlendShapeIndex = 0;
    float _closedEyeValue = 100;
    float _openEyeValue = 0;

    Ref<SkinnedMeshRenderer> _faceRenderer;
    Ref<BlendShapeListener> _headBlendShapeListener;
    std::optional<EyeBlinkSettings> _blinkSettings;
    float _blinkTimer = 0;
    float _blinkWaitTime = 0;
    bool _isBlinking = false;
};

} // namespace VORN::Tarnox
