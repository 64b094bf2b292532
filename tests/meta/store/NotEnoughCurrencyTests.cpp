#include "engine/scene/Scene.h"
#include "foundation/common/SystemProvider.h"
#include "game_support/GameTest.h"
#include "meta/economy/ShopManager.h"
#include "meta/store/NotEnoughCurrencySystem.h"
#include "meta/store/screens/NotEnoughOtherCurrencySlice.h"
#include "records/economy/ProductData.h"
#include "ui/UIManager.h"

namespace VORN::Tarnox {
namespace {

class NotEnoughCurrency : public GameTest {
protected:
    void SetUp() override {
        LaunchReturning();
        FinishStartUp();
        Play("wait-view ui_main_menu_view");
    }

    static NotEnoughCurrencySystem& Offers() {
        return *SystemProvider::Instance()->GetSystem<NotEnoughCurrencySystem>();
    }
    static Ref<NotEnoughOtherCurrencySlice> Screen() { return Scene::FindComponent<NotEnoughOtherCurrencySlice>(); }
    static std::string View() { return UIManager::Navigation().CurrentViewId(); }
};

TEST_F(NotEnoughCurrency, OnlyTheShowThatPausedTheRunResumesIt) {
    Play("tap PlayButton\nwait-state Playing\nframes 20");
    std::vector<bool> answers;
    const Delegate<bool> remember = [&answers](bool bought) { answers.push_back(bought); };

    Offers().Show(CurrencyType::ScoreBoosters, remember);
    Play("wait-view ui_not_enough_other_currency_view\nexpect run_state = Paused");
    EXPECT_TRUE(Offers().IsPausedByThis());
    EXPECT_EQ(Screen()->BuyableProduct()->Id, "scoreBooster_single");
    // A screen given a callback tells it and stays for its caller to dismiss.
    Play("back\nframes 30");
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(View(), NotEnoughCurrencySystem::OtherCurrencyViewId);

    Offers().Dismiss(false);
    Play("frames 30\nexpect run_state = Paused");
    EXPECT_EQ(View(), "ui_run_view");
    EXPECT_TRUE(Offers().IsPausedByThis());

    // The run is still held by the first offer: the next pauses nothing more, and its dismissal resumes the run.
    Offers().Show(CurrencyType::HeadStarts, remember);
    Play("wait-view ui_not_enough_other_currency_view");
    EXPECT_EQ(Screen()->BuyableProduct()->Id, "headstart_single");
    Offers().Dismiss(true);
    Play("wait-state Playing");
    EXPECT_FALSE(Offers().IsPausedByThis());
    EXPECT_EQ(View(), "ui_run_view");

    // Coins and keys never pause the run.
    Offers().Show(CurrencyType::Coins, remember);
    Play("frames 30\nexpect run_state = Playing");
    EXPECT_FALSE(Offers().IsPausedByThis());
}

TEST_F(NotEnoughCurrency, ATokenTypeOffersTheFreeTokenBoxOnceAndMarksItWithTheGrant) {
    ASSERT_FALSE(ShopManager::HasCollectedFreeTokenBox());
    Offers().Show(CurrencyType::Guitar);
    Play("wait-view ui_not_enough_other_currency_view\nexpect-text Free");
    EXPECT_EQ(Screen()->BuyableProduct()->Id, "free_token_box");
    Play("tap TokenBoxButton");
    EXPECT_TRUE(ShopManager::HasCollectedFreeTokenBox());
    Play("frames 60");
    EXPECT_NE(View(), NotEnoughCurrencySystem::OtherCurrencyViewId);

    Offers().Show(CurrencyType::Guitar);
    Play("wait-view ui_not_enough_other_currency_view");
    EXPECT_EQ(Screen()->BuyableProduct()->Id, "token_box");
}

} // namespace
} // namespace VORN::Tarnox
