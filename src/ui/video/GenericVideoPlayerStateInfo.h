#pragma once

#include "ui/navigation/StateInfo.h"

namespace VORN::Tarnox {

class VideoPlayerData;

struct GenericVideoPlayerStateInfo : StateInfo {
    Shared<VideoPlayerData> VideoData;
    std::string VideoPreviewImage; ///< A sprite's id.
};

} // namespace VORN::Tarnox
