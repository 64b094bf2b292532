#pragma once

#include "meta/crew/model/ModelAttachPoints.h"

namespace VORN::Tarnox {

/// Keeps the stars over the head, without following its sideways sway.
class DizzyStarsEffectsController final : public Component {
public:
    void Attach(Transform& character, const ModelAttachPoints& attachPoints);

private:
    VORN_REFLECTED;

    void LateUpdate() override;

    float _heightOffset = 3;
    Ref<ModelAttachPointType> _dizzyStarsAttachPoint;
    Ref<Transform> _character;
    Ref<Transform> _target;
};

} // namespace VORN::Tarnox
