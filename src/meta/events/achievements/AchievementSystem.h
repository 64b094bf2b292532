#pragma once

#include "foundation/common/AssetSystem.h"
#include "foundation/signals/BoolVariable.h"
#include "foundation/signals/EventChannel.h"
#include "records/events/MissionData.h"
#include "records/events/MissionsData.h"

#include <map>
#include <string>

namespace VORN::Tarnox {

class AchievementsManager;
class Achievement;
class AdPlacementsManager;
class BoardsManager;
class CharacterHuntManager;
class CharactersManager;
class EventChannelAchievement;
class InGameNotificationsManager;
class LeaderboardsManager;
class MissionTargetHelper;
class MissionsManager;
class ProfileManager;
class ProfileModel;
class RewardsManager;
class WordHuntManager;

/// Counts achievement progress from the game's events and the missions' run counting, announces a finished tier once
/// and saves. A run system; main thread only. It takes the managers that it hears and tells (`Managers`) from
/// `AppManagers` as it initialises, and the top run tells it of a paid reward.
class AchievementSystem : public AssetSystem {
public:
    enum class AchievementSaveOption { SkipSave, AlwaysSave, SaveIfComplete };

    static constexpr const char* TopRunChampionAchievementBracket = "champion";
    static constexpr const char* TopRunRank0AchievementBracket = "diamond";
    static constexpr const char* TopRunRank1AchievementBracket = "gold";
    static constexpr const char* TopRunRankNoMedalAchievementBracket = "none";

    void Initialize() override;
    void Cleanup() override;

    /// Null for a type that is not tracked.
    Shared<Achievement> TryGetAchievement(std::string_view type) const;
    /// `setProgress` replaces the progress rather than adding to it.
    void UpdateAchievementProgress(std::string_view type, int amount, bool setProgress, AchievementSaveOption save);
    void ResetAchievementProgress(std::string_view type);
    /// The top run's reward for `bracket` was just paid: its medal counts.
    void HandleCollectTopRunReward(const std::string& bracket);

private:
    VORN_REFLECTED;

    void HandleAchievementsUpdated();
    void HandleTrophiesChanged();
    void HandleMissionCompleted();
    void HandleRunStarted();
    void HandleSneakersEnabled();
    void HandleSneakersDisabled();
    void HandleRunEnded();
    void HandleTargetUpdate(MissionTarget target, int amount);
    void HandleTargetReset(MissionTarget target);
    void ListenToProfile(ProfileModel* profile);

    /// Each lives as long as the game; all null before `Initialize`.
    struct Managers {
        Ref<ProfileManager> Profiles;
        Ref<AchievementsManager> Achievements;
        Ref<MissionsManager> Missions;
        Ref<RewardsManager> Rewards;
        Ref<InGameNotificationsManager> Badges;
        Ref<AdPlacementsManager> AdPlacements;
        Ref<CharactersManager> Characters;
        Ref<BoardsManager> Boards;
        Ref<CharacterHuntManager> CharacterHunt;
        Ref<WordHuntManager> WordHunt;
        Ref<LeaderboardsManager> Leaderboards;
    };

    Ref<EventChannel> _runStarted;
    Ref<EventChannel> _sneakersEnabled;
    Ref<EventChannel> _sneakersDisabled;
    Ref<EventChannelAchievement> _achievementComplete;
    Ref<EventChannel> _gameEndedRun;
    Ref<BoolVariable> _isInPlayState;

    Managers _managers;
    std::map<std::string, Shared<Achievement>, std::less<>> _achievements;
    double _sneakersTimer = -1; ///< Game-clock seconds when the sneakers went on; -1 while they are off.
    Ref<MissionTargetHelper> _missionTargetHelper;
    ProfileModel* _listenedProfile = nullptr;
};

} // namespace VORN::Tarnox
