/*
 * Fits the catalog-asset source to video clips and the video player; loading, errors and release
 * come from the base, and this class adds the step that sets the clip.
 */
#pragma once

#include "engine/video/VideoPlayer.h"
#include "meta/ads/crosspromo/RendererDataAddressable.h"

namespace VORN::CrossPromo::Data {

class VideoDataAddressable final : public RendererDataAddressable<VideoPlayer, VideoClip> {
public:
    using RendererDataAddressable<VideoPlayer, VideoClip>::RendererDataAddressable;

private:
    void OnAddressablePrepared(VideoPlayer& player, Shared<VideoClip> asset) override;
};

} // namespace VORN::CrossPromo::Data
