#pragma once

#include <functional>

#include "engine/render/Sprite.h"
#include "meta/base/tooltips/SimpleTooltip.h"
#include "meta/base/tooltips/TooltipTemplate.h"
#include "meta/challenges/screens/TopRunMedalWidget.h"
#include "meta/social/widgets/ScoreWidget.h"
#include "records/challenges/TopRunGroup.h"
#include "records/challenges/TournamentMetaPlayer.h"
#include "records/economy/RewardItemData.h"

namespace VORN::Tarnox {

class AddedMultiplierWidget;
class TopRunScoreWidget;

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

} // namespace VORN::Tarnox
