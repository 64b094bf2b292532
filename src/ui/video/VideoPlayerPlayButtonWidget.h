#pragma once

#include "ui/navigation/Slice.h"

#include <functional>

namespace VORN {

class VideoPlayer;

} // namespace VORN

namespace VORN::Tarnox {

class ImageLoader;

class TextureLoader;

class VideoPlayerWidget;

class VORNButton;

/// The play and pause button over a video, with a preview picture until it starts.
class VideoPlayerPlayButtonWidget : public Component {
public:
    /// The preview comes from an http or https address, or from an asset.
    void InitializeUrl(std::string id, std::string url, bool allowReplay);
    void InitializeAddressable(std::string assetId, bool allowReplay);
    void ForcePlayClick();
    void SetButtonActiveState(bool newState);
    /// Drives another renderer's player than the scene's `renderer`; `play` and `pause` are that renderer's own.
    void Bind(Ref<VideoPlayer> player, std::function<void()> play, std::function<void()> pause);
    /// The bound player is ready: a press that came before it starts the video now.
    void NotifyPrepared();

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void OnPlayEnd();

    Ref<VideoPlayerWidget> _renderer; ///< May be unset when a renderer binds itself.
    Ref<VORNButton> _playButton;
    Ref<SceneObject> _playIcon;
    Ref<SceneObject> _previewContainer;
    Ref<TextureLoader> _textureLoader;
    Ref<SceneObject> _textureLoaderContainer; ///< Inactive until the loader is used; left unset, the loader's object.
    Ref<ImageLoader> _imageLoader;
    Ref<SceneObject> _imageLoaderContainer; ///< Likewise.

    Ref<VideoPlayer> _player;
    std::function<void()> _play;
    std::function<void()> _pause;
    bool _allowReplay = false;
    bool _active = true;
    bool _hasEnded = false;
    bool _playWhenLoaded = false;
};

} // namespace VORN::Tarnox
