/*
 * Stores the callback before calling the derived hook, because a hook may report the player ready
 * before it returns.
 */
#include "ui/video/VideoPlayerData.h"

namespace VORN::Tarnox {

void VideoPlayerData::PreparePlayer(VideoPlayer& player, Delegate<> callback) {
    _callback = std::move(callback);
    OnPreparePlayer(player);
}

} // namespace VORN::Tarnox
