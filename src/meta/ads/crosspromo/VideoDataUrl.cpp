/*
 * Fetches a whole video, checks its first bytes and gives it to the player as a clip.
 * `PrepareInternal` and `Destroy` both raise `_attempt`, so a fetch that resumes with an older
 * number ends without a callback.
 */
#include "meta/ads/crosspromo/VideoDataUrl.h"

#include "core/Exception.h"
#include "meta/ads/crosspromo/ContentSource.h"
#include "meta/ads/crosspromo/ImageLoader.h"

namespace VORN::CrossPromo::Data {
namespace {

/// An ISO media file ("ftyp" box first) or a Matroska/WebM one (EBML header).
bool LooksLikeVideo(std::string_view bytes) {
    // An ISO file starts with a four-byte box size, so its type is read at offset 4.
    return (bytes.size() > 12 && bytes.substr(4, 4) == "ftyp") || bytes.starts_with("\x1A\x45\xDF\xA3");
}
} // namespace

void VideoDataUrl::PrepareInternal(VideoPlayer& player) {
    Fetch(Ref<VideoPlayer>(&player), ++_attempt);
}

void VideoDataUrl::Destroy() {
    ++_attempt;
    VideoData::Destroy();
}

Task<> VideoDataUrl::Fetch(Ref<VideoPlayer> player, int attempt) {
    const Ref<VideoDataUrl> self(this);
    std::string bytes;
    std::string error;
    try {
        bytes = co_await ContentSource::Fetch(Url);
        if (!LooksLikeVideo(bytes))
            error = "Not a video file: " + Url;
    } catch (const Exception& failure) {
        error = failure.Message();
    }
    // `self` is tested before `_attempt`, which is a member. If a second prepare raised the count
    // to 2, the fetch that began with 1 stops here.
    if (!self || attempt != _attempt || !player)
        co_return;
    if (!error.empty())
        co_return OnPrepareError(error);
    player->SetClip(std::make_shared<VideoClip>(std::move(bytes)));
    OnPlayerPrepared();
}

} // namespace VORN::CrossPromo::Data
