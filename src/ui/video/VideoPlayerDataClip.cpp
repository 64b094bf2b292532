/*
 * Sets the clip it already holds, so the callback runs before `PreparePlayer` returns.
 */
#include "ui/video/VideoPlayerDataClip.h"

namespace VORN::Tarnox {

void VideoPlayerDataClip::OnPreparePlayer(VideoPlayer& player) {
    player.SetClip(Clip);
    OnPlayerPrepared();
}

} // namespace VORN::Tarnox
