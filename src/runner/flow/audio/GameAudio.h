#pragma once

#include "content/assets/AbstractAssetLoader.h"
#include "core/OrderedMap.h"
#include "engine/audio/AudioClip.h"
#include "foundation/signals/EventChannelFloat.h"
#include "runner/flow/audio/AudioClipInfo.h"
#include "runner/flow/audio/AudioHandler.h"
#include "runner/flow/audio/ChannelListeners.h"
#include "runner/flow/audio/EventAudioMapping.h"

namespace VORN::Tarnox {

class ThemeConfig;

/// The main scene's sound: plays the music and the jingles that channels ask for, and mutes the mixer's groups as the
/// settings and the pause demand. Which channel plays which sound is data.
class GameAudio final : public AudioHandler {
public:
    static constexpr std::string_view EffectsVolumeParameter = "EffectsVolume";
    static constexpr std::string_view MusicVolumeParameter = "MusicVolume";
    static constexpr std::string_view UIVolumeParameter = "UIVolume";

    /// Empty for a value that is no group.
    static std::string_view GetAudioMixerParameter(TarnoxMixerGroup group);

    // Each plays its one sound. Those that no channel plays are for the scene to bind.
    void PlayRunStartAudio() { PlayClip(*_introGameStartAudio); }
    void PlayMysteryBoxOpenAudio() { PlayClip(*_mysteryBoxOpenAudio); }
    void PlayPlingAudio() { PlayClip(*_plingAudio); }
    void PlayMysteryBoxRewardShow() { PlayClip(*_mysteryBoxRewardShowAudio); }
    void PlayCelebrationTapAudio() { PlayClip(*_celebrationTapAudio); }
    void PlayUnlockAudio() { PlayClip(*_unlockAudio); }
    void PlayUnlockTierAudio() { PlayClip(*_tierUnlockAudio); }
    void PlayGuiCash() { PlayClip(*_guiCashAudio); }
    void PlayGuiTap() { PlayClip(*_guiTap); }
    void PlayGuiClosePopup() { PlayClip(*_guiClosePopup); }
    void PlayHighScoreAudio() { PlayClip(*_newHighscore); }
    void PlayNormalDropdownSound() { PlayClip(*_normalDropdownSound); }
    void PlaySpecialDropdownSound() { PlayClip(*_specialDropdownSound); }
    void PlayGuardProximityAudio() { PlayClip(*_guardProximityAudio); }

    /// Repeats a tick whose pitch rises by an octave over that many seconds.
    void PlayCoinCountup(float playTime);
    void StopCoinCountup() { StopRoutine(_coinCountupRoutine); }

    void SetMusicMuteState(bool mute) { SetMuteState(mute, TarnoxMixerGroup::Music); }
    void SetEffectsMuteState(bool mute) { SetMuteState(mute, TarnoxMixerGroup::Effects); }
    void SetUIMuteState(bool mute) { SetMuteState(mute, TarnoxMixerGroup::UI); }
    void UpdateMusicVolume(float volume) { _musicAudioSource->Volume = volume; }

private:
    VORN_REFLECTED;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void HandleProfileChanged();
    void HandleThemeLoaded(Ref<ThemeConfig> theme);
    void HandleCityLeft();
    void HandleRunStarted();
    void ApplySoundSettings();
    void SetMuteState(bool mute, TarnoxMixerGroup group);
    void PlaySelectedOrThemeMusic();
    void PlayThemeMusic();
    /// It goes on from where the last track was, if it is that long.
    void SelectClip(Shared<AudioClip> clip);
    Routine CountCoins(Ref<AudioSource> source, float playTime);

    using Sound = Ref<AudioClipInfo>;
    using Channel = Ref<EventChannel>;

    Ref<AudioSource> _musicAudioSource;
    float _resetMusicTime = 10; ///< A run that starts this many seconds into the track restarts it.
    Sound _introGameStartAudio, _mysteryBoxOpenAudio, _plingAudio, _mysteryBoxRewardShowAudio, _celebrationTapAudio,
        _unlockAudio, _tierUnlockAudio, _guiCashAudio, _coinCountup, _newHighscore, _normalDropdownSound,
        _specialDropdownSound, _guardProximityAudio, _guiTap, _guiClosePopup;
    /// Held for the scene; the music does not wait for the home screen.
    Channel _mainMenuFullyShown;
    Channel _mysteryBoxOpenAudioEvent, _plingAudioEvent, _guiTapEvent, _guiClosePopupEvent, _playerStartedRunEvent;
    Ref<EventChannelFloat> _startCoinCountup; ///< With the seconds that the count lasts.
    Channel _stopCoinCountup;
    // Any of these may be unset.
    Channel _playHighscoreAuido, _playNormalDropdownSound, _playSpecialDropdownSound, _playGuardProximityAudio,
        _playUnlockTierAudio, _playGuiCashAudio, _stopAllGameAudioSources;
    float _coinCountupSpacing = 0.0625f; ///< Seconds.
    Ref<AudioMixer> _mixer;
    Ref<BoolVariable> _isGamePaused; ///< Mutes the run's effects; may be unset.
    std::vector<EventAudioMapping> _mapping;

    ChannelListeners _listeners;
    RoutineId _coinCountupRoutine = 0;
    Ref<ThemeConfig> _theme; ///< Null while a city loads.
    AbstractAssetLoader<AudioClip> _musicLoader{this, true};
    OrderedMap<TarnoxMixerGroup, float> _initialVolumes; ///< Decibels, as authored.
};

} // namespace VORN::Tarnox
