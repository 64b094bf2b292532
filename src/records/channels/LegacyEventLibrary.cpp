/*
 * Lists the library's channel fields for reflection, on top of what AssetSystem describes. A
 * channel that is added to the class has to be named here as well, or reflection does not know it.
 */
#include "records/channels/LegacyEventLibrary.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(LegacyEventLibrary, AssetSystem) {
    FIELDS(Initialized, GameCountdownStarted, PlayerRequestedRun, PlayerStartedRun, GameStartedRun, PlayerStartedRevive,
           PlayerStartedReviveAd, GameReviveAdWatchSuccess, GameReviveAdWatchFailure, CharacterDied, PlayerRevived,
           GameUnpaused, PlayerPausedRun, PlayerUnpausedRun, GamedEndedRun, PlayerQuitRun, StartBeingMoved,
           EndBeingMoved, PlayerGetCurrencyPause, PlayerGetCurrencyUnpause, HoverboardEnabled, RunStatePlayEntered);
    // The channel type of BoxOpenedEvent is only forward-declared here, and the two count-up
    // starts carry a float, so the fields of this group do not share one type.
    FIELDS(BackHandling, StopAllGameAudio, PlayBagOpenAudioEvent, PlayNewHighScoreEvent, PlayUnlockTierEvent,
           PlayPlingAudioEvent, PlayGuiTapAudioEvent, SeasonTokenPickedUp, PopMultiplier, PlayCoinsCountup,
           StopCoinsCountup, PlayKeysCountup, StopKeysCountup, MainMenuFullyShown, SkipMissionEvent, BoostersOpenWindow,
           BoxOpenedEvent, OnRewardMultiplier, UserWarning, GenericDropdownShow);
    // BoostersOpenWindowEvent is a different field from BoostersOpenWindow above, with a channel
    // of its own.
    FIELDS(DoubleCoinsEnabled, DoubleJumpEnabled, RandomBoardEnabled, PlusTenScoreMultiplierEnabled, Score2XPickedUp,
           MagnetPickedUp, SneakersPickedUp, DebugTriggerAllMysteryPowerups, DisplayFreshMoves,
           DisplayDoubleTapForHoverboard, DisplayYouRock, HeadstartEndedEvent, BoostersOpenWindowEvent, JetpackStarted,
           PogostickStarted);
}

} // namespace VORN::Tarnox
