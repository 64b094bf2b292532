/*
 * Video data for a clip that is already at hand. It shares ownership of the clip until `Destroy`,
 * after which it has none to give a player.
 */
#pragma once

#include "engine/video/VideoPlayer.h"
#include "ui/video/VideoPlayerData.h"

namespace VORN::Tarnox {

class VideoPlayerDataClip final : public VideoPlayerData {
public:
    explicit VideoPlayerDataClip(Shared<VideoClip> clip) : Clip(std::move(clip)) {}
    void Destroy() override { Clip = nullptr; }

    Shared<VideoClip> Clip;

private:
    void OnPreparePlayer(VideoPlayer& player) override;
};

} // namespace VORN::Tarnox
