/*
 * Fills one reusable row for a tournament player and routes clicks on its medal and multiplier to
 * callbacks. `BuildWidget` has to run before `SetupMultiplier`, which reads the multiplier from
 * the `_metaPlayer` held by then. `Clear` resets the medal half only; the multiplier and its
 * callback stay until the next setup.
 */
#include "meta/challenges/screens/TopRunScoreWidget.h"

#include "core/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/base/tooltips/TooltipManager.h"
#include "meta/challenges/TopRunManager.h"
#include "meta/multipliers/AddedMultiplierWidget.h"
#include "meta/rewards/widgets/RewardItemWidget.h"
#include "ui/UIHelper.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/text/BaseLocalized.h"
#include "ui/widgets/UIElementSpawner.h"

namespace VORN::Tarnox {

void TopRunScoreWidget::BuildWidget(Shared<TournamentMetaPlayer> metaPlayer, int position) {
    ScoreWidget::BuildWidget(metaPlayer, position);
    // Read after the base call, since the score comes from the member `_metaPlayer` and not from
    // the parameter.
    if (_playerScoreText && _metaPlayer)
        _playerScoreText->SetValue(_metaPlayer->scores.current);
}

void TopRunScoreWidget::OnEnable() {
    if (_refreshOnEnable)
        RefreshWidget();
}

void TopRunScoreWidget::SetupMedal(Shared<Sprite> medalSprite, Callback showMedalInfo) {
    if (_playerMedal)
        _playerMedal->SetMedalSprite(std::move(medalSprite));
    // Replaced even when the row has no medal widget, so a callback from the row's previous use
    // does not linger.
    _medalClickedCallback = std::move(showMedalInfo);
}

void TopRunScoreWidget::Clear() {
    if (_playerMedal)
        _playerMedal->SetMedalSprite(nullptr);
    _medalClickedCallback = nullptr;
}

void TopRunScoreWidget::SetupMultiplier(Callback showMultiplierInfo) {
    if (!_multiplierWidget)
        return;
    // Without a player the widget is given 0.
    _multiplierWidget->SetMultiplier(_metaPlayer ? _metaPlayer->GetMultiplier() : 0);
    _multiplierClickedCallback = std::move(showMultiplierInfo);
}

void TopRunScoreWidget::HandleOnMedalClicked() {
    // Needs both a callback and a player. The tooltip is anchored at the row's own transform when
    // no popup anchor is set.
    if (_medalClickedCallback && _metaPlayer)
        _medalClickedCallback(_metaPlayer, _medalPopupAnchor ? *_medalPopupAnchor : GetTransform());
}

void TopRunScoreWidget::HandleOnMultiplierClicked() {
    if (_multiplierClickedCallback && _metaPlayer)
        _multiplierClickedCallback(_metaPlayer, _multiplierPopupAnchor ? *_multiplierPopupAnchor : GetTransform());
}

VORN_REFLECT(TopRunScoreWidget, ScoreWidget<TournamentMetaPlayer>) {
    FIELDS(_playerMedal, _medalPopupAnchor, _multiplierPopupAnchor, _multiplierWidget, _refreshOnEnable);
    METHODS(HandleOnMedalClicked, HandleOnMultiplierClicked);
}

} // namespace VORN::Tarnox
