#pragma once

#include "meta/base/tooltips/TooltipTemplate.h"
#include "meta/social/widgets/ScoreWidget.h"
#include "records/challenges/TopRunGroup.h"
#include "records/economy/RewardItemData.h"

#include "engine/render/Sprite.h"

#include <functional>

namespace VORN {
class Image;
} // namespace VORN

namespace VORN::Tarnox {

class AddedMultiplierWidget;
class BaseRewardWidget;
class RichTextLocalized;
class TopRunBracketWidget;
class TopRunScoreWidget;
class UIElementSpawner;

/// How one bracket looks: its section of the list, its medal picture, and the model of the result screen.
struct TopRunBracketConfig {
    std::string BracketId;                    ///< As the game data names it.
    Ref<TopRunBracketWidget> BracketTemplate; ///< Unset, the bracket has no section and its players no row.
    Shared<Sprite> MedalSprite;               ///< Beside a player who won it last week; unset for none.
    Ref<SceneObject> MedalModelTemplate;      ///< The result screen's medal; unset for none.
};

/// The brackets' looks, one config each, in a data asset that the panel and the result screen share.
class TopRunBracketVisuals : public Component {
public:
    /// Null for a bracket without one.
    const TopRunBracketConfig* FindBracketConfig(std::string_view bracketId) const;

private:
    VORN_REFLECTED;

    std::vector<TopRunBracketConfig> _bracketConfigs;
};

/// The small medal beside a player: shown exactly while it has a picture.
class TopRunMedalWidget : public Component {
public:
    void SetMedalSprite(Shared<Sprite> medalSprite);

private:
    VORN_REFLECTED;

    Ref<Image> _medalImage;
};

/// A player's row: name, picture and score from the row base, last week's medal and the score multiplier, each with
/// its tooltip. A row is reused for other players; it keeps one callback of each kind.
class TopRunScoreWidget : public ScoreWidget<TournamentMetaPlayer> {
public:
    using Callback = std::function<void(const Shared<TournamentMetaPlayer>&, Transform& anchor)>;

    void BuildWidget(Shared<TournamentMetaPlayer> metaPlayer, int position) override;
    void RefreshWidget() { RefreshImage(); }
    void SetRefreshOnEnable(bool value) { _refreshOnEnable = value; }
    void SetupMedal(Shared<Sprite> medalSprite, Callback showMedalInfo);
    void Clear();
    void SetupMultiplier(Callback showMultiplierInfo);
    void HandleOnMedalClicked();
    void HandleOnMultiplierClicked();

protected:
    void OnEnable() override;

private:
    VORN_REFLECTED;

    Ref<TopRunMedalWidget> _playerMedal;
    Ref<Transform> _medalPopupAnchor;
    Ref<Transform> _multiplierPopupAnchor;
    Ref<AddedMultiplierWidget> _multiplierWidget; ///< May be unset.
    bool _refreshOnEnable = false;
    Callback _medalClickedCallback;
    Callback _multiplierClickedCallback;
};

/// A bracket's rewards, entry score and player limit, for its tooltip.
struct TopRunRewardsTooltipData : TooltipData {
    RewardList Rewards;
    std::string BracketNameKey;
    int64_t ThreshHold = 0;
    int MaxUsers = 0;
};

/// The bubble that a section's info button opens.
class TopRunBracketRewardTooltip final : public SimpleTooltip<TopRunRewardsTooltipData> {
public:
    static constexpr std::string_view RewardPopoverHeaderAllCaps = "ui.toprun.rewardPopoverHeaderAllCaps";
    static constexpr std::string_view RewardPopoverScorePointsKey = "ui.toprun.rewardPopoverScorePoints";
    static constexpr std::string_view RewardPopoverMaxUsersKeySingular = "ui.toprun.rewardPopoverPlayersSingular";
    static constexpr std::string_view RewardPopoverMaxUsersKeyPlural = "ui.toprun.rewardPopoverPlayersPlural";

    std::string GetTitle() const;
    std::string GetDescription() const;

protected:
    void OnInitialize(const Shared<TopRunRewardsTooltipData>& data) override;
    void OnDisable() override;

private:
    VORN_REFLECTED;

    void SetTexts();

    Ref<RichTextLocalized> _titleLocalized;
    Ref<RichTextLocalized> _descriptionLocalized;
    Color _descriptionPointsColor{1, 1, 1, 1};
    Color _descriptionMaxUsersColor{1, 1, 1, 1};
    Ref<BaseRewardWidget> _rewardInfoWidgetTemplate;
    Ref<UIElementSpawner> _spawner;
    std::vector<Ref<BaseRewardWidget>> _rewardInfoWidgets;
};

/// A section's info button: hidden for a bracket that pays nothing.
class TopRunBracketInfoButtonController : public Component {
public:
    void SetData(std::string bracketName, int64_t bracketThreshold, int maxUsers, const RewardList* rewards,
                 Ref<Transform> tooltipContainer);
    void ButtonClicked();

private:
    VORN_REFLECTED;

    Ref<Transform> _rectTransform;
    int64_t _bracketThreshold = 0;
    int _maxUsers = 0;
    RewardList _rewards;
    std::string _bracketName;
    Ref<Transform> _tooltipContainer;
};

/// One bracket's section of the list: its name, its info button, and the rows of its players.
class TopRunBracketWidget : public Component {
public:
    void SetData(const std::string& bracketId, const TopRunGroup& activeTopRun, Ref<Transform> tooltipContainer);
    std::string GetLocalizedName() const;

    const Ref<TopRunScoreWidget>& PlayerScoreTemplate() const { return _playerScoreTemplate; }
    const Ref<Transform>& PlayerScoreRoot() const { return _playerScoreRoot; }

private:
    VORN_REFLECTED;

    Ref<RichTextLocalized> _bracketNameLabel;
    Ref<TopRunScoreWidget> _playerScoreTemplate;
    Ref<Transform> _playerScoreRoot;
    Ref<TopRunBracketInfoButtonController> _infoButtonController;
    std::string _bracketNameKey;
};

} // namespace VORN::Tarnox
