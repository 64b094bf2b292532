/*
 * Fills a list row for a trophy-set achievement. UpdateInfo runs when the base class builds the
 * row: the base's shared pass comes first and can end the work early, then the slots and ticks are
 * painted from the profile's earned flags, and the base's Show methods set the final look. The
 * set's targets, the earned flags, the slots and the ticks are parallel lists joined by index, and
 * each index is checked against the list it reads.
 */
#include "meta/events/achievements/screens/AchievementTrophyWidget.h"

#include <algorithm>
#include <cmath>

#include "core/Reflect.h"
#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/common/SystemProvider.h"
#include "meta/events/achievements/Achievement.h"
#include "meta/events/achievements/AchievementRewardStateInfo.h"
#include "meta/events/achievements/AchievementsManager.h"
#include "meta/rewards/RewardSliceStateInfo.h"
#include "meta/rewards/RewardViewSystem.h"
#include "meta/shared/badges/BreadcrumbNotificationNode.h"
#include "meta/shared/badges/InGameNotificationsManager.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/channels/LegacyEventLibrary.h"
#include "records/events/TrophiesModel.h"
#include "services/accounts/AuthManager.h"
#include "ui/UIManager.h"
#include "ui/images/UIItemVisualsSystem.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/text/BaseLocalized.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {
namespace {

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

} // namespace

void AchievementTrophyWidget::UpdateInfo() {
    if (!UpdateSharedInfo())
        return;
    UpdateDescription();
    const Achievement& achievement = *Shown();
    const Shared<TrophyData> set = AppManagers::Achievements().GetTrophySet(achievement.Type());
    const auto& profile = AppManagers::Profiles().Current;
    // Holds one flag per target, in the order of the targets. Without a set or a loaded profile it
    // stays empty, and the bounds checks below then treat every trophy as not earned.
    const std::vector<bool> earned =
        set && profile ? profile->Trophies->CheckTrophySet(set->Targets) : std::vector<bool>();
    const Ref<SystemProvider> provider = SystemProvider::Instance();
    const auto visuals = provider ? provider->GetSystem<UIItemVisualsSystem>() : nullptr;
    // The number of slots is fixed by the widget, not by the set: with five slots and three
    // targets, slots 3 and 4 are hidden, and targets beyond the last slot are not shown.
    for (int i = 0; i < std::ssize(_trophySlots); ++i) {
        const bool has = set && i < std::ssize(set->Targets);
        const bool owned = has && i < std::ssize(earned) && earned[i];
        if (_trophySlots[i]) {
            _trophySlots[i]->Owner().SetActive(has);
            if (has && visuals)
                _trophySlots[i]->SetSprite(visuals->GetTrophyIcon(set->Targets[i]));
            // A trophy still to find shows as a shadow of itself.
            _trophySlots[i]->SetColor(owned ? Color(1, 1, 1, 1) : Color(0.12f, 0.15f, 0.27f, 0.35f));
        }
        if (i < std::ssize(_trophyCheckmarks))
            SetActive(_trophyCheckmarks[i], has && i < std::ssize(earned) && earned[i]);
    }
    // The empty check also protects size() - 1 from wrapping around. With a single sprite the
    // second choice becomes min(1, 0) = 0, so other sets fall back to the first picture.
    if (_lootBoxIcon && !_lootBoxSprites.empty())
        _lootBoxIcon->SetSprite(_lootBoxSprites[achievement.Type() == AchievementData::TrophySet1
                                                    ? 0
                                                    : std::min<size_t>(1, _lootBoxSprites.size() - 1)]);
    // Ticks by visibility instead of the earned flags: a check shows exactly when its parent
    // object is active, so a hidden parent gets none. It must run after the loop above, which
    // switches the slots on and off and sets the ticks from the flags.
    const auto allChecked = [this] {
        for (const auto& check : _trophyCheckmarks)
            SetActive(check,
                      check && check->GetTransform().Parent() && check->GetTransform().Parent()->Owner().ActiveSelf());
    };
    // Full completion is tested first, so an achievement that passes both tests gets the complete
    // look and no collect button.
    if (achievement.IsAchievementCompleted()) {
        ShowComplete();
        allChecked();
    } else if (achievement.IsTierCompleted()) {
        allChecked();
        ShowTierCompleted();
    } else {
        ShowTierIncomplete();
    }
}

VORN_REFLECT(AchievementTrophyWidget, AchievementWidget) {
    FIELDS(_lootBoxSprites, _trophySlots, _trophyCheckmarks, _lootBoxIcon);
}

} // namespace VORN::Tarnox
