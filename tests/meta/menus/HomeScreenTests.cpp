/*
 * Exercises what appears on top of a returning player's home screen: banners, tooltips, popups
 * after a run, the blocker during a purchase and the support link. Tests trigger an event or
 * change profile or game data, let frames pass, and then look at the scene, its printed tree or
 * the current view. Time matters throughout, since banners take turns and popups and tooltips keep
 * to their intervals.
 */
#include "content/gamedata/GameDataManager.h"
#include "content/gamedata/VantorHelperAsync.h"
#include "content/vantor/ClientManifest.h"
#include "engine/scene/Scene.h"
#include "game_support/FakeSocialProvider.h"
#include "game_support/GameTest.h"
#include "meta/base/popups/PopupManager.h"
#include "meta/base/tooltips/GenericTooltip.h"
#include "meta/base/tooltips/TooltipBehavior.h"
#include "meta/base/tooltips/TooltipManager.h"
#include "meta/base/tooltips/TooltipTemplate.h"
#include "meta/economy/ShopManager.h"
#include "meta/shared/banners/DropdownPanel.h"
#include "meta/shared/purchase/PurchaseFlowController.h"
#include "platform/UrlOpener.h"
#include "records/AppCore.h"
#include "records/economy/ProductData.h"
#include "records/economy/WalletModel.h"
#include "records/menus/UISeenModel.h"
#include "records/profile/UserStatsModel.h"
#include "records/time/AppTime.h"
#include "services/accounts/AuthManager.h"
#include "ui/InteractionBlocker.h"
#include "ui/UIManager.h"
#include "ui/localization/LocalizationManager.h"

#include <gmock/gmock.h>

namespace VORN::Tarnox {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class HomeScreen : public GameTest {
protected:
    HomeScreen() {
        LaunchReturning();
        Play("wait-view ui_main_menu_view");
    }

    /// The banners that come up in that time, in order.
    std::vector<DropdownType> WatchBanners(int seconds) {
        // Looks at the scene after every frame and records a banner when it differs from the one
        // of the frame before, so one that stays up for many frames counts once. An empty frame
        // resets the memory, so the same object shown again after a gap is counted again.
        std::vector<DropdownType> shown;
        Ref<Dropdown> last;
        for (int frame = 0; frame < seconds * Driver::FramesPerSecond; ++frame) {
            Game->Frames(1);
            const Ref<Dropdown> banner = Scene::FindComponent<Dropdown>();
            if (banner && banner != last)
                shown.push_back(banner->DropDownType);
            last = banner;
        }
        return shown;
    }
};

// Nothing shows in the first five seconds; the offline warning comes in the twenty after that, and
// just once.
TEST_F(HomeScreen, WarnsOnceOfBeingOfflineAndAnnouncesEachGainInTurn) {
    EXPECT_THAT(WatchBanners(5), ElementsAre());
    EXPECT_THAT(WatchBanners(20), ElementsAre(DropdownType::UserWarningDropdown));

    WalletModel& wallet = *Profile().Wallet;
    // Two gains give two banners, and the removal between them gives none. The figure looked for
    // is 1500 - 266 = 1,234.
    wallet.AddCurrency(CurrencyType::Coins, 1500, RewardOrigin::Default);
    wallet.RemoveCurrency(CurrencyType::Coins, 266);
    wallet.AddCurrency(CurrencyType::Keys, 2, RewardOrigin::Default);
    EXPECT_THAT(WatchBanners(10), ElementsAre(DropdownType::CurrencyDropdown, DropdownType::CurrencyDropdown));
    EXPECT_THAT(Game->Tree(), HasSubstr("1,234"));
}

TEST_F(HomeScreen, ALanguageThatFailsToLoadIsToldInItsOwnPicture) {
    // Looks for the picture after 30 frames, while the banner is up, and then waits it out, so
    // that the next warning is not judged by the previous one's banner.
    const auto shows = [this](const std::function<void()>& warn) {
        warn();
        Game->Frames(30);
        const bool picture = Game->Tree().find("\"Picture\"") != std::string::npos;
        Game->Frames(300); // Until the banner has gone.
        return picture;
    };
    const auto languageFails = [] { AppManagers::Localization().OnLocalizationFailed.Raise(Culture("ja")); };
    EXPECT_TRUE(shows(languageFails));
    EXPECT_FALSE(shows([] { UIManager::Instance()->DropdownPanel->HandleUserWarning({.Header = "Offline"}); }));
    // The order of the three warnings matters: the plain one in the middle hides the picture, and
    // this call proves that it is shown again.
    EXPECT_TRUE(shows(languageFails)) << "A picture comes back after a warning without one";
}

TEST_F(HomeScreen, TellsOfAProviderConnectedOrDisconnectedByItsName) {
    // Looks before it steps, so text already on screen is found without running a frame. A text
    // that never comes costs the full twenty seconds, which is what makes the negative check below
    // worth something.
    const auto appears = [this](const std::string& text) {
        for (int frame = 0; frame < 20 * Driver::FramesPerSecond; ++frame, Game->Frames(1)) {
            if (Game->Tree().find(text) != std::string::npos)
                return true;
        }
        return false;
    };
    AuthManager& auth = AppManagers::Auth();
    auth.SocialIntegration.Register(New<FakeFacebook>());
    auth.OnProviderConnected.Raise(Auth::AuthProvider::Amazon);
    EXPECT_FALSE(appears("Connected to")) << "Not a provider of this build";
    auth.OnProviderConnected.Raise(Auth::AuthProvider::Facebook);
    // The printed tree writes a line break as a backslash and an n, so the search text holds those
    // two characters and not a real break.
    EXPECT_TRUE(appears("Connected to\\nFacebook"));
    auth.OnProviderDisconnected.Raise(Auth::AuthProvider::Facebook);
    EXPECT_TRUE(appears("Disconnected from\\nFacebook"));
}

TEST_F(HomeScreen, ATooltipGoesWithAPressOfItsButtonAndRestsForItsCooldown) {
    TooltipManager& tooltips = AppManagers::Tooltips();
    TooltipContext& context = GameDataManager::Instance().IngameCommunication()->Tooltips["test"];
    const TooltipEntry entry{.Id = "tip",
                             .Cooldown = 24,
                             .Identifier = TooltipIdentifier::GenericClickable,
                             .Location = TooltipLocation::SettingsButton,
                             .Locale = "ui.common.ok"};
    // The same entry stands in the list three times. The first copy is made unshowable, so the
    // tooltip must come from a later one, and although two remain and the session allows five,
    // just one is shown at a time.
    context = {.MaxTooltipsPerSession = 5, .Entries = {entry, entry, entry}};
    context.Entries[0].Identifier = TooltipIdentifier::GenericDouble; // Needs a second text, so it is skipped.

    tooltips.TryShowTooltips("test");
    Game->Frames(30);
    EXPECT_EQ(Scene::FindComponents<TooltipTemplate>().size(), 1);
    // The tap both removes the tooltip and starts its cooldown, which is why the entry cannot be
    // shown right after.
    Play("tap SettingsButton\nframes 2");
    EXPECT_FALSE(Scene::FindComponent<TooltipTemplate>());
    EXPECT_FALSE(tooltips.CanShow(entry));

    const DateTime now = AppCore::Time().ClientTime();
    // Writing the time it was seen replaces moving the clock. With a cooldown of 24 hours, 23
    // hours ago is too recent and exactly 24 is enough, so the limit itself counts as rested.
    Profile().UISeen->MarkTooltipAsSeen("tip", now.AddHours(-23));
    EXPECT_FALSE(tooltips.CanShow(entry));
    Profile().UISeen->MarkTooltipAsSeen("tip", now.AddHours(-24));
    EXPECT_TRUE(tooltips.CanShow(entry));
}

// Two copies of the settings button claim the same tooltip place one after the other, and then the
// older copy is destroyed. Its going must not free a place that the newer copy has since taken.
TEST_F(HomeScreen, AGoneButtonTakesOnlyItsOwnTooltipPlaceWithIt) {
    Ref<TooltipBehavior> settings;
    for (const Ref<TooltipBehavior>& behaviour : Scene::FindComponents<TooltipBehavior>())
        if (behaviour->TooltipLocation == TooltipLocation::SettingsButton)
            settings = behaviour;
    ASSERT_TRUE(settings);
    SceneObject& button = settings->Owner();
    const Ref<SceneObject> older = Instantiate(&button, button.GetTransform().Parent());
    Instantiate(&button, button.GetTransform().Parent());
    Destroy(older.Get());
    // Gives the destruction time to take effect; the tooltip is asked for only after that.
    Game->Frames(2);

    GameDataManager::Instance().IngameCommunication()->Tooltips["test"] = {
        .MaxTooltipsPerSession = 1,
        .Entries = {{.Id = "tip",
                     .Identifier = TooltipIdentifier::GenericClickable,
                     .Location = TooltipLocation::SettingsButton,
                     .Locale = "ui.common.ok"}}};
    AppManagers::Tooltips().TryShowTooltips("test");
    Game->Frames(30);
    EXPECT_TRUE(Scene::FindComponent<TooltipTemplate>()) << "The newer button still holds the place";
}

TEST_F(HomeScreen, AForcedTooltipComesBackWithItsContainerAndGoesBackToItsPoolWhenTheContainerGoes) {
    TooltipManager& tooltips = AppManagers::Tooltips();
    // Borrows the place of some button already on the screen, so that the container lies within a
    // live part of the interface.
    Transform& screen = Scene::FindComponent<TooltipBehavior>()->Owner().GetTransform();
    const Ref<SceneObject> container = SceneObject::CreateRect("TipBox", &screen);
    const Ref<SceneObject> anchor = SceneObject::CreateRect("TipAnchor", &container->GetTransform());
    const auto show = [&] {
        return tooltips.ForceShowTooltip(
            TooltipIdentifier::GenericClickable, anchor->GetTransform(), container->GetTransform(),
            GenericTooltip::CreateData(TooltipLocalesRaw("ui.common.ok"), TooltipArrowAnchor::TopCenter));
    };
    // A positive id means that the tooltip was shown. It is kept to prove later that the same
    // showing came back and not a new one.
    const int id = show();
    ASSERT_GT(id, 0);
    Game->Frames(2);
    const Ref<TooltipTemplate> tooltip = Scene::FindComponent<TooltipTemplate>();
    ASSERT_TRUE(tooltip);
    ASSERT_EQ(tooltip->GetTransform().Parent(), &container->GetTransform());

    // Hiding the container must not cost the tooltip for good: once the container returns, the
    // same object is below it again, active and with its old id.
    container->SetActive(false);
    Game->Frames(2);
    container->SetActive(true);
    Game->Frames(2);
    ASSERT_TRUE(tooltip);
    EXPECT_EQ(tooltip->GetTransform().Parent(), &container->GetTransform());
    EXPECT_TRUE(tooltip->Owner().ActiveInHierarchy()) << "Back with its container";
    EXPECT_EQ(tooltip->TooltipInstanceId, id);

    // Destroying the container would take its children along, so the tooltip has to be moved out
    // in time. The reference still being set shows that it survived, and the search finding
    // nothing shows that it is inactive.
    Destroy(container.Get());
    Game->Frames(2);
    ASSERT_TRUE(tooltip) << "Sent back to its pool before the container went";
    EXPECT_FALSE(tooltip->Owner().ActiveInHierarchy());
    EXPECT_FALSE(Scene::FindComponent<TooltipTemplate>());
}

TEST_F(HomeScreen, AsksForARatingAfterTheTenthRunAndNotAgainThatDay) {
    Play("post-popups release");                                       // The rating is a Post popup.
    AppManagers::Popups().MarkAsSeen(PopupType::Calendar, true, true); // today's gift, first on a new day's return
    // Nine runs are added in one go, and the run played below is the one that brings the rating
    // up.
    Profile().Stats->AddTotalRuns(9);
    // Plays from the home screen through a short run and back: pause, quit, confirm with Negative,
    // then leave the end screen by HomeButton. It stops at that tap, so each caller states which
    // view must follow.
    const std::string runAndGoHome = "frames 20\ntap PlayButton\nwait-state Playing\nframes 30\nback\n"
                                     "wait-view ui_pause_view\nframes 20\ntap QuitButton\n"
                                     "wait-view ui_dialog_window_popup_view\nframes 20\ntap Negative\n"
                                     "wait-view ui_end_run_view\nwait 5\ntap HomeButton\n";
    Profile().Stats->SetHighscore(1'000'000);
    Play(runAndGoHome +
         "wait-view ui_rate_tarnox_ploders_popup_view\nframes 20\ntap Later\nwait-view ui_main_menu_view");
    // The 120 frames give a popup time to come up late; seeing the home view just once would not
    // prove that none follows.
    Play(runAndGoHome + "wait-view ui_main_menu_view\nframes 120\nexpect view = ui_main_menu_view");
}

TEST_F(HomeScreen, OffersAnUpdateToADeprecatedBuildOnceASession) {
    // A reference to the holder itself, so a manifest created here is the one the game sees. None
    // may have been loaded by now, hence the check.
    auto& manifest = VantorHelperAsync::Instance().Manifest;
    if (!manifest)
        manifest = New<Vantor::ClientManifest>();
    manifest->Lifecycle = Vantor::ManifestLifecycle::deprecated;
    Profile().Stats->SetHighscore(1'000'000);
    const std::string runAndGoHome = "frames 20\ntap PlayButton\nwait-state Playing\nframes 30\nback\n"
                                     "wait-view ui_pause_view\nframes 20\ntap QuitButton\n"
                                     "wait-view ui_dialog_window_popup_view\nframes 20\ntap Negative\n"
                                     "wait-view ui_end_run_view\nwait 5\ntap HomeButton\n";
    Play(runAndGoHome + "wait-view ui_update_app_popup_view\nframes 20\ntap Close\nwait-view ui_main_menu_view");
    // Waits out the interval between popups, so that the missing second offer comes from the
    // once-a-session rule and not from the queue still holding back.
    Play("wait 301"); // Past the queue's interval.
    Play(runAndGoHome + "wait-view ui_main_menu_view\nframes 120\nexpect view = ui_main_menu_view");
}

TEST_F(HomeScreen, APurchaseHoldsTheScreenOnlyUntilItsAnswer) {
    PurchaseFlowController flow;
    std::vector<std::string> outcomes;
    const auto buy = [&](Shared<ProductData> product) {
        flow.DoPurchase(
            product, [&] { outcomes.push_back("bought"); }, [&] { outcomes.push_back("failed"); },
            RewardOrigin::Default, RewardPlacement::Store, false);
    };

    // A purchase of nothing still blocks the screen at once and is answered some frames later,
    // with the blocker gone and an error code shown.
    buy(nullptr);
    EXPECT_TRUE(InteractionBlocker::IsBlocking());
    Game->Frames(40);
    EXPECT_FALSE(InteractionBlocker::IsBlocking());
    EXPECT_THAT(Game->Tree(), HasSubstr("Code: 1002"));

    const Shared<ProductData> doubler = ShopManager::GetCoinDoublerProduct();
    // The balance is set to exactly one price and the product is then requested twice. One request
    // fails and one goes through, with the failure reported first, and the balance of 0 shows that
    // it was paid for once. The first "failed" in the list belongs to the empty purchase above.
    Profile().Wallet->SetCurrency(doubler->Cost->CurrencyType, doubler->Cost->Value);
    buy(doubler);
    buy(doubler);
    Game->Frames(5);
    EXPECT_THAT(outcomes, ElementsAre("failed", "failed", "bought"));
    EXPECT_EQ(Profile().Wallet->GetCurrency(doubler->Cost->CurrencyType), 0);
    EXPECT_FALSE(InteractionBlocker::IsBlocking());
}

// An address without a query gets its details after a "?", and one that already ends in ?lang=en
// gets them after an "&". Counting the question marks catches a second one that the check of the
// beginning would miss.
TEST_F(HomeScreen, TheSupportPageGetsThePlayersDetailsBehindItsOwnQuery) {
    auto& manifest = VantorHelperAsync::Instance().Manifest;
    if (!manifest)
        manifest = New<Vantor::ClientManifest>();
    Play("open ui_settings_view\nframes 20");
    for (const auto& [address, start] : {std::pair{"https://help.example/ask", "https://help.example/ask?"},
                                         {"https://help.example/ask?lang=en", "https://help.example/ask?lang=en&"}}) {
        // The address is changed while the settings view stays open, so it must be read when the
        // button is tapped.
        manifest->Metadata["support_url"] = address;
        Play("tap SupportButton\nwait-view ui_dialog_window_popup_view\nframes 20\ntap Negative\n"
             "wait-view ui_settings_view\nframes 20");
        const std::string& opened = Platform::UrlOpener::LastOpened();
        EXPECT_THAT(opened, StartsWith(start));
        EXPECT_EQ(std::ranges::count(opened, '?'), 1) << opened;
    }
}

} // namespace

} // namespace VORN::Tarnox
