#pragma once

#include "engine/scene/Component.h"
#include "meta/crew/model/CharacterGraphics.h"
#include "meta/crew/model/ICharacterAnimationProp.h"
#include "meta/crew/model/JointMapping.h"

namespace VORN::Tarnox {

/// Hangs objects from joints by name, and shows some only during runs.
class AttachObjectToJoint final : public Component, public ICharacterAnimationProp {
public:
    void Initialize(CharacterGraphics& graphics) override;
    void Refresh(CharacterGraphics&) override {}
    void Cleanup() override;

private:
    VORN_REFLECTED;

    void OnDestroy() override;
    void ShowRunInstances(bool show) const;

    std::vector<JointMapping> _mappings;
    std::vector<Ref<SceneObject>> _runActivatedInstances;
};

} // namespace VORN::Tarnox
