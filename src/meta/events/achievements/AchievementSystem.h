#pragma once

#include "foundation/common/SystemProvider.h"
#include "foundation/signals/EventChannel.h"
#include "foundation/signals/EventVariable.h"
#include "records/events/MissionsData.h"

#include <map>
#include <string>

namespace VORN::Tarnox {

class Achievement;
class EventChannelAchievement;
class MissionTargetHelper;
class ProfileModel;

/// Counts achievement progress from the game's events and the missions' run counting, announces a finished tier once
/// and saves. A run system; main thread only. It reaches, through `AppManagers`: the profiles, achievements, missions,
/// rewards, badges, ad placements, characters, boards, character hunt, word hunt and leaderboards; the top run tells it
/// of a paid reward.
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

    Ref<EventChannel> _runStarted;
    Ref<EventChannel> _sneakersEnabled;
    Ref<EventChannel> _sneakersDisabled;
    Ref<EventChannelAchievement> _achievementComplete;
    Ref<EventChannel> _gameEndedRun;
    Ref<BoolVariable> _isInPlayState;

    std::map<std::string, Shared<Achievement>, std::less<>> _achievements;
    double _sneakersTimer = -1; ///< Game-clock seconds when the sneakers went on; -1 while they are off.
    Ref<MissionTargetHelper> _missionTargetHelper;
    ProfileModel* _listenedProfile = nullptr;
};

} // namespace VORN::Tarnox
