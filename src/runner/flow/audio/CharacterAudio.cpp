/*
 * Turns what happens to the runner into sounds. OnEnable connects events and channels to the
 * handlers, and OnDisable takes all of them off again. Short sounds go through PlayClip and the
 * shared pool, while the jetpack, magnet and revive sounds have sources of their own that are
 * started and stopped directly. The coin sound is retuned before each play, from counters that
 * HandleCoin and HandleJetpackStart keep.
 */
#include "runner/flow/audio/CharacterAudio.h"

#include "core/EngineLog.h"
#include "core/Format.h"
#include "core/Reflect.h"
#include "meta/crew/animation/CharacterAnimationEventType.h"
#include "meta/crew/model/CharacterGraphics.h"
#include "records/crew/BoardData.h"
#include "records/crew/HoverboardPower.h"
#include "runner/character/CharacterStumble.h"
#include "runner/character/DeathCause.h"
#include "runner/character/graphics/CharacterGraphicsController.h"
#include "runner/character/motor/CharacterMotor.h"
#include "runner/flow/audio/AnimationEventAudioMapping.h"
#include "runner/flow/audio/AudioClipInfo.h"
#include "runner/flow/audio/AudioHandler.h"
#include "runner/session/ActivePowerups.h"
#include "runner/session/Hoverboard.h"
#include "runner/world/CharacterMotorEvents.h"

namespace VORN::Tarnox {

void CharacterAudio::OnCreate() {
    SetupAudioSources();
    // These sources are not in the pool, so PlayClip cannot take them for another sound and
    // StopAllSources does not stop them.
    _jetpackSource = AddOwnSource(*_jetpackLoop, TarnoxMixerGroup::Effects, true);
    _magnetSource = AddOwnSource(*_magnetLoop, TarnoxMixerGroup::Effects, true);
    _reviveSource = AddOwnSource(*_reviveSfx, TarnoxMixerGroup::UI, false);
    // The order is that of the stumble types, since HandleStumble uses the type as the index.
    _stumbleClips = {_stumbleSound, _stumbleBushSound, _stumbleSideSound};
    _muteSprayCan->SetValue(true);
}

// Does without ApplyTo: the volume is the top of the range instead of a draw, and the pitch is
// left as the new source has it.
Ref<AudioSource> CharacterAudio::AddOwnSource(const AudioClipInfo& sound, TarnoxMixerGroup group, bool loop) {
    const Ref<AudioSource> source = Owner().AddComponent<AudioSource>();
    source->SetClip(sound.Clip());
    source->Volume = sound.MaxVolume();
    source->Loop = loop;
    source->Output = GetAudioMixerGroup(group);
    return source;
}

void CharacterAudio::OnEnable() {
    // Listeners added directly, here and for the coin channel, must each be removed by hand in
    // OnDisable; those in the list go with one Clear.
    _characterStumble->OnStumble.Add(this, &CharacterAudio::HandleStumble);
    _characterStumble->OnKilled.Add(this, &CharacterAudio::HandleKilled);
    _characterEvents->OnLaneChangeStarted.Add(this, &CharacterAudio::HandleLaneChange);
    _characterGraphicsController->ModelGraphics()->OnAnimationEventTriggered.Add(this,
                                                                                 &CharacterAudio::HandleAnimationEvent);
    if (_coinAudioSelected)
        _coinAudioSelected->AddListener(this, &CharacterAudio::HandleCoin);

    _listeners.Add(_jetpackStart, {this, &CharacterAudio::HandleJetpackStart});
    _listeners.Add(_jetpackEnd, {this, &CharacterAudio::HandleJetpackEnd});
    // The delegates take plain pointers to the sources, so OnCreate must have made them by now.
    _listeners.Add(_magnetStart, {_magnetSource.Get(), &AudioSource::Play});
    _listeners.Add(_magnetEnd, {_magnetSource.Get(), &AudioSource::Stop});
    _listeners.Add(_characterAutoRevived, {_reviveSource.Get(), &AudioSource::Play});
    _listeners.Add(_playerRevived, {_reviveSource.Get(), &AudioSource::Play});
    _listeners.Add(_headstartEngaged, {this, &CharacterAudio::HandleHeadstart});
    _listeners.Add(_headstartIncreased, {this, &CharacterAudio::HandleHeadstart});
    _listeners.Add(_headstartEnded, {_jetpackSource.Get(), &AudioSource::Stop});
    // The tier is read when the channel fires, not when the listener is added.
    _listeners.Add(_scoreBoosterAdded, {this, [this] {
                                            PlayTier(_scoreBoosterSound, _activePowerups->ScoreBoosterTier->Value(),
                                                     "Cannot find score booster audio for tier {0}");
                                        }});
    for (const Channel& channel : {_doubleScorePickedUp, _magnetPickedUp, _pogoStickPickedUp, _sneakersPickedUp,
                                   _letterPickedUp, _mysteryBoxPickedUp, _superMysteryBoxPickedUp, _seasonTokenPickedUp,
                                   _keyPickedUp, _characterLetterPickedUp, _mysteryPowerupPickedUp, _hoverboardEnabled})
        _listeners.Add(channel, {this, [this] { PlayClip(*_pickupSound); }});
    for (const Channel& channel : {_powerupExpired, _hoverboardExpired})
        _listeners.Add(channel, {this, [this] { PlayClip(*_powerdownSound); }});
}

void CharacterAudio::OnDisable() {
    _characterStumble->OnStumble.RemoveAll(this);
    _characterStumble->OnKilled.RemoveAll(this);
    _characterEvents->OnLaneChangeStarted.RemoveAll(this);
    _characterGraphicsController->ModelGraphics()->OnAnimationEventTriggered.RemoveAll(this);
    if (_coinAudioSelected)
        _coinAudioSelected->OnTriggered.RemoveAll(this);
    _listeners.Clear();
}

void CharacterAudio::PlayLaneChangeAudio(int direction, const AudioClipInfo& leftClip, const AudioClipInfo& rightClip) {
    // Any direction other than 1, be it -1 or 0, gets the left sound.
    PlayClip(direction == 1 ? rightClip : leftClip);
}

void CharacterAudio::HandleLaneChange(int direction) {
    const CharacterGraphicsController& graphics = *_characterGraphicsController;
    // Without a board the plain dodge plays. With one, the teleboard sound needs the sideways
    // power and neither jetpack nor pogostick; in all other cases the ordinary board sound plays.
    if (!graphics.HoverboardActive())
        PlayLaneChangeAudio(direction, *_dodgeLeft, *_dodgeRight);
    else if (graphics.JetpackActive() || graphics.PogostickActive() ||
             !graphics.CurrentHoverboard()->HasPower(HoverboardPowerType::ZapSideways))
        PlayLaneChangeAudio(direction, *_hoverboardDodgeLeft, *_hoverboardDodgeRight);
    else
        PlayLaneChangeAudio(direction, *_teleboardDodgeLeft, *_teleboardDodgeRight);
}

void CharacterAudio::HandleStumble(const DeathCause& cause) {
    // As an unsigned number a negative type becomes very large, so the one check below stops it as
    // well as 3 and above. Such types stay silent.
    const auto type = static_cast<size_t>(_characterStumble->GetStumbleType(cause));
    if (type < _stumbleClips.size())
        PlayClip(*_stumbleClips[type]);
}

void CharacterAudio::HandleKilled(const DeathCause& cause) {
    // With the flag set, no stumble sound is played for the death.
    if (!cause.WasStumbling)
        HandleStumble(cause);
}

void CharacterAudio::HandleCoin(bool inAir) {
    const bool flying = _characterMotor->IsFlying();
    // Each coin in the air climbs one step and stays on the last; a coin on the ground or in
    // flight goes back to the first. The scale needs at least one entry. By default a ground coin
    // gives 12 / 12 - 1 = 0 octaves, pitch 1; the first air coin uses step 1, 13 / 12 - 1 = 0.083,
    // pitch about 1.06; the top step, 28, gives about 2.52.
    _scaleSequence = inAir && !flying ? std::min(_scaleSequence + 1, _pentatonicScale.size() - 1) : 0;
    // The counter rises after it is read, so the first coin of a flight is at 0, the 109th at 108
    // / 216 = 0.5, and from the 217th on the curve stays at its end.
    const float octaves = flying ? _jetpackPitchCurve.Evaluate(std::min(_flySequence++ / FlightCoins, 1.0f))
                                 : _pentatonicScale[_scaleSequence] / 12.0f - 1;
    // The one pitch of the whole range, so that the step is heard exactly.
    _coinSound->SetMinPitch(std::exp2(octaves));
    _coinSound->SetMaxPitch(std::exp2(octaves));
    PlayClip(*_coinSound);
}

void CharacterAudio::HandleJetpackStart() {
    PlayClip(*_powerupSound);
    _jetpackSource->Play();
    // The curve is rewound here and nowhere else, so coins in a headstart without a new jetpack
    // carry on from the last count.
    _flySequence = 0;
}

void CharacterAudio::HandleJetpackEnd() {
    PlayClip(*_powerdownSound);
    // The headstart loops on the same source, so this silences it too, whichever of the two
    // started it.
    _jetpackSource->Stop();
}

void CharacterAudio::HandleHeadstart() {
    // A tier without a sound does not start the loop either.
    if (PlayTier(_headstartSound, _activePowerups->HeadstartTier->Value(), "Cannot find headstart audio for tier {0}"))
        _jetpackSource->Play();
}

bool CharacterAudio::PlayTier(const std::vector<Sound>& sounds, int tier, std::string_view warning) {
    // Tiers count from 1: with three sounds, tiers 1 to 3 use places 0 to 2, while 0 and 4 log the
    // warning.
    if (tier < 1 || tier > std::ssize(sounds)) {
        EngineLog::Warning(Format(warning, tier));
        return false;
    }
    PlayClip(*sounds[tier - 1]);
    return true;
}

void CharacterAudio::HandleAnimationEvent(Ref<CharacterAnimationEventType> type) {
    // The first entry with this key wins, and a type without an entry is silently ignored.
    if (const auto entry = std::ranges::find(_animationSounds, type, &AnimationEventAudioMapping::Key);
        entry != _animationSounds.end())
        PlayClip(*entry->Value);
}
// The stumble list, the own sources, the listeners and the coin counters are not registered, as
// they are filled at run time.
VORN_REFLECT(CharacterAudio, AudioHandler) {
    FIELDS(_characterStumble, _characterMotor, _characterEvents, _characterGraphicsController, _activePowerups,
           _muteSprayCan);
    FIELDS(_dodgeLeft, _dodgeRight, _hoverboardDodgeLeft, _hoverboardDodgeRight, _teleboardDodgeLeft,
           _teleboardDodgeRight, _stumbleSound, _stumbleBushSound, _stumbleSideSound, _powerupSound, _powerdownSound,
           _coinSound, _pickupSound, _jetpackLoop, _magnetLoop, _reviveSfx, _headstartSound, _scoreBoosterSound,
           _animationSounds);
    FIELDS(_coinAudioSelected, _characterAutoRevived, _playerRevived, _jetpackStart, _jetpackEnd, _magnetStart,
           _magnetEnd, _doubleScorePickedUp, _magnetPickedUp, _pogoStickPickedUp, _sneakersPickedUp, _letterPickedUp,
           _mysteryBoxPickedUp, _superMysteryBoxPickedUp, _seasonTokenPickedUp, _keyPickedUp, _characterLetterPickedUp,
           _mysteryPowerupPickedUp, _powerupExpired, _hoverboardEnabled, _hoverboardExpired, _headstartEngaged,
           _headstartIncreased, _headstartEnded, _scoreBoosterAdded);
    FIELDS(_jetpackPitchCurve, _pentatonicScale);
}

} // namespace VORN::Tarnox
