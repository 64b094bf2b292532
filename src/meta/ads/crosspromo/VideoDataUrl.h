#pragma once

#include "engine/video/VideoPlayer.h"
#include "meta/ads/crosspromo/RendererData.h"

#include <string>

namespace VORN::CrossPromo::Data {

/// A video fetched in full before it plays: from a local file inside the game's folders, else over http or https,
/// within `ContentSource::MaxContentBytes`, and only when it looks like an MP4 or WebM file.
class VideoDataUrl final : public VideoData {
public:
    explicit VideoDataUrl(std::string url) : Url(std::move(url)) {}
    void Destroy() override;
    std::string Url;

private:
    void PrepareInternal(VideoPlayer& player) override;
    Task<> Fetch(Ref<VideoPlayer> player, int attempt);

    int _attempt = 0; ///< Tells a fetch that it was dropped.
};

} // namespace VORN::CrossPromo::Data
