#pragma once

#include "engine/video/VideoPlayer.h"
#include "ui/video/VideoPlayerData.h"

namespace VORN::Tarnox {

/// Plays only http and https addresses.
class VideoPlayerDataUrl final : public VideoPlayerData {
public:
    explicit VideoPlayerDataUrl(std::string url) : Url(std::move(url)) {}
    /// Warns of any other.
    static bool AcceptUrl(const std::string& url);

    std::string Url;

private:
    void OnPreparePlayer(VideoPlayer& player) override;
};

} // namespace VORN::Tarnox
