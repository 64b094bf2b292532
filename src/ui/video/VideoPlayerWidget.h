#pragma once

#include "content/assets/AssetIdAttribute.h"
#include "engine/video/VideoPlayer.h"
#include "ui/video/VideoPlayerData.h"

namespace VORN {

class AspectRatioFitter;

class RawImage;

} // namespace VORN

namespace VORN::Tarnox {

class VORNButton;

/// Plays a video in a raw image. The game is muted meanwhile, and losing the focus pauses it.
class VideoPlayerWidget : public Component {
public:
    void Initialize(Shared<VideoPlayerData> data);
    /// Only once it is prepared.
    void PlayVideo();
    void PauseVideo();
    void StopVideo();
    static void OverrideIsMuted(bool forceMuted);
    VideoPlayer& Player() const { return *_videoPlayer; }

    Event<> OnVideoClick;
    Event<> OnVideoPrepared;

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void OnDestroy() override;
    void OnFocus(bool hasFocus);
    void Prepare();
    void OnPrepared();

    Ref<VideoPlayer> _videoPlayer;
    Ref<RawImage> _videoRawImage;
    Ref<VORNButton> _videoButton; ///< May be unset.
    Ref<AspectRatioFitter> _aspectFitter;
    int _renderTextureSize = 256;
    bool _autoPlay = false;

    Shared<Texture> _loadedRenderTexture;
    Shared<VideoPlayerData> _currentData;
    bool _pausedByFocus = false;
};

} // namespace VORN::Tarnox
