/*
 * Plays a video into a texture and mutes the game meanwhile. `Initialize` has the data set up the
 * player, and its callback, `Prepare`, attaches the texture and starts the player's own
 * preparation. `OnPrepared` then fits the aspect ratio, plays if `_autoPlay` is set and tells the
 * listeners. The mute is kept in the profile's settings rather than here, so pausing, stopping, a
 * final end and destruction have to lift it.
 */
#include "ui/video/VideoPlayerWidget.h"

#include "content/device/AppLifeCycle.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/profile/SettingsModel.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

void VideoPlayerWidget::OnCreate() {
    if (_videoButton)
        _videoButton->OnClick.Add(this, [this] { OnVideoClick.Raise(); });
    _videoPlayer->OnPrepared.Add(this, &VideoPlayerWidget::OnPrepared);
    // A looping video carries on after its end, so the mute stays; otherwise the sound comes back.
    _videoPlayer->OnEnded.Add(this, [this] { OverrideIsMuted(_videoPlayer->Loop); });
    if (const Ref<AppLifeCycle> lifeCycle = AppCore::Instance().LifeCycle)
        lifeCycle->OnApplicationFocusEvent.Add(this, &VideoPlayerWidget::OnFocus);
}

void VideoPlayerWidget::OnDestroy() {
    if (_currentData)
        _currentData->Destroy();
    OverrideIsMuted(false);
}

void VideoPlayerWidget::Initialize(Shared<VideoPlayerData> data) {
    // The same data given again must not be destroyed: a `VideoPlayerDataClip`, for one, would
    // lose its clip just before it is asked for it. `data` must not be null.
    if (_currentData && _currentData != data)
        _currentData->Destroy();
    _currentData = std::move(data);
    _currentData->PreparePlayer(*_videoPlayer, {this, &VideoPlayerWidget::Prepare});
}

void VideoPlayerWidget::Prepare() {
    _videoPlayer->SetFrame(0);
    // The texture is made once and reused for later videos. It is square whatever the video's
    // shape; the aspect fitter gives the picture its proportions.
    if (!_loadedRenderTexture)
        _loadedRenderTexture = New<Texture>(_renderTextureSize, _renderTextureSize);
    _videoPlayer->TargetTexture = _loadedRenderTexture;
    _videoRawImage->SetTexture(_loadedRenderTexture);
    _videoPlayer->Prepare();
}

void VideoPlayerWidget::OnPrepared() {
    // The casts keep the fraction: 1920 by 1080 gives about 1.78, where whole numbers would give
    // 1.
    _aspectFitter->SetAspectRatio(static_cast<float>(_videoPlayer->Width()) /
                                  static_cast<float>(_videoPlayer->Height()));
    if (_autoPlay)
        PlayVideo();
    OnVideoPrepared.Raise();
}

void VideoPlayerWidget::OnFocus(bool hasFocus) {
    if (hasFocus) {
        if (std::exchange(_pausedByFocus, false))
            PlayVideo();
        return;
    }
    // Read before the pause, which would make it false. `|=` keeps the flag if focus is lost twice
    // in a row, when the video is already paused; a video the player paused is not resumed.
    _pausedByFocus |= _videoPlayer->IsPlaying();
    PauseVideo();
}

void VideoPlayerWidget::PlayVideo() {
    if (!_videoPlayer->IsPrepared())
        return;
    _videoPlayer->Play();
    OverrideIsMuted(true);
}

void VideoPlayerWidget::PauseVideo() {
    if (!_videoPlayer->IsPlaying())
        return;
    _videoPlayer->Pause();
    OverrideIsMuted(false);
}

void VideoPlayerWidget::StopVideo() {
    if (!_videoPlayer->IsPlaying())
        return;
    _videoPlayer->Stop();
    OverrideIsMuted(false);
}

void VideoPlayerWidget::OverrideIsMuted(bool forceMuted) {
    // Without a current profile there are no settings to change, so the call does nothing.
    if (const auto profile = AppManagers::Profiles().Current)
        forceMuted ? profile->Settings->MuteTemporary() : profile->Settings->RestoreFromTemporaryMute();
}

VORN_REFLECT(VideoPlayerWidget, Component) {
    FIELDS(_videoPlayer, _videoRawImage, _videoButton, _aspectFitter, _renderTextureSize, _autoPlay);
    METHODS(PlayVideo, PauseVideo, StopVideo);
}

} // namespace VORN::Tarnox
