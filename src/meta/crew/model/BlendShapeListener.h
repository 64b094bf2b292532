#pragma once

#include "engine/scene/Component.h"
#include "meta/crew/model/BlendShapeConnection.h"
#include "meta/crew/model/CharacterGraphics.h"

namespace VORN::Tarnox {

/// Drives the blend shapes of the mesh beside it from a transform, so that meshes that differ can share clips.
class BlendShapeListener : public Component {
public:
    void AssignController(Transform* controller) { _blendShapeController = controller; }
    /// A disabled shape is left to other writers.
    void SetBlendShapeEnabled(int index, bool enabled);
    static float GetAdjustedValue(float value);

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void LateUpdate() override;

    std::vector<BlendShapeConnection> _connections;
    bool _adjustBlendShapes = true; ///< Maps 0 to 1, of either sign, to the full range of weights.
    Ref<SkinnedMeshRenderer> _renderer;
    Ref<Transform> _blendShapeController;
};

} // namespace VORN::Tarnox
