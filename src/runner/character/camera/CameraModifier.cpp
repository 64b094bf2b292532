/*
 * Gives the modifiers a common base position and a limit on height. Both need `Config` and the
 * context's anchor to be set.
 */
#include "runner/character/camera/CameraModifier.h"

#include "runner/character/camera/CameraConfig.h"

namespace VORN::Tarnox {

Vec3 CameraModifier::BasePosition(const CameraContext& context) const {
    return AddBias(context.Anchor->Position() + Config->Offset, Config->OffsetBias);
}

Vec3 CameraModifier::ClampPosition(Vec3 position, const CameraContext& context) const {
    const float usual = context.Anchor->Position().y + Config->Offset.y * Config->OffsetBias.y;
    // The upper cap is 0, so clamping never leaves the camera above the usual height: if that is
    // 5, the range is -20 to 5.
    position.y = std::clamp(position.y, usual + FrameCapYMin, usual + FrameCapYMax);
    return position;
}

VORN_REFLECT(CameraModifier, DataAsset) {}

} // namespace VORN::Tarnox
