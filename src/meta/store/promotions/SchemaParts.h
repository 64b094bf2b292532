#pragma once

#include "foundation/logging/AppLegacyLoggers.h"
#include "ui/schemas/UIElementColorReceiver.h"

namespace VORN::Tarnox::SchemaParts {

inline constexpr const char* NotValid = "Attempt to apply a color schema not valid";

/// The schema as a `T`, or null when it is of another kind; the receiver warns of that once, as it clears its schema.
template <class T>
Shared<T> Checked(const Shared<UIColorSchema>& schema) {
    return std::dynamic_pointer_cast<T>(schema);
}

} // namespace VORN::Tarnox::SchemaParts
