#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/video/VideoPlayer.h"
#include "meta/ads/crosspromo/RendererData.h"
#include "meta/ads/crosspromo/XpRenderer.h"

namespace VORN {

class RawImage;
} // namespace VORN

namespace VORN::CrossPromo {

/// Plays a video into a square texture. Losing the focus pauses it; it resumes unless the player paused it.
class VideoXpRenderer final : public XpRenderer<VideoPlayer> {
public:
    void Play() override;
    void Pause() override;
    void StopVideo();
    void Reset() override;
    bool SupportsPlaying() const override { return true; }
    void SetRendererMuted(bool muted) override;

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void OnDestroy() override;
    void OnRendererPrepared() override;
    void PlayerOnPrepareCompleted(VideoPlayer& source);
    void PlayerOnErrorReceived(VideoPlayer& source, const std::string& message);
    void PlayerOnLoopPointReached(VideoPlayer& source);
    void PlayerOnStarted(VideoPlayer& source);
    void PauseInternal();
    void OnFocus(bool hasFocus);
    Shared<Texture> CreateRenderTexture();

    Ref<RawImage> _rawImage;
    int _renderTextureSize = 256; ///< Pixels on each side of the video's texture, 16 to 2048; others are clamped.
    Shared<Texture> _loadedRenderTexture;
    bool _isSoundsMuted = false;
    bool _isPaused = false;
};

} // namespace VORN::CrossPromo
