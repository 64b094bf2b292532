#pragma once

#include "content/assets/AssetLoader.h"
#include "engine/video/VideoPlayer.h"

namespace VORN {
class AspectRatioFitter;
class RawImage;
} // namespace VORN

namespace VORN::Tarnox {

class VORNButton;

/// Tells a player what to play.
class VideoPlayerData : public Trackable {
public:
    virtual ~VideoPlayerData() = default;

    /// `callback` comes once the player has its video, so never for one that cannot be had.
    void PreparePlayer(VideoPlayer& player, Delegate<> callback);
    /// Lets go of the video.
    virtual void Destroy() {}

protected:
    virtual void OnPreparePlayer(VideoPlayer& player) = 0;
    void OnPlayerPrepared() const { _callback(); }

private:
    Delegate<> _callback;
};

class VideoPlayerDataClip final : public VideoPlayerData {
public:
    explicit VideoPlayerDataClip(Shared<VideoClip> clip) : Clip(std::move(clip)) {}
    void Destroy() override { Clip = nullptr; }

    Shared<VideoClip> Clip;

private:
    void OnPreparePlayer(VideoPlayer& player) override;
};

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

class VideoPlayerDataAddressable final : public VideoPlayerData {
public:
    explicit VideoPlayerDataAddressable(std::string assetPath) : AssetPath(std::move(assetPath)) {}
    void Destroy() override { _loader.reset(); }

    std::string AssetPath;

private:
    void OnPreparePlayer(VideoPlayer& player) override;

    std::optional<AbstractAssetLoader<VideoClip>> _loader;
};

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
