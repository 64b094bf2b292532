#include "runner/powers/revive/RunReviveSingleAwardScreen.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "records/AppManagers.h"
#include "runner/powers/revive/ActiveSingleReviveBonus.h"
#include "runner/session/CoreRunnerManager.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/text/RichTextLocalized.h"

namespace VORN::Tarnox {

void RunReviveSingleAwardScreen::PrepareShow() {
    _bonusRoot->SetActive(false);
    RunReviveScreen::PrepareShow();
}

void RunReviveSingleAwardScreen::SetupBonusInformation() {
    const auto bonus = GetBonusAs<ActiveSingleReviveBonus>();
    if (!bonus || !bonus->BonusData)
        return;
    const Shared<RewardItemData> reward = bonus->BonusData;
    if (_bonusIcon)
        _bonusIcon->SetSprite(_bonusIcons.ValueOr(reward->ID));
    _bonusName->SetText([reward] { return LocalizationHelper::GetReviveBonusName(*reward); });
    // The row takes its place in the panel at once, too small to see until it pops, so that the panel keeps its
    // size and its buttons stay where the player first sees them.
    _bonusRoot->GetTransform().SetLocalScale(Vec3{0});
    _bonusRoot->SetActive(true);
}

void RunReviveSingleAwardScreen::OnBonusAnimationPlay() {
    _bonusRoot->SetActive(true);
}

void RunReviveSingleAwardScreen::NotifyAnalytics(const ReviveChoiceInfo& info) {
    ReviveChoiceInfo report = info;
    report.ChoiceNumber = 1;
    report.AllBonusItems.clear();
    if (const auto bonus = GetBonusAs<ActiveSingleReviveBonus>(); bonus && bonus->HasBonus()) {
        report.BonusReviveId = bonus->ReviveBonus();
        report.AllBonusItems = {report.BonusReviveId};
    }
    AppManagers::CoreRunner().MakeReviveChoice(report, report.Revived);
}

VORN_REFLECT(RunReviveSingleAwardScreen, RunReviveScreen) {
    FIELDS(_bonusRoot, _bonusIcon, _bonusName, _bonusIcons);
}

} // namespace VORN::Tarnox
