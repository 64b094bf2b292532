/*
 * Lists for reflection the four fields of one badge look.
 */
#include "meta/shared/badges/NotificationVisuals.h"

namespace VORN::Tarnox {

VORN_REFLECT(NotificationVisuals) {
    FIELDS(Type, VisualRoot, ParameterText, ParameterDefaultValue);
}

} // namespace VORN::Tarnox
