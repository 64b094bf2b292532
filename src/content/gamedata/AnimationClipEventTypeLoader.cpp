#include "content/gamedata/AnimationClipEventTypeLoader.h"

namespace VORN::Tarnox {

VORN_REFLECT(AnimationClipEventTypeLoader, AssetCollection<AnimationClipEventType>) {}

} // namespace VORN::Tarnox
