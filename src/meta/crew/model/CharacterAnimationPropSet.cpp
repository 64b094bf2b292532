/*
 * Treats all props below one object as a single prop: Initialize collects them, and Refresh and
 * Cleanup run through the same list.
 */
#include "meta/crew/model/CharacterAnimationPropSet.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "records/AppManagers.h"
#include "records/run/RunStatus.h"

namespace VORN::Tarnox {

void CharacterAnimationPropSet::Initialize(CharacterGraphics& graphics) {
    _props = GetComponentsInChildren<ICharacterAnimationProp>();
    // Without this the set could find itself and recurse forever.
    std::erase_if(_props, [this](const ICharacterAnimationProp* prop) { return prop == this; });
    for (const auto& prop : _props)
        prop->Initialize(graphics);
    GetTransform().SetParent(&graphics.GetTransform(), false);
}

void CharacterAnimationPropSet::Refresh(CharacterGraphics& graphics) {
    for (const auto& prop : _props)
        prop->Refresh(graphics);
}

void CharacterAnimationPropSet::Cleanup() {
    // Props clean up before their set's own object is destroyed.
    for (const auto& prop : _props)
        prop->Cleanup();
    Destroy(&Owner());
}

VORN_REFLECT(CharacterAnimationPropSet, Component) {}

} // namespace VORN::Tarnox
