/*
 * Offers an existing clip as video content and shares its ownership until `Destroy`; preparing
 * again after that would hand the player a null clip.
 */
#pragma once

#include "engine/video/VideoPlayer.h"
#include "meta/ads/crosspromo/RendererData.h"

namespace VORN::CrossPromo::Data {

class VideoDataClip final : public VideoData {
public:
    explicit VideoDataClip(Shared<VideoClip> clip) : Clip(std::move(clip)) {}
    void Destroy() override;
    Shared<VideoClip> Clip;

private:
    void PrepareInternal(VideoPlayer& player) override;
};

} // namespace VORN::CrossPromo::Data
