#pragma once

#include "content/assets/AssetLoader.h"
#include "core/OrderedMap.h"
#include "engine/audio/AudioClip.h"
#include "runner/flow/audio/AudioHandler.h"
#include "runner/flow/audio/ChannelListeners.h"

namespace VORN::Tarnox {

class ThemeConfig;

/// A sound that a channel asks for.
struct EventAudioMapping {
    Ref<EventChannel> Event;
    Ref<Tarnox::AudioClipInfo> AudioClipInfo;
};

/// The main scene's sound: plays the music and the jingles that channels ask for, and mutes the mixer's groups as the
/// settings and the pause demand. Which channel plays which sound is data.
class GameAudio final : public AudioHandler {
public:
    /// Empty for a value that is no group.
    static std::string_view GetAudioMixerParameter(TarnoxMixerGroup group);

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

    Ref<AudioSource> _musicAudioSource;
    float _resetMusicTime = 10; ///< A run that starts this many seconds into the track restarts it.
    Ref<EventChannel> _playerStartedRunEvent;
    Ref<EventChannel> _stopAllGameAudioSources;
    Ref<AudioClipInfo> _coinCountup;
    float _coinCountupSpacing = 0.0625f; ///< Seconds.
    Ref<EventChannelFloat> _startCoinCountup;
    Ref<EventChannel> _stopCoinCountup;
    Ref<AudioMixer> _mixer;
    Ref<BoolVariable> _isGamePaused; ///< Mutes the run's effects.
    std::vector<EventAudioMapping> _mapping;

    ChannelListeners _listeners;
    RoutineId _coinCountupRoutine = 0;
    Ref<ThemeConfig> _theme; ///< Null while a city loads.
    AbstractAssetLoader<AudioClip> _musicLoader{this, true};
    OrderedMap<TarnoxMixerGroup, float> _initialVolumes; ///< Decibels, as authored.
};

} // namespace VORN::Tarnox
