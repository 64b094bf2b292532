#pragma once

#include "engine/scene/Component.h"
#include "meta/crew/model/CharacterGraphics.h"
#include "meta/crew/model/ICharacterAnimationProp.h"

namespace VORN::Tarnox {

/// Hangs from an attach point. Animation events may move it to others, once it is initialized.
class CharacterAnimationProp : public Component, public ICharacterAnimationProp {
public:
    void Initialize(CharacterGraphics& graphics) override;
    void Refresh(CharacterGraphics& graphics) override { _characterGraphics = &graphics; }
    void Cleanup() override { Destroy(&Owner()); }

    void AttachTo(Ref<ModelAttachPointType> type) { Attach(type, false); }
    void AttachToAndKeepPosition(Ref<ModelAttachPointType> type) { Attach(type, true); }
    /// Keeps its rotation in the world.
    void AttachToAttachPoint();
    void AttachToAttachPointAndReset() { Attach(_attachPoint, false); }
    void Detach() { Moved().SetParent(_originalParent, true); }
    void ResetTransform() { Moved().SetLocal(Moved().LocalPosition(), {}, Vec3(1)); }

protected:
    Ref<CharacterGraphics> _characterGraphics;

private:
    VORN_REFLECTED;

    Transform& Moved() const { return _root ? *_root : GetTransform(); }
    void Attach(const ModelAttachPointType* type, bool keepWorldPlacement);

    Ref<ModelAttachPointType> _attachPoint;
    Ref<Transform> _root; ///< Moved in place of its own object.
    Ref<Transform> _originalParent;
};

} // namespace VORN::Tarnox
