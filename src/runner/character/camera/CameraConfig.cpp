/*
 * Runs a config's modifiers over the shared context, each seeing what the earlier ones wrote.
 */
#include "runner/character/camera/CameraConfig.h"

namespace VORN::Tarnox {

void CameraConfig::ApplyModifiers(CameraContext& context) {
    for (const Ref<CameraModifier>& modifier : _modifiers) {
        // Set before every `Apply`, so a modifier listed in several configs points at the one in
        // use.
        modifier->Config = this;
        modifier->Apply(context);
    }
}

VORN_REFLECT(CameraConfig, DataAsset) {
    FIELDS(Priority, Speed, Offset, OffsetBias, FieldOfView, ApplyInstantly, _modifiers);
}

} // namespace VORN::Tarnox
