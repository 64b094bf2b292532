#pragma once

#include "foundation/logging/AppLegacyLoggers.h"
#include "ui/schemas/UIElementColorReceiver.h"

namespace VORN::Tarnox::SchemaParts {

inline constexpr const char* NotValid = "Attempt to apply a color schema not valid";

/// Sub-receivers without data are left as they are, silently: a schema may leave a part out.
inline void PassOn(UIElementColorReceiver* receiver, const Shared<ColorData>& data) {
    if (receiver && data)
        receiver->ApplyColorData(data);
}

/// The schema as a `T`, or null with a warning when it is of another kind.
template <class T>
Shared<T> Checked(const Shared<UIColorSchema>& schema) {
    auto typed = std::dynamic_pointer_cast<T>(schema);
    if (!typed)
        AppLegacyLoggers::Instance().UI.Warning(NotValid);
    return typed;
}

} // namespace VORN::Tarnox::SchemaParts
