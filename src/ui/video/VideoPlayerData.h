#pragma once

#include "engine/video/VideoPlayer.h"

namespace VORN::Tarnox {

/// Tells a player what to play.
class VideoPlayerData : public Trackable {
public:
    virtual ~VideoPlayerData() = default;

    /// `callback` comes once the player has its video, so never for one that cannot be had.
    void PreparePlayer(VideoPlayer& player, Delegate<> callback);
    /// Lets go of the video.
    virtual void Destroy() {}

protected:
    virtual void OnPreparePlayer(VideoPlayer& player) = 0;
    void OnPlayerPrepared() const { _callback(); }

private:
    Delegate<> _callback;
};

} // namespace VORN::Tarnox
