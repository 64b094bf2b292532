/*
 * Plays the music and the interface sounds, and keeps the mixer volumes in line with the player's
 * settings. Channels lead to short sounds on the pool, while the music has its own source. A
 * loaded profile, a new theme or a changed selection leads to PlaySelectedOrThemeMusic, which asks
 * the loader for the chosen track or falls back to the theme's; both end in SelectClip. Changed
 * settings and the pause flag lead to ApplySoundSettings. OnCreate must read the mixer's volumes
 * before anything is muted, because unmuting restores them.
 */
#include "runner/flow/audio/GameAudio.h"

#include "content/gamedata/GameDataManager.h"
#include "content/gamedata/GeneralData.h"
#include "core/Reflect.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/profile/SettingsModel.h"
#include "runner/flow/audio/AudioClipInfo.h"
#include "runner/flow/audio/AudioHandler.h"
#include "runner/flow/audio/EventAudioMapping.h"
#include "runner/world/themes/ThemeConfig.h"
#include "runner/world/themes/ThemeSystem.h"

namespace VORN::Tarnox {

namespace {

/// Empty before there is a profile.
Shared<SettingsModel> Settings() {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current;
    return profile ? profile->Settings : nullptr;
}
} // namespace

std::string_view GameAudio::GetAudioMixerParameter(TarnoxMixerGroup group) {
    switch (group) {
    case TarnoxMixerGroup::Effects: return EffectsVolumeParameter;
    case TarnoxMixerGroup::Music: return MusicVolumeParameter;
    case TarnoxMixerGroup::UI: return UIVolumeParameter;
    }
    return {};
}

void GameAudio::OnCreate() {
    for (const TarnoxMixerGroup group : {TarnoxMixerGroup::Effects, TarnoxMixerGroup::Music, TarnoxMixerGroup::UI}) {
        // A group whose parameter the mixer does not have is left out, and OnDestroy then skips
        // it.
        if (const std::optional<float> volume = _mixer->GetFloat(GetAudioMixerParameter(group)))
            _initialVolumes[group] = *volume;
    }
    _musicLoader.OnRequestSuccess.Add(this, [this](Ref<AudioClip> clip) {
        // SelectClip wants shared ownership, while the loader hands over only a Ref, so the owner
        // is got from the clip itself.
        SelectClip(std::static_pointer_cast<AudioClip>(clip->shared_from_this()));
    });
    // A track that fails to load is replaced by the theme's music.
    _musicLoader.OnRequestError.Add(this, &GameAudio::PlayThemeMusic);
    SetupAudioSources();
}

void GameAudio::OnDestroy() {
    // The mixer outlives the scene, and a later one would take silence for its authored volume.
    for (const auto& [group, volume] : _initialVolumes)
        SetMuteState(false, group);
}

void GameAudio::OnEnable() {
    AppManagers::Profiles().OnProfileLoaded.Add(this, &GameAudio::HandleProfileChanged);
    AppManagers::Profiles().OnProfileMerged.Add(this, &GameAudio::HandleProfileChanged);
    ThemeSystem::Instance().OnThemeConfigLoaded.Add(this, &GameAudio::HandleThemeLoaded);
    ThemeSystem::Instance().OnSequenceStarted.Add(this, &GameAudio::HandleCityLeft);
    if (_isGamePaused)
        _isGamePaused->OnChanged.Add(this, &GameAudio::ApplySoundSettings);
    // Used without a check here and in OnDisable, so this channel must be set, unlike those in the
    // list.
    _startCoinCountup->AddListener(this, &GameAudio::PlayCoinCountup);
    _listeners.Add(_mysteryBoxOpenAudioEvent, {this, &GameAudio::PlayMysteryBoxOpenAudio});
    _listeners.Add(_plingAudioEvent, {this, &GameAudio::PlayPlingAudio});
    _listeners.Add(_guiTapEvent, {this, &GameAudio::PlayGuiTap});
    _listeners.Add(_guiClosePopupEvent, {this, &GameAudio::PlayGuiClosePopup});
    _listeners.Add(_playerStartedRunEvent, {this, &GameAudio::HandleRunStarted});
    _listeners.Add(_stopCoinCountup, {this, &GameAudio::StopCoinCountup});
    _listeners.Add(_playHighscoreAuido, {this, &GameAudio::PlayHighScoreAudio});
    _listeners.Add(_playNormalDropdownSound, {this, &GameAudio::PlayNormalDropdownSound});
    _listeners.Add(_playSpecialDropdownSound, {this, &GameAudio::PlaySpecialDropdownSound});
    _listeners.Add(_playGuardProximityAudio, {this, &GameAudio::PlayGuardProximityAudio});
    _listeners.Add(_playUnlockTierAudio, {this, &GameAudio::PlayUnlockTierAudio});
    _listeners.Add(_playGuiCashAudio, {this, &GameAudio::PlayGuiCash});
    // Stops the pool only; the music has its own source and plays on.
    _listeners.Add(_stopAllGameAudioSources, {this, &GameAudio::StopAllSources});
    // The lambda holds its own copy of the sound's reference, so it does not depend on the loop
    // variable.
    for (const EventAudioMapping& entry : _mapping)
        _listeners.Add(entry.Event, {this, [this, sound = entry.AudioClipInfo] { PlayClip(*sound); }});
    // A profile that was loaded before this point will not announce itself again, so it is handled
    // at once.
    if (Settings())
        HandleProfileChanged();
}

void GameAudio::OnDisable() {
    AppManagers::Profiles().OnProfileLoaded.RemoveAll(this);
    AppManagers::Profiles().OnProfileMerged.RemoveAll(this);
    if (const auto settings = Settings()) {
        settings->OnSelectedMusicChanged.RemoveAll(this);
        settings->OnSoundSettingsChanged.RemoveAll(this);
    }
    ThemeSystem::Instance().OnThemeConfigLoaded.RemoveAll(this);
    ThemeSystem::Instance().OnSequenceStarted.RemoveAll(this);
    if (_isGamePaused)
        _isGamePaused->OnChanged.RemoveAll(this);
    _startCoinCountup->OnTriggered.RemoveAll(this);
    _listeners.Clear();
}

void GameAudio::HandleProfileChanged() {
    const auto settings = Settings();
    // Removed before it is added, because a merge can come after a load with the same settings;
    // with two listeners one change would restart the music choice twice.
    settings->OnSelectedMusicChanged.RemoveAll(this);
    settings->OnSelectedMusicChanged.Add(this, &GameAudio::PlaySelectedOrThemeMusic);
    settings->OnSoundSettingsChanged.RemoveAll(this);
    settings->OnSoundSettingsChanged.Add(this, &GameAudio::ApplySoundSettings);
    PlaySelectedOrThemeMusic();
    ApplySoundSettings();
}

void GameAudio::HandleThemeLoaded(Ref<ThemeConfig> theme) {
    // The exchange stores the new theme and compares the old one, so loading the same theme again
    // leaves the music alone.
    if (std::exchange(_theme, theme) != theme)
        PlaySelectedOrThemeMusic();
}

void GameAudio::HandleCityLeft() {
    // With no theme held, the next one counts as new even if it is the same, and until then
    // PlaySelectedOrThemeMusic does nothing.
    _theme = nullptr;
    _musicAudioSource->SetClip(nullptr);
}

void GameAudio::HandleRunStarted() {
    // Music that has only just begun runs on into the run. With a limit of 10, a track at 4
    // seconds is kept and one at 12 is started again.
    if (_musicAudioSource->PlaybackTime() < _resetMusicTime)
        return;
    _musicAudioSource->Stop();
    _musicAudioSource->Play();
}

void GameAudio::ApplySoundSettings() {
    const auto settings = Settings();
    if (!settings)
        return;
    SetMusicMuteState(!settings->ShouldPlayMusic());
    // Interface and effects share one setting, but a pause silences the effects alone, so menus
    // can still be heard.
    SetUIMuteState(!settings->ShouldPlaySFX());
    SetEffectsMuteState(!settings->ShouldPlaySFX() || (_isGamePaused && _isGamePaused->Value()));
}

void GameAudio::SetMuteState(bool mute, TarnoxMixerGroup group) {
    // Unmuting goes back to the volume that OnCreate read, not to full volume.
    _mixer->SetFloat(GetAudioMixerParameter(group), mute ? AudioMixerGroup::Silence : _initialVolumes.ValueOr(group));
}

void GameAudio::PlaySelectedOrThemeMusic() {
    const auto settings = Settings();
    // Profile and theme can arrive in either order; the first finds the other absent and returns,
    // and the second starts the music.
    if (!settings || !_theme)
        return;
    UpdateMusicVolume(_theme->BackgroundMusicVolume);

    // A new list of tracks sends everybody back to the city's music.
    const std::string& release = GameDataManager::Instance().General()->AvailableMusicRelease;
    if (release != settings->SelectedMusicVersion) {
        // Stored before the changes are announced, so a listener that leads back here finds the
        // versions equal and does not reset again.
        settings->SelectedMusicVersion = release;
        settings->SelectedMusic.reset();
        settings->NotifyChanges();
    }

    // The earlier request is cleared in both cases, also when the theme's music plays and nothing
    // new is requested.
    _musicLoader.ClearRequest();
    if (const std::string selected = settings->SelectedMusic.value_or(""); !selected.empty())
        _musicLoader.Request(selected);
    else
        PlayThemeMusic();
}

void GameAudio::PlayThemeMusic() {
    if (_theme && _theme->BackgroundMusic)
        SelectClip(_theme->BackgroundMusic);
}

void GameAudio::SelectClip(Shared<AudioClip> clip) {
    // Read before the clip is changed, so that the new track can go on from the same position.
    // From 50 seconds, a track of 120 starts at 50, but one of 40 starts at 0. If the source is
    // still playing after the change, its position is left alone.
    const float time = _musicAudioSource->PlaybackTime();
    _musicAudioSource->SetClip(clip);
    if (_musicAudioSource->IsPlaying())
        return;
    _musicAudioSource->SetPlaybackTime(time < clip->Length() ? time : 0);
    _musicAudioSource->Play();
}

void GameAudio::PlayCoinCountup(float playTime) {
    // Ends a count that is still running, so that two do not tick at once.
    StopCoinCountup();
    // A muted sound gives no source, and then no count is started.
    if (const Ref<AudioSource> source = PlayClip(*_coinCountup))
        _coinCountupRoutine = StartRoutine(CountCoins(source, playTime));
}

Routine GameAudio::CountCoins(Ref<AudioSource> source, float playTime) {
    // The pitch climbs one octave over the play time: 1 at the start, about 1.41 halfway, towards
    // 2 at the end. A play time of 0 never enters the loop, so nothing divides by 0.
    for (const double start = Time::Now(); Time::Now() < start + playTime;) {
        // Taken before the wait, so each tick sounds at the pitch of the moment when its wait
        // began.
        const float pitch = std::exp2(static_cast<float>(Time::Now() - start) / playTime);
        co_await WaitSeconds{_coinCountupSpacing};
        // Another sound may have taken the source between two ticks.
        if (source->Clip() != _coinCountup->Clip())
            source = PlayClip(*_coinCountup);
        // Set after PlayClip, which draws a pitch of its own and would overwrite this one.
        source->Pitch = pitch;
        source->Play();
    }
}
// The current theme, the volumes first read and the running count are not registered, as the code
// above fills them at run time.
VORN_REFLECT(GameAudio, AudioHandler) {
    FIELDS(_musicAudioSource, _resetMusicTime);
    FIELDS(_introGameStartAudio, _mysteryBoxOpenAudio, _plingAudio, _mysteryBoxRewardShowAudio, _celebrationTapAudio,
           _unlockAudio, _tierUnlockAudio, _guiCashAudio, _coinCountup, _newHighscore, _normalDropdownSound,
           _specialDropdownSound, _guardProximityAudio, _guiTap, _guiClosePopup);
    FIELDS(_mainMenuFullyShown, _mysteryBoxOpenAudioEvent, _plingAudioEvent, _guiTapEvent, _guiClosePopupEvent,
           _playerStartedRunEvent, _startCoinCountup, _stopCoinCountup, _playHighscoreAuido, _playNormalDropdownSound,
           _playSpecialDropdownSound, _playGuardProximityAudio, _playUnlockTierAudio, _playGuiCashAudio,
           _stopAllGameAudioSources);
    FIELDS(_coinCountupSpacing, _mixer, _isGamePaused, _mapping);
    METHODS(PlayRunStartAudio, PlayMysteryBoxOpenAudio, PlayPlingAudio, PlayMysteryBoxRewardShow,
            PlayCelebrationTapAudio, PlayUnlockAudio, PlayUnlockTierAudio, PlayGuiCash, PlayGuiTap, PlayGuiClosePopup,
            PlayHighScoreAudio, PlayNormalDropdownSound, PlaySpecialDropdownSound, PlayGuardProximityAudio);
    METHODS(SetMusicMuteState, SetEffectsMuteState, SetUIMuteState, UpdateMusicVolume);
}

} // namespace VORN::Tarnox
