/*
 * Sets the loaded clip before reporting success, so the callback finds the player configured.
 */
#include "meta/ads/crosspromo/VideoDataAddressable.h"

namespace VORN::CrossPromo::Data {

void VideoDataAddressable::OnAddressablePrepared(VideoPlayer& player, Shared<VideoClip> asset) {
    player.SetClip(std::move(asset));
    OnPlayerPrepared();
}

} // namespace VORN::CrossPromo::Data
