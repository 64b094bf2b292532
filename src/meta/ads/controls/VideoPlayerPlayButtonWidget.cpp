/*
 * Turns presses of one button into play, pause and replay of a video renderer, and loads the
 * preview picture from an address or an asset. `ForcePlayClick` drives the state: it pauses a
 * playing video, or starts one and, if the player is not running yet, waits for the load. Reaching
 * the end stops the video and leaves a flag that the next press reads.
 */
#include "meta/ads/controls/VideoPlayerPlayButtonWidget.h"

#include "content/assets/TextureLoader.h"
#include "core/Reflect.h"
#include "engine/video/VideoPlayer.h"
#include "meta/ads/crosspromo/VideoXpRenderer.h"
#include "ui/images/ImageLoader.h"
#include "ui/video/VideoPlayerDataUrl.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

void VideoPlayerPlayButtonWidget::OnCreate() {
    // The button must be set by now, while the renderer may be missing; presses then do nothing.
    _playButton->OnClick.Add(this, &VideoPlayerPlayButtonWidget::ForcePlayClick);
    if (_renderer)
        _renderer->OnReachedPlayEnd.Add(this, &VideoPlayerPlayButtonWidget::OnPlayEnd);
    _active = true;
}

void VideoPlayerPlayButtonWidget::OnDestroy() {
    if (_playButton)
        _playButton->OnClick.RemoveAll(this);
    if (_renderer) {
        _renderer->OnReachedPlayEnd.RemoveAll(this);
        _renderer->OnLoaded.RemoveAll(this);
    }
}

void VideoPlayerPlayButtonWidget::InitializeUrl(std::string id, std::string url, bool allowReplay) {
    // Stored before the address is checked, so a refused address still sets the replay rule.
    _allowReplay = allowReplay;
    // Only a web address: a local path from outside must not be read.
    if (!VideoPlayerDataUrl::AcceptUrl(url))
        return;
    (_textureLoaderContainer ? *_textureLoaderContainer : _textureLoader->Owner()).SetActive(true);
    _textureLoader->RequestExternal(std::move(id), std::move(url));
}

void VideoPlayerPlayButtonWidget::InitializeAddressable(std::string assetId, bool allowReplay) {
    _allowReplay = allowReplay;
    (_imageLoaderContainer ? *_imageLoaderContainer : _imageLoader->Owner()).SetActive(!assetId.empty());
    _imageLoader->Request(std::move(assetId));
}

void VideoPlayerPlayButtonWidget::ForcePlayClick() {
    if (!_active || (_hasEnded && !_allowReplay) || !_renderer)
        return;
    CrossPromo::VideoXpRenderer& renderer = *_renderer;
    // A replay starts from the first frame, and the flag is cleared so that later pauses do not
    // rewind.
    if (std::exchange(_hasEnded, false))
        renderer.Player().SetFrame(0);

    if (renderer.IsPlaying()) {
        _playIcon->SetActive(true);
        // The preview returns only if nothing has been played: a pause at frame 0 shows it, one at
        // frame 120 keeps the video's picture.
        _previewContainer->SetActive(renderer.Player().Frame() == 0);
        renderer.Pause();
        // Otherwise a load finishing after the pause would start the video again.
        StopWaitingForLoad();
        return;
    }
    _playIcon->SetActive(false);
    _previewContainer->SetActive(false);
    renderer.Play();
    // Not prepared yet: it starts once it is.
    if (!renderer.Player().IsPlaying() && !std::exchange(_waitingForLoad, true))
        renderer.OnLoaded.Add(this, &VideoPlayerPlayButtonWidget::HandleLoaded);
}

void VideoPlayerPlayButtonWidget::HandleLoaded() {
    // Unsubscribes first, so a later load does not start playback by itself.
    StopWaitingForLoad();
    if (_renderer)
        _renderer->Play();
}

void VideoPlayerPlayButtonWidget::StopWaitingForLoad() {
    // The flag is cleared as it is read, so repeated calls do nothing and the next wait can
    // subscribe anew.
    if (std::exchange(_waitingForLoad, false) && _renderer)
        _renderer->OnLoaded.RemoveAll(this);
}

void VideoPlayerPlayButtonWidget::OnPlayEnd() {
    _hasEnded = true;
    if (_renderer)
        _renderer->StopVideo();
    // Without a replay the button takes no more presses.
    _playIcon->SetActive(_allowReplay);
}

void VideoPlayerPlayButtonWidget::SetButtonActiveState(bool newState) {
    _active = newState;
    _playIcon->SetActive(newState);
}

VORN_REFLECT(VideoPlayerPlayButtonWidget, Component) {
    FIELDS(_renderer, _playButton, _playIcon, _previewContainer, _textureLoader, _textureLoaderContainer, _imageLoader,
           _imageLoaderContainer);
}

} // namespace VORN::Tarnox
