/*
 * Hangs a prop from the model's attach points. Initialize has to come first: it stores the
 * graphics that attaching needs and the parent that Detach returns to.
 */
#include "meta/crew/model/CharacterAnimationProp.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "records/AppManagers.h"
#include "records/run/RunStatus.h"

namespace VORN::Tarnox {

void CharacterAnimationProp::Initialize(CharacterGraphics& graphics) {
    _characterGraphics = &graphics;
    // Taken before the first attach changes it.
    _originalParent = Moved().Parent();
    AttachToAttachPointAndReset();
}

void CharacterAnimationProp::AttachToAttachPoint() {
    if (!_characterGraphics)
        return;
    Attach(_attachPoint, true);
    // The attach above kept the world placement; now the position is given up, and the prop sits
    // on the point's origin.
    Moved().SetLocalPosition({});
}

void CharacterAnimationProp::Attach(const ModelAttachPointType* type, bool keepWorldPlacement) {
    if (!_characterGraphics)
        return;
    if (const Ref<Transform> point = _characterGraphics->AttachPoints()->GetAttachPoint(type))
        Moved().SetParent(point, keepWorldPlacement);
}
VORN_REFLECT(CharacterAnimationProp, Component) {
    FIELDS(_attachPoint, _root);
    METHODS(AttachTo, AttachToAndKeepPosition, AttachToAttachPoint, AttachToAttachPointAndReset, Detach,
            ResetTransform);
}

} // namespace VORN::Tarnox
