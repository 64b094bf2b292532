/*
 * Overwrites the position and clears the focus offset, so modifiers that adjust either have to run
 * after it.
 */
#include "runner/character/camera/CameraOffsetModifier.h"

#include "runner/character/CharacterInfo.h"

namespace VORN::Tarnox {

bool CameraOffsetModifier::Apply(CameraContext& context) {
    context.FocusOffset = {};
    context.Position = BasePosition(context);
    return false;
}

VORN_REFLECT(CameraOffsetModifier, CameraModifier) {}

} // namespace VORN::Tarnox
