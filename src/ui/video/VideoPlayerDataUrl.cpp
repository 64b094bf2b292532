/*
 * Gives the player a web address once its scheme has been checked. A refused address leaves the
 * player untouched and the callback uncalled.
 */
#include "ui/video/VideoPlayerDataUrl.h"

#include "core/EngineLog.h"
#include "core/Text.h"

namespace VORN::Tarnox {

bool VideoPlayerDataUrl::AcceptUrl(const std::string& url) {
    const std::string lower = ToLower(url);
    if (lower.starts_with("http://") || lower.starts_with("https://"))
        return true;
    EngineLog::Warning("Not a web address: " + url);
    return false;
}

void VideoPlayerDataUrl::OnPreparePlayer(VideoPlayer& player) {
    if (!AcceptUrl(Url))
        return;
    player.SetUrl(Url);
    OnPlayerPrepared();
}

} // namespace VORN::Tarnox
