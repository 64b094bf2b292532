#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/text/TextLabel.h"
#include "platform/Folders.h"
#include "ui/widgets/VORNButton.h"

#include <filesystem>
#include <string>

/// What the previewer's components share; for their sources alone. Each helper skips an unset part.
namespace VORN::Tarnox::AnimPreviewerParts {

inline std::filesystem::path DefaultOutput() {
    return Platform::Folders::Persistent() / "recordings";
}

inline void SetText(const Ref<TextLabel>& label, std::string text) {
    if (label)
        label->SetText(std::move(text));
}

inline void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

inline void SetButtonEnabled(const Ref<VORNButton>& button, bool enabled) {
    if (button)
        button->SetIsDisabled(!enabled);
}

} // namespace VORN::Tarnox::AnimPreviewerParts
