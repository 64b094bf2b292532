#pragma once

#include "engine/scene/SceneObject.h"
#include "records/menus/InGameNotificationsModel.h"

#include <string>

namespace VORN {
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

/// The look of one kind of badge.
struct NotificationVisuals {
    UINotificationType Type = UINotificationType::None;
    Ref<SceneObject> VisualRoot;
    Ref<TextLabel> ParameterText;      ///< The count; may be unset.
    std::string ParameterDefaultValue; ///< What the label says for a count below 2.
};

} // namespace VORN::Tarnox
