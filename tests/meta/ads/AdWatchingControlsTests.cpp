#include "engine/assets/Assets.h"
#include "engine/ui/text/TextLabel.h"
#include "game_support/AlwaysOnline.h"
#include "game_support/GameTest.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/ads/screens/AdsButtonWidget.h"
#include "meta/ads/screens/FreeRewardAdWatchingControls.h"
#include "records/ads/AdPlacementsModel.h"
#include "records/economy/RewardItemData.h"
#include "records/economy/WalletModel.h"
#include "ui/localization/LocalizationHelper.h"

#include <gmock/gmock.h>

namespace VORN::Tarnox {
namespace {

using testing::Contains;

class AdWatchingControls : public GameTest {
protected:
    AdWatchingControls() {
        LaunchReturning();
        Play("wait-view ui_main_menu_view");
        AlwaysOnline::Install();
    }

    /// Makes the control, bound to its own placement.
    template <typename Control>
    Ref<Control> Place(const std::string& templateId) {
        const Ref<Control> control = Instantiate(Assets::Load<Control>(templateId));
        control->Initialize(AdPlacementsManager::GetAdPlacementData(control->GetAdPlacementOptionsId()));
        return control;
    }

    /// Watches the control's video to its end.
    void Watch(RewardedAdWatchingControl& control) {
        control.Owner().GetComponentInChildren<AdsButtonWidget>()->FakeClick();
        Play("wait 6\ntap FinishAd\nwait 1");
    }

    static int Currency(CurrencyType type) { return Profile().Wallet->GetCurrency(type); }
};

TEST_F(AdWatchingControls, FreeCoinsArePaidBeforeTheHostHearsAndOnlyForAWholeVideo) {
    const auto control = Place<FreeCoinsAdWatchingControl>("ui_free_coins_ad_control");
    ASSERT_TRUE(control->Reward);
    EXPECT_EQ(control->Reward->Value, 500);
    const int before = Currency(CurrencyType::Coins);
    std::vector<int> heard;
    control->OnAdWatchedSuccess.Add(this, [&](const Shared<RewardItemData>& reward) {
        EXPECT_EQ(reward->RewardOrigin, RewardOrigin::RewardedVideo);
        heard.push_back(Currency(CurrencyType::Coins));
    });

    control->Owner().GetComponentInChildren<AdsButtonWidget>()->FakeClick();
    Play("wait 2\ntap CloseAd\nwait 3");
    EXPECT_EQ(Currency(CurrencyType::Coins), before);

    Watch(*control);
    EXPECT_EQ(heard, std::vector{before + 500});
    EXPECT_EQ(Currency(CurrencyType::Coins), before + 500);
}

TEST_F(AdWatchingControls, DailyKeysCountAsTheDaysVideoAndOfferTheNextPrizeAfter) {
    const auto control = Place<DailyKeysAdWatchingControl>("ui_daily_keys_ad_control");
    ASSERT_TRUE(control->Reward);
    EXPECT_EQ(control->Reward->ID, "Keys");
    EXPECT_EQ(control->Reward->Value, 2);
    std::vector<std::string> texts;
    for (const auto& label : control->Owner().GetComponentsInChildren<TextLabel>(true))
        texts.push_back(label->Text());
    EXPECT_THAT(texts, Contains(LocalizationHelper::GetKeysValue(2)));
    const int before = Currency(CurrencyType::Keys);
    int heard = -1;
    control->OnAdWatchedSuccess.Add(this, [&](const Shared<RewardItemData>&) { heard = Currency(CurrencyType::Keys); });

    Watch(*control);
    EXPECT_EQ(heard, before + 2);
    EXPECT_EQ(AdPlacementsManager::GetNextDailyVideoIndex(), 1);
    control->UpdateVisuals();
    EXPECT_EQ(control->Reward->ID, "mystery_box");
}

TEST_F(AdWatchingControls, WithoutItsPlacementAControlHidesAndPaysNothing) {
    const auto control = Place<FreeCoinsAdWatchingControl>("ui_free_coins_ad_control");
    control->Initialize(nullptr);
    EXPECT_FALSE(control->VisualsActive());
    control->Reward = nullptr;
    const int before = Currency(CurrencyType::Coins);
    bool heard = false;
    control->OnAdWatchedSuccess.Add(this, [&](const Shared<RewardItemData>&) { heard = true; });
    control->Owner().GetComponentInChildren<AdsButtonWidget>()->OnWatchedAdSuccess.Raise();
    EXPECT_FALSE(heard);
    EXPECT_EQ(Currency(CurrencyType::Coins), before);
}

} // namespace
} // namespace VORN::Tarnox
