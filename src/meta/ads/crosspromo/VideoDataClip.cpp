/*
 * Gives the player a clip already in memory, reporting success before `PreparePlayer` returns, and
 * drops its share in `Destroy`.
 */
#include "meta/ads/crosspromo/VideoDataClip.h"

namespace VORN::CrossPromo::Data {

void VideoDataClip::PrepareInternal(VideoPlayer& player) {
    player.SetClip(Clip);
    OnPlayerPrepared();
}

void VideoDataClip::Destroy() {
    Clip = nullptr;
    VideoData::Destroy();
}

} // namespace VORN::CrossPromo::Data
