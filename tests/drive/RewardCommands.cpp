#include "content/gamedata/GameDataManager.h"
#include "drive/Script.h"
#include "foundation/common/SystemProvider.h"
#include "meta/economy/RewardedPopupHelper.h"
#include "meta/economy/RewardsManager.h"
#include "meta/rewards/RewardViewSystem.h"
#include "meta/rewards/widgets/RewardDropdown.h"
#include "meta/shared/banners/DropdownPanel.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "records/economy/RewardedPopupDataCollection.h"
#include "records/economy/WalletModel.h"
#include "ui/UIManager.h"

// The commands that grant rewards and queue boxes as the meta game's features do.

namespace VORN::Tarnox {
namespace {

using Line = const ScriptLine&;

template <class E>
E ParseOrThrow(const std::string& name, std::string_view what) {
    const auto value = TryParseEnum<E>(name, true);
    if (!value)
        throw DriveException(Format("There is no {0} {1}.", what, name));
    return *value;
}

/// Grants the reward and shows its screen, as a feature that hands it out at that placement does.
void Grant(Line line) {
    const auto reward = New<RewardItemData>(ParseOrThrow<RewardType>(line.Words[0], "reward type"), line.Words[1],
                                            line.Int(2), line.Words.size() > 3 ? line.Int(3) : 0);
    const RewardPlacement placement =
        line.Words.size() > 4 ? ParseOrThrow<RewardPlacement>(line.Words[4], "placement") : RewardPlacement::Default;
    AppManagers::Rewards().AddRewardToWallet(reward, RewardOrigin::Default);
    SystemProvider::Instance()->GetSystem<RewardViewSystem>()->QueueRewardView(*reward, placement);
}

/// Puts a box into the wallet's queue of unopened boxes, as a run's pickup does.
void QueueBox(Line line) {
    AppManagers::Profiles().Current->Wallet->AddPendingLootBox(line.Words[0], RewardOrigin::Pickup, false);
}

/// Queues the banner of a reward won, as a hunt does when it is complete.
void RewardBanner(Line line) {
    const auto reward =
        New<RewardItemData>(ParseOrThrow<RewardType>(line.Words[0], "reward type"), line.Words[1], line.Int(2));
    UIManager::Instance()->DropdownPanel->QueueDropdown(
        DropdownType::WordHuntCompleteRewardDropdown,
        [reward, message = line.Words.size() > 3 ? line.Rest(3) : std::string()](Dropdown& banner) {
            dynamic_cast<RewardDropdown&>(banner).Initialize(reward, message);
        });
}

/// Offers a rewarded popup as the home screen's popup queue does, whatever its conditions say.
void RewardedPopup(Line line) {
    const auto& popups = *GameDataManager::Instance().RewardedPopups();
    const Shared<RewardedPopupData> choices[] = {popups.OfflineEarningsPopup, popups.TimedRichesPopup,
                                                 popups.SurpriseGiftPopup,
                                                 popups.TryItemPopups.empty() ? nullptr : popups.TryItemPopups[0]};
    RewardedPopupHelper::TryShowRewardedPopup(choices[line.Choice(0, "offline|riches|gift|try")]);
}

const ScriptCommand commands[] = {
    {"grant TYPE ID VALUE [MULTIPLIER] [PLACEMENT]", &Grant},
    {"queue-box ID", &QueueBox},
    {"reward-banner TYPE ID VALUE [MESSAGE...]", &RewardBanner},
    {"rewarded-popup offline|riches|gift|try", &RewardedPopup},
};

} // namespace
} // namespace VORN::Tarnox
