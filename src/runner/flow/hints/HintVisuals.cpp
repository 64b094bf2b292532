/*
 * Lists for reflection the fields that describe a hint's look.
 */
#include "runner/flow/hints/HintVisuals.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(HintVisuals) {
    FIELDS(VisualId, Template, Duration, DisplayDelay);
}

} // namespace VORN::Tarnox
