/*
 * Binds one player to a marker that can be built again for another. `BuildWidget` replaces the
 * player, the tooltip callback and the decoration together, while `OnEnable` repeats only the
 * picture from the stored player. The tooltip itself is drawn by the callback, which receives the
 * player and the place to show it.
 */
#include "meta/challenges/screens/ChallengePlayerWidget.h"

#include <cmath>

#include "content/network/NetworkConnectionListener.h"
#include "core/Reflect.h"
#include "engine/animation/Animation.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/ads/controls/AdsButtonWidget.h"
#include "meta/base/tooltips/TooltipArrowAnchorPosition.h"
#include "meta/base/tooltips/TooltipManager.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/challenges/screens/ChallengeAdRewardStateInfo.h"
#include "meta/economy/RewardsManager.h"
#include "meta/rewards/widgets/OptionalParts.h"
#include "meta/social/widgets/ProfileImageLoaderWidget.h"
#include "meta/store/ModularRewardWidget.h"
#include "records/AppManagers.h"
#include "records/accounts/ChallengeMetaPlayer.h"
#include "records/accounts/MetaPlayer.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/challenges/RewardTierData.h"
#include "records/channels/LegacyEventLibrary.h"
#include "services/ads/AdManager.h"
#include "ui/UIManager.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/text/BaseLocalized.h"
#include "ui/widgets/ProgressBar.h"

namespace VORN::Tarnox {

void ChallengePlayerWidget::BuildWidget(Shared<ChallengeMetaPlayer> metaPlayer, TooltipCallback showToolTip,
                                        const std::string& decorationImage) {
    // The load held for the previous player is released before `_player` changes and `ShowPlayer`
    // starts the next one.
    if (_imageLoaderWidget)
        _imageLoaderWidget->ReleaseImageLoad();
    _player = std::move(metaPlayer);
    ShowPlayer();
    OptionalParts::SetActive(_tooltipRoot, false);
    OnToolTip = std::move(showToolTip);
    ShowDecoration(decorationImage);
}

void ChallengePlayerWidget::ShowPlayer() {
    // Before the first `BuildWidget` there is no player, so an earlier `OnEnable` passes through
    // here without effect.
    if (_imageLoaderWidget && _player)
        _imageLoaderWidget->SetData(_player, true);
}

void ChallengePlayerWidget::ShowDecoration(const std::string& decorationImage) {
    if (!_decorationRoot)
        return;
    // An empty name or a missing loader hides the root, so a marker built again for a player
    // without a decoration does not keep the last one's.
    const bool shown = !decorationImage.empty() && _decorationImageLoader;
    _decorationRoot->SetActive(shown);
    if (shown)
        _decorationImageLoader->Request(decorationImage, nullptr);
}

void ChallengePlayerWidget::ToggleTooltip() {
    // Without a tooltip root the callback gets an empty reference, and before `BuildWidget` there
    // is no callback, so a press does nothing.
    if (OnToolTip)
        OnToolTip(_player, _tooltipRoot ? Ref<Transform>(&_tooltipRoot->GetTransform()) : Ref<Transform>());
}

void ChallengePlayerWidget::OnEnable() {
    ShowPlayer();
}
VORN_REFLECT(ChallengePlayerWidget, Component) {
    FIELDS(_imageLoaderWidget, _tooltipRoot, _decorationRoot, _decorationImageLoader);
    METHOD(ToggleTooltip);
}

} // namespace VORN::Tarnox
