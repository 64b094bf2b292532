#pragma once

#include "engine/animation/AnimationCurve.h"
#include "foundation/signals/EventChannelBool.h"
#include "runner/flow/audio/AnimationEventAudioMapping.h"
#include "runner/flow/audio/AudioClipInfo.h"
#include "runner/flow/audio/AudioHandler.h"
#include "runner/flow/audio/ChannelListeners.h"

#include <array>

namespace VORN::Tarnox {

class ActivePowerups;
class CharacterAnimationEventType;
class CharacterGraphicsController;
class CharacterMotor;
class CharacterMotorEvents;
class CharacterStumble;
struct DeathCause;

/// The runner's own sounds: dodges, crashes, pickups, powers and boosters. Coins taken in the air climb a scale.
class CharacterAudio final : public AudioHandler {
public:
    /// 1 is to the right.
    void PlayLaneChangeAudio(int direction, const AudioClipInfo& leftClip, const AudioClipInfo& rightClip);

private:
    VORN_REFLECTED;
    using Sound = Ref<AudioClipInfo>;
    using Channel = Ref<EventChannel>;
    /// The coins of a flight over which the pitch curve runs.
    static constexpr float FlightCoins = 216;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<AudioSource> AddOwnSource(const AudioClipInfo& sound, TarnoxMixerGroup group, bool loop);
    void HandleLaneChange(int direction);
    void HandleStumble(const DeathCause& cause);
    void HandleKilled(const DeathCause& cause);
    void HandleCoin(bool inAir);
    void HandleJetpackStart();
    void HandleJetpackEnd();
    void HandleHeadstart();
    void HandleAnimationEvent(Ref<CharacterAnimationEventType> type);
    /// False, with the warning, when the tier has no sound.
    bool PlayTier(const std::vector<Sound>& sounds, int tier, std::string_view warning);

    Ref<CharacterStumble> _characterStumble;
    Ref<CharacterMotor> _characterMotor;
    Ref<CharacterMotorEvents> _characterEvents;
    Ref<CharacterGraphicsController> _characterGraphicsController;
    Ref<ActivePowerups> _activePowerups;
    Ref<BoolVariable> _muteSprayCan;

    Sound _dodgeLeft, _dodgeRight, _hoverboardDodgeLeft, _hoverboardDodgeRight, _teleboardDodgeLeft,
        _teleboardDodgeRight;
    Sound _stumbleSound, _stumbleBushSound, _stumbleSideSound;
    Sound _powerupSound, _powerdownSound, _coinSound, _pickupSound, _jetpackLoop, _magnetLoop, _reviveSfx;
    std::vector<Sound> _headstartSound, _scoreBoosterSound; ///< By tier.
    std::vector<AnimationEventAudioMapping> _animationSounds;

    // Any channel may be unset.
    Ref<EventChannelBool> _coinAudioSelected; ///< With whether the coin was in the air.
    Channel _characterAutoRevived, _playerRevived, _jetpackStart, _jetpackEnd, _magnetStart, _magnetEnd;
    // Each pickup plays the pickup sound, and so does a board that appears.
    Channel _doubleScorePickedUp, _magnetPickedUp, _pogoStickPickedUp, _sneakersPickedUp, _letterPickedUp,
        _mysteryBoxPickedUp, _superMysteryBoxPickedUp, _seasonTokenPickedUp, _keyPickedUp, _characterLetterPickedUp,
        _mysteryPowerupPickedUp, _hoverboardEnabled;
    Channel _powerupExpired, _hoverboardExpired; ///< Each plays the power-down sound.
    Channel _headstartEngaged, _headstartIncreased, _headstartEnded, _scoreBoosterAdded;

    AnimationCurve _jetpackPitchCurve; ///< Octaves, over a flight from 0 to 1.
    /// Semitones above half the pitch.
    std::vector<int> _pentatonicScale{12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28};

    ChannelListeners _listeners;
    std::array<Sound, 3> _stumbleClips; ///< By stumble type.
    Ref<AudioSource> _jetpackSource, _magnetSource, _reviveSource;
    size_t _scaleSequence = 0;
    int _flySequence = 0;
};

} // namespace VORN::Tarnox
