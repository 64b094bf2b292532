/*
 * Carries a video and its preview image to the screen that plays them.
 */
#pragma once

#include "meta/ads/crosspromo/RendererData.h"
#include "ui/navigation/StateInfo.h"

namespace VORN::Tarnox {

struct GenericVideoPlayerStateInfo : StateInfo {
    Shared<CrossPromo::Data::VideoData> VideoData;
    std::string VideoPreviewImage; ///< A sprite's id.
};

} // namespace VORN::Tarnox
