/*
 * Turns presses into play and pause calls on the bound player, and sets the icon and preview to
 * match. `OnCreate` binds the scene's renderer if there is one; without it, presses do nothing
 * until `Bind` is called. A press that comes before the video is ready is kept in
 * `_playWhenLoaded` and carried out by `NotifyPrepared`. After the end, `_hasEnded` makes the next
 * press rewind first, or blocks it when replay is not allowed.
 */
#include "ui/video/VideoPlayerPlayButtonWidget.h"

#include "content/assets/TextureLoader.h"
#include "ui/images/ImageLoader.h"
#include "ui/video/VideoPlayerDataUrl.h"
#include "ui/video/VideoPlayerWidget.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

void VideoPlayerPlayButtonWidget::OnCreate() {
    _playButton->OnClick.Add(this, &VideoPlayerPlayButtonWidget::ForcePlayClick);
    if (const Ref<VideoPlayerWidget> renderer = _renderer) {
        Bind(&renderer->Player(), [renderer] { renderer->PlayVideo(); }, [renderer] { renderer->PauseVideo(); });
        renderer->OnVideoPrepared.Add(this, &VideoPlayerPlayButtonWidget::NotifyPrepared);
    }
}

void VideoPlayerPlayButtonWidget::Bind(Ref<VideoPlayer> player, std::function<void()> play,
                                       std::function<void()> pause) {
    // Without this, the end of the former player would still mark this button's video as ended.
    if (_player)
        _player->OnEnded.RemoveAll(this);
    _player = std::move(player);
    _play = std::move(play);
    _pause = std::move(pause);
    if (_player)
        _player->OnEnded.Add(this, &VideoPlayerPlayButtonWidget::OnPlayEnd);
}

void VideoPlayerPlayButtonWidget::NotifyPrepared() {
    // The kept press is cleared as it is used, so a later preparation does not start the video by
    // itself.
    if (std::exchange(_playWhenLoaded, false) && _play)
        _play();
}

void VideoPlayerPlayButtonWidget::InitializeUrl(std::string id, std::string url, bool allowReplay) {
    _allowReplay = allowReplay;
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
    if (!_active || (_hasEnded && !_allowReplay) || !_player)
        return;
    VideoPlayer& player = *_player;
    if (std::exchange(_hasEnded, false))
        player.SetFrame(0);

    // Read before `_pause` or `_play` changes it, since the icon, the preview and the choice of
    // call all depend on the state at the press.
    const bool pausing = player.IsPlaying();
    _playIcon->SetActive(pausing);
    // The preview returns only for a pause at frame 0; paused at frame 120, it stays hidden.
    _previewContainer->SetActive(pausing && player.Frame() == 0);
    pausing ? _pause() : _play();
    // `VideoPlayerWidget::PlayVideo` does nothing before its player is prepared, so a player that
    // is still not playing means the press came too early.
    _playWhenLoaded = !pausing && !player.IsPlaying();
}

void VideoPlayerPlayButtonWidget::OnPlayEnd() {
    _hasEnded = true;
    if (_pause)
        _pause();
    // Without replay the icon stays hidden, as `ForcePlayClick` ignores further presses.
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
