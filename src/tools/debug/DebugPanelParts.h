#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/text/TextLabel.h"

#include <string>

/// What the debug panel's items share; for their sources alone. Each helper skips an unset part.
namespace VORN::Tarnox::DebugPanelParts {

inline void SetText(const Ref<TextLabel>& label, std::string text) {
    if (label)
        label->SetText(std::move(text));
}

inline void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

} // namespace VORN::Tarnox::DebugPanelParts
