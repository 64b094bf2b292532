#pragma once

#include "engine/scene/Component.h"

namespace VORN::CrossPromo {
class VideoXpRenderer;
} // namespace VORN::CrossPromo

namespace VORN::Tarnox {

class ImageLoader;

class TextureLoader;

class VORNButton;

/// The play and pause button over a video renderer, with a preview picture until the video starts.
class VideoPlayerPlayButtonWidget : public Component {
public:
    /// The preview comes from an http or https address, or from an asset.
    void InitializeUrl(std::string id, std::string url, bool allowReplay);
    void InitializeAddressable(std::string assetId, bool allowReplay);
    /// As a press of the button.
    void ForcePlayClick();
    void SetButtonActiveState(bool newState);

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void OnDestroy() override;
    void HandleLoaded();
    void OnPlayEnd();
    void StopWaitingForLoad();

    Ref<CrossPromo::VideoXpRenderer> _renderer;
    Ref<VORNButton> _playButton;
    Ref<SceneObject> _playIcon;
    Ref<SceneObject> _previewContainer;
    Ref<TextureLoader> _textureLoader;
    Ref<SceneObject> _textureLoaderContainer; ///< Inactive until the loader is used; left unset, the loader's object.
    Ref<ImageLoader> _imageLoader;
    Ref<SceneObject> _imageLoaderContainer; ///< Likewise.

    bool _allowReplay = false;
    bool _active = true;
    bool _hasEnded = false;
    bool _waitingForLoad = false;
};

} // namespace VORN::Tarnox
