/*
 * Loads the clip by its asset path, then gives it to the player and reports it ready.
 */
#include "ui/video/VideoPlayerDataAddressable.h"

namespace VORN::Tarnox {

void VideoPlayerDataAddressable::OnPreparePlayer(VideoPlayer& player) {
    _loader.emplace(this, true);
    // Subscribed before the request is made, so that an answer given during `Request` is not
    // missed.
    _loader->OnRequestSuccess.Add(&player, [this, &player](Ref<VideoClip> clip) {
        player.SetClip(std::static_pointer_cast<VideoClip>(clip->shared_from_this()));
        OnPlayerPrepared();
    });
    _loader->Request(AssetPath);
}

} // namespace VORN::Tarnox
