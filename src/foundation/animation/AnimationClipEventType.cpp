/*
 * Registers the asset type with reflection, along with a constant "Name".
 */
#include "foundation/animation/AnimationClipEventType.h"

namespace VORN {

VORN_REFLECT(AnimationClipEventType, DataAsset) {
    type.Constant("Name", "AnimationClipEventType");
}

} // namespace VORN
