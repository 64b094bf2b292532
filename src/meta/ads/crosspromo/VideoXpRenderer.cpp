/*
 * Drives a video player through its cycle and reports each stage through the events of the
 * renderer base. Initialize hands the player to the content, which calls back into
 * OnRendererPrepared; that gives the player its texture and starts preparation. The player's own
 * prepared event then applies the mute state and leads to OnReadyForPlay, which may start
 * playback. The paused flag records a wish to pause, apart from a pause caused by lost focus.
 */
#include "meta/ads/crosspromo/VideoXpRenderer.h"

#include <algorithm>

#include "content/device/AppLifeCycle.h"
#include "core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/layout/Layout.h"
#include "meta/ads/crosspromo/Utils.h"
#include "meta/ads/crosspromo/XPRendererBase.h"
#include "records/AppCore.h"

namespace VORN::CrossPromo {

void VideoXpRenderer::OnCreate() {
    VideoPlayer& player = Player();
    player.OnPrepared.Add(this, [this] { PlayerOnPrepareCompleted(Player()); });
    player.OnError.Add(this, [this](const std::string& message) { PlayerOnErrorReceived(Player(), message); });
    player.OnEnded.Add(this, [this] { PlayerOnLoopPointReached(Player()); });
    player.OnStarted.Add(this, [this] { PlayerOnStarted(Player()); });
    if (const Ref<Tarnox::AppLifeCycle> lifeCycle = Tarnox::AppCore::Instance().LifeCycle)
        lifeCycle->OnApplicationFocusEvent.Add(this, &VideoXpRenderer::OnFocus);
}

void VideoXpRenderer::PlayerOnPrepareCompleted(VideoPlayer& source) {
    // Muting before preparation only stores the flag, so it is applied to the tracks here, ahead
    // of a possible automatic start.
    SetRendererMuted(_isSoundsMuted);
    // 1920 by 1080 gives about 1.78. A height of 0 gives 0, which OnReadyForPlay ignores, so the
    // fitter keeps its ratio.
    OnReadyForPlay(source.Height() > 0 ? static_cast<float>(source.Width()) / static_cast<float>(source.Height()) : 0);
}

void VideoXpRenderer::PlayerOnErrorReceived(VideoPlayer&, const std::string& message) {
    OnErrorReceived(message);
}

void VideoXpRenderer::PlayerOnLoopPointReached(VideoPlayer&) {
    OnRendererPlayStateChanged(false);
    OnRendererFinishedPlaying();
}

void VideoXpRenderer::PlayerOnStarted(VideoPlayer&) {
    OnRendererPlayStateChanged(true);
}

void VideoXpRenderer::OnDestroy() {
    // The base calls the virtual Reset, so the override below still finds the texture and clears
    // it before it is dropped here.
    XpRenderer::OnDestroy();
    if (_player) {
        _player->OnPrepared.RemoveAll(this);
        _player->OnError.RemoveAll(this);
        _player->OnEnded.RemoveAll(this);
        _player->OnStarted.RemoveAll(this);
    }
    _loadedRenderTexture = nullptr;
}

void VideoXpRenderer::Play() {
    if (!Player().IsPrepared())
        return;
    _isPaused = false;
    Player().Play();
}

void VideoXpRenderer::Pause() {
    // Set even when nothing is playing, so that a returning focus does not start the video.
    _isPaused = true;
    PauseInternal();
}

void VideoXpRenderer::PauseInternal() {
    if (!Player().IsPlaying())
        return;
    Player().Pause();
    OnRendererPlayStateChanged(false);
}

void VideoXpRenderer::StopVideo() {
    if (!Player().IsPlaying())
        return;
    Player().Stop();
    OnRendererPlayStateChanged(false);
}

void VideoXpRenderer::SetRendererMuted(bool muted) {
    _isSoundsMuted = muted;
    if (!Player().IsPrepared())
        return;
    for (int track = 0; track < Player().AudioTrackCount(); ++track)
        Player().SetAudioTrackMuted(track, muted);
}

void VideoXpRenderer::Reset() {
    XpRenderer::Reset();
    if (IsPlaying())
        OnRendererPlayStateChanged(false);
    if (_loadedRenderTexture)
        Utility::Utils::ClearOutRenderTexture(*_loadedRenderTexture);
    if (_rawImage)
        _rawImage->SetTexture(nullptr);
}

void VideoXpRenderer::OnRendererPrepared() {
    VideoPlayer& player = Player();
    player.SetFrame(0);
    player.TargetTexture = CreateRenderTexture();
    _rawImage->SetTexture(player.TargetTexture);
    player.Prepare();
}

Shared<Texture> VideoXpRenderer::CreateRenderTexture() {
    if (!_loadedRenderTexture) {
        // A setting of 4096 gives 2048, and 0 gives 16. The texture is made once and reused for
        // later videos until OnDestroy.
        const int size = std::clamp(_renderTextureSize, 16, 2048);
        _loadedRenderTexture = std::make_shared<Texture>(size, size);
    }
    return _loadedRenderTexture;
}

void VideoXpRenderer::OnFocus(bool hasFocus) {
    if (!hasFocus)
        return PauseInternal();
    // A video still at frame 0 is not started by a returning focus.
    if (Player().Frame() > 0 && !_isPaused)
        Play();
}
VORN_REFLECT(VideoXpRenderer, XPRendererBase) {
    FIELD(_aspectRatioFitter);
    FIELD(_autoPlay);
    FIELD(_rawImage);
    FIELD(_renderTextureSize);
}

} // namespace VORN::CrossPromo
