#pragma once

#include "engine/scene/SceneObject.h"
#include "ui/text/RichTextLocalized.h"

namespace VORN::Tarnox::OptionalParts {

/// Shows or hides a part of a screen that its template may leave unset.
inline void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

/// Shows or hides the object of a component that its template may leave unset.
template <class T>
void SetActive(const Ref<T>& component, bool active) {
    if (component)
        component->Owner().SetActive(active);
}

} // namespace VORN::Tarnox::OptionalParts
