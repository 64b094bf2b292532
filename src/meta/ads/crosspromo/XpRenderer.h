#pragma once

#include "engine/scene/Component.h"
#include "meta/ads/crosspromo/RendererData.h"

#include <string>

namespace VORN {
class AspectRatioFitter;
class RawImage;
} // namespace VORN

namespace VORN::CrossPromo {

/// Shows one kind of promotion content and tells how it goes. Scene component; main thread only.
class XPRendererBase : public Component {
public:
    Event<> OnLoaded;
    Event<std::string> OnError;
    Event<bool> OnPlaying;
    Event<> OnReachedPlayEnd;
    bool IsPlaying() const { return _isPlaying; }

    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void Reset() = 0;
    virtual bool SupportsPlaying() const = 0;
    virtual void SetRendererMuted(bool muted) = 0;

protected:
    void OnRendererLoaded() { OnLoaded.Raise(); }
    void OnErrorReceived(const std::string& message) { OnError.Raise(message); }
    void OnRendererPlayStateChanged(bool isPlaying) {
        _isPlaying = isPlaying;
        OnPlaying.Raise(isPlaying);
    }
    void OnRendererFinishedPlaying() { OnReachedPlayEnd.Raise(); }

private:
    VORN_REFLECTED;
    bool _isPlaying = false;
};

/// A renderer over the player component `T` on its own object, which a content source configures.
template <class T>
class XpRenderer : public XPRendererBase {
public:
    /// Found on first use; the renderer's object must have been active once.
    T& Player() {
        if (!_player)
            _player = GetComponent<T>();
        return *_player;
    }
    /// Drops the earlier source.
    void Initialize(Shared<Data::RendererData<T>> data) {
        if (_currentData)
            _currentData->Destroy();
        _currentData = std::move(data);
        if (!_currentData)
            return OnErrorReceived("No content to show");
        _currentData->PreparePlayer(
            Player(), [this] { OnRendererPrepared(); },
            [this](const std::string& message) { OnErrorReceived(message); });
    }
    void Reset() override {
        if (_currentData)
            _currentData->Destroy();
        _currentData = nullptr;
    }

protected:
    virtual void OnRendererPrepared() = 0;
    void OnReadyForPlay(float aspectRatio);
    void OnDestroy() override { Reset(); }

    Ref<AspectRatioFitter> _aspectRatioFitter;
    bool _autoPlay = true;
    Ref<T> _player;
    Shared<Data::RendererData<T>> _currentData;
};

/// Shows a picture.
class ImageXpRenderer final : public XpRenderer<Loaders::ImageLoader> {
public:
    void Play() override {}
    void Pause() override {}
    void Reset() override;
    bool SupportsPlaying() const override { return false; }
    void SetRendererMuted(bool) override {}

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void OnDestroy() override;
    void OnRendererPrepared() override;
    void PlayerOnPrepareCompleted(Loaders::ImageLoader& source);

    Ref<RawImage> _rawImage;
};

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
