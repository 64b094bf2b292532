#pragma once

#include "meta/social/widgets/ScoreWidget.h"
#include "records/accounts/FriendMetaPlayer.h"
#include "records/accounts/LeaderboardMetaPlayer.h"
#include "records/accounts/MetaPlayer.h"

namespace VORN::Tarnox {

class ProgressBar;

/// A row of the friends leaderboard: rank, name and best score, and for a friend the runs towards the next coin reward
/// or the button that collects it.
class LeaderboardsScoreWidget final : public ScoreWidget<LeaderboardMetaPlayer> {
public:
    static constexpr std::string_view FriendRunKey = "ui.friends.runs";

    void BuildWidget(Shared<LeaderboardMetaPlayer> metaPlayer, int position) override;
    void SetBackgroundColor(Color backgroundColor) override;
    void SetTextColor(Color textColor) override;
    void UpdateFriendCollect();
    /// The collect button's action.
    void CollectFriendRunReward();

private:
    VORN_REFLECTED;

    Ref<TextLabel> _playerPositionText;
    Ref<Image> _positionBackground;  ///< May be unset.
    Ref<SceneObject> _collectButton; ///< May be unset.
    Ref<ProgressBar> _playerRunProgressBar;
    Ref<TextLabel> _playerRunProgressBarLabel;
    Shared<FriendMetaPlayer> _friendMetaPlayer; ///< Null for a built-in rival.
};

} // namespace VORN::Tarnox
