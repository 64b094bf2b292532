#pragma once

#include "foundation/common/AssetSystem.h"
#include "foundation/signals/EventChannel.h"
#include "foundation/signals/EventChannelFloat.h"
#include "foundation/signals/EventChannelString.h"
#include "foundation/signals/EventChannelUserWarning.h"
#include "foundation/signals/UserWarning.h"

namespace VORN::Tarnox {

class BoxOpenedEventChannel;

/// The run's channels by name, for code that has no wired reference of its own. Each channel asset is called after
/// its field (assets/run/flow/channels.assets.yaml).
class LegacyEventLibrary : public AssetSystem {
public:
    // What the run state machine hears and raises.
    Ref<EventChannel> Initialized;
    Ref<EventChannel> GameCountdownStarted;
    Ref<EventChannel> PlayerRequestedRun; ///< The play button; the run answers with `PlayerStartedRun`.
    Ref<EventChannel> PlayerStartedRun;
    Ref<EventChannel> GameStartedRun;
    Ref<EventChannel> PlayerStartedRevive;
    Ref<EventChannel> PlayerStartedReviveAd;
    Ref<EventChannel> GameReviveAdWatchSuccess;
    Ref<EventChannel> GameReviveAdWatchFailure;
    Ref<EventChannel> CharacterDied;
    Ref<EventChannel> PlayerRevived;
    Ref<EventChannel> GameUnpaused;
    Ref<EventChannel> PlayerPausedRun;
    Ref<EventChannel> PlayerUnpausedRun;
    Ref<EventChannel> GamedEndedRun;
    Ref<EventChannel> PlayerQuitRun;
    Ref<EventChannel> StartBeingMoved;
    Ref<EventChannel> EndBeingMoved;
    Ref<EventChannel> PlayerGetCurrencyPause;
    Ref<EventChannel> PlayerGetCurrencyUnpause;

    Ref<EventChannel> HoverboardEnabled;
    Ref<EventChannel> RunStatePlayEntered;

    // The back key, for the modal screen on top.
    Ref<EventChannel> BackHandling;

    // Sounds that screens ask for.
    Ref<EventChannel> StopAllGameAudio;
    Ref<EventChannel> PlayBagOpenAudioEvent;
    Ref<EventChannel> PlayNewHighScoreEvent;
    Ref<EventChannel> PlayUnlockTierEvent;
    Ref<EventChannel> PlayPlingAudioEvent;
    Ref<EventChannel> PlayGuiTapAudioEvent;

    Ref<EventChannel> SeasonTokenPickedUp;
    Ref<EventChannel> PopMultiplier;

    // The end screen's count-up; the value is its length in seconds.
    Ref<EventChannelFloat> PlayCoinsCountup;
    Ref<EventChannel> StopCoinsCountup;
    Ref<EventChannelFloat> PlayKeysCountup;
    Ref<EventChannel> StopKeysCountup;

    // Menus and banners.
    Ref<EventChannel> MainMenuFullyShown;
    Ref<EventChannel> SkipMissionEvent;
    Ref<EventChannel> BoostersOpenWindow;
    Ref<BoxOpenedEventChannel> BoxOpenedEvent;
    Ref<EventChannel> OnRewardMultiplier;
    Ref<EventChannelUserWarning> UserWarning;
    Ref<EventChannelString> GenericDropdownShow;

    // Powers, boosters and the tutorial.
    Ref<EventChannel> DoubleCoinsEnabled;
    Ref<EventChannel> DoubleJumpEnabled;
    Ref<EventChannel> RandomBoardEnabled;
    Ref<EventChannel> PlusTenScoreMultiplierEnabled;
    Ref<EventChannel> Score2XPickedUp;
    Ref<EventChannel> MagnetPickedUp;
    Ref<EventChannel> SneakersPickedUp;
    Ref<EventChannel> DebugTriggerAllMysteryPowerups;
    Ref<EventChannel> DisplayFreshMoves;
    Ref<EventChannel> DisplayDoubleTapForHoverboard;
    Ref<EventChannel> DisplayYouRock;
    Ref<EventChannel> HeadstartEndedEvent;
    Ref<EventChannel> BoostersOpenWindowEvent;
    Ref<EventChannel> JetpackStarted;
    Ref<EventChannel> PogostickStarted;
};

} // namespace VORN::Tarnox
