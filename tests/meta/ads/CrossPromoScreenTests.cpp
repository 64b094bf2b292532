/*
 * Drives the cross-promotion popup through the running game: an entry is shown, its media load or
 * fail, and the player then closes the screen or follows the action. The fixture records
 * impression and click events with their uuid, so tests can tie a click to its showing and to the
 * opened link. Tests work mostly on copies of shipped entries under new ids, which keeps seen
 * counts and reward claims separate from the originals. Local files stand for media that load, and
 * failures surface as a dialog over the popup. The last test skips the screen and calls a
 * presenter directly.
 */
#include "engine/ui/input/EventSystem.h"
#include "engine/video/VideoDecoder.h"
#include "game_support/AlwaysOnline.h"
#include "game_support/GameTest.h"
#include "meta/ads/crosspromo/CrossPromoPopupManager.h"
#include "meta/ads/crosspromo/CrossPromoPresenter.h"
#include "meta/ads/crosspromo/ImageDataUrl.h"
#include "meta/ads/crosspromo/Utils.h"
#include "meta/ads/crosspromo/VideoDataUrl.h"
#include "platform/Files.h"
#include "platform/UrlOpener.h"
#include "records/ads/CrossPromotionPopupEntry.h"
#include "records/economy/WalletModel.h"
#include "records/menus/UISeenModel.h"
#include "records/profile/SettingsModel.h"
#include "services/analytics/AnalyticsDataEvent.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/UIManager.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/Navigation.h"
#include "ui/navigation/NavigationManager.h"

namespace VORN::Tarnox {
namespace {

using testing::HasSubstr;

/// Offline, so that only local media load: web media fail as a broken download would.
class CrossPromoScreen : public GameTest {
protected:
    // The game must be at the main menu before a popup is opened over it. The listener stores
    // lines such as "xp_impression <uuid>", with one space between name and id; the tests cut the
    // id out by position, so this format must stay as it is.
    CrossPromoScreen() {
        LaunchReturning();
        Play("wait-view ui_main_menu_view\nwait 1");
        AlwaysOnline::Install();
        AppManagers::Analytics().OnEvent.Add(this, [this](const AnalyticsDataEvent& event) {
            if (event.Name != "xp_impression" && event.Name != "xp_click")
                return;
            for (const auto& [key, value] : event.GetParameters())
                if (key == "impression_uuid")
                    events.push_back(event.Name + " " + std::get<std::string>(value));
        });
    }

    // Copies the entry because the manager hands out a shared one, and editing it would change
    // what later lookups return. The new id gives the poster its own seen and reward records. The
    // reward is cloned from Kitewake and is worth 250 coins in the checks below.
    static Shared<CrossPromotionPopupEntry> Poster(std::string image) {
        auto entry = AppManagers::CrossPromotions().GetEntryById("xp_burrowbells");
        auto copy = New<CrossPromotionPopupEntry>(*entry);
        copy->Id = "xp_test_poster";
        copy->ExternalImageURL = std::move(image);
        copy->Reward = New<RewardItemData>(*AppManagers::CrossPromotions().GetEntryById("xp_kitewake")->Reward);
        return copy;
    }
    // The view is the one expected on top once things settle, which is the error dialog when the
    // media fail. The assertion leaves this helper alone, so the calling test carries on after a
    // failure here.
    void Open(const Shared<CrossPromotionPopupEntry>& entry, const char* view) {
        ASSERT_TRUE(CrossPromoPopupManager::ShowCrossPromotionEntry(entry));
        Play(std::string("wait-view ") + view + "\nwait 1");
    }

    std::vector<std::string> events;
};

TEST_F(CrossPromoScreen, ALocalPosterShowsAndTheActionOpensTheLinkWithTheShowingAndPaysOnce) {
    const int coins = Profile().Wallet->GetCurrency(CurrencyType::Coins);
    const auto entry = Poster((Platform::Folders::BuiltIn() / "promo/burrowbells/poster.png").string());
    Open(entry, "ui_cross_promo_image_popup_view");
    // The showing is counted as soon as the popup is open, before the player has chosen anything.
    EXPECT_EQ(Profile().UISeen->GetOrCreateCrossPromotionPopupSeenInfo(entry->Id)->SessionTimesSeen, 1);

    Play("tap ActionButton\nwait 1");
    EXPECT_NE(UIManager::Navigation().CurrentViewId(), "ui_cross_promo_image_popup_view");
    const std::string& opened = Platform::UrlOpener::LastOpened();
    // The link gains a "_p" parameter that holds the tracking data. Decoding it with the game's
    // own reader proves that a receiving app can recover the source, campaign and impression.
    EXPECT_THAT(opened, testing::StartsWith("https://store.burrowbells.example/app?_p="));
    const auto carried = CrossPromo::Utility::Utils::TryGetXPDataFromDeepLinkUrl({}, opened);
    ASSERT_TRUE(carried);
    EXPECT_EQ(carried->SourceAppId, "vizuzuzivarov");
    EXPECT_EQ(carried->CampaignId, "xp_test_poster_weekly");
    ASSERT_EQ(events.size(), 2u);
    // "xp_impression " is 14 characters long with its space, so substr(14) yields the bare uuid.
    EXPECT_EQ(events[0].substr(0, 14), "xp_impression ");
    EXPECT_EQ(events[1], "xp_click " + events[0].substr(14)) << "one uuid ties the click to its showing";
    EXPECT_EQ(carried->ImpressionId, events[0].substr(14)) << "and the link to both";
    EXPECT_EQ(Profile().Wallet->GetCurrency(CurrencyType::Coins), coins + 250);

    // The tap has already used the single claim that an entry without a claim limit allows, so a
    // direct call is refused as well.
    EXPECT_FALSE(AppManagers::CrossPromotions().GiveRewardIfApplicable(entry)) << "followed again: nothing more";
}

TEST_F(CrossPromoScreen, BrokenOrMissingMediaShowTheMessageAndTheScreenStaysUsable) {
    const std::filesystem::path damaged = Platform::Folders::Persistent() / "not_a_picture.png";
    Platform::WriteFile(damaged, "PNG? no");
    const int coins = Profile().Wallet->GetCurrency(CurrencyType::Coins);
    // Covers a file that is not a picture, a missing file, a plain path and a file address outside
    // the game's folders, and a web address that cannot be fetched. Each one must end in the same
    // dialog.
    for (const std::string& image :
         {damaged.string(), (Platform::Folders::Persistent() / "missing.png").string(), std::string("/etc/hostname"),
          std::string("file:///etc/hostname"), std::string("https://cdn.tarnox.example/v1.0/promo/none.png")}) {
        SCOPED_TRACE(image);
        Open(Poster(image), "ui_dialog_window_popup_view");
        // Positive dismisses the dialog and uncovers the popup beneath it, which must still accept
        // its Close button. Returning to the menu lets the next pass start from the same place.
        Play("tap Positive\nwait-view ui_cross_promo_image_popup_view\nwait 1");
        Play("tap Close\nwait-view ui_main_menu_view\nwait 1");
    }
    EXPECT_EQ(Profile().Wallet->GetCurrency(CurrencyType::Coins), coins) << "closing pays nothing";
    EXPECT_EQ(std::ranges::count_if(events, [](const std::string& e) { return e.starts_with("xp_click"); }), 0);
}

// A payload with neither a picture nor a video (no picture address, or a shipped video name that was refused)
// prepares nothing: the screen shows its texts and buttons, with no message, and its action still counts and closes.
TEST_F(CrossPromoScreen, APromotionWithNothingToShowKeepsItsTextsAndButtonsWithoutAMessage) {
    // The two other video sources are emptied so that the refused name is the only one left;
    // otherwise one of them would be chosen. The entry keeps its video view, so this covers the
    // video screen while the empty poster covers the image screen.
    auto refused = New<CrossPromotionPopupEntry>(*AppManagers::CrossPromotions().GetEntryById("xp_kitewake"));
    refused->Id = "xp_test_refused_trailer";
    refused->ExternalVideoURL.clear();
    refused->AddressableVideoKey.clear();
    refused->InternalVideoURL = "../../trailer";
    const struct {
        Shared<CrossPromotionPopupEntry> entry;
        const char* view;
    } cases[] = {{Poster(""), "ui_cross_promo_image_popup_view"}, {refused, "ui_cross_promo_video_popup_view"}};
    for (const auto& [entry, view] : cases) {
        SCOPED_TRACE(entry->Id);
        // Both passes share the fixture's list, so it is emptied for the exact counts below to
        // hold for each.
        events.clear();
        Open(entry, view);
        Play("wait 0.5");
        EXPECT_EQ(UIManager::Navigation().CurrentViewId(), view) << "no message covers the screen";
        const std::string headline(AppManagers::Localization().GetString(entry->HeadlineKey));
        // Searches the objects on screen for the localized headline, which shows that the texts
        // were filled in and not merely that the view opened.
        const auto& shown = EventSystem::VisibleObjects();
        EXPECT_TRUE(std::ranges::any_of(shown, [&](const VisibleObject& o) { return o.Text == headline; }))
            << "the headline reads " << headline;
        ASSERT_EQ(events.size(), 1u);
        EXPECT_THAT(events[0], testing::StartsWith("xp_impression "));

        Play("tap ActionButton\nwait 1");
        EXPECT_NE(UIManager::Navigation().CurrentViewId(), view) << "the action closes the screen";
        ASSERT_EQ(events.size(), 2u);
        EXPECT_EQ(events[1], "xp_click " + events[0].substr(14));
    }
}

// Only the video player's own errors are filed as crash reports; a download that fails only shows the message.
TEST_F(CrossPromoScreen, AVideoThatCannotBeFetchedKeepsItsButtonsAndOnlyAPlayerErrorIsReported) {
    const std::filesystem::path reportsFile = Platform::Folders::Persistent() / "journals/crash_reports.jsonl";
    const auto entry = AppManagers::CrossPromotions().GetEntryById("xp_kitewake");
    // Kitewake's trailer lies on the web, so the download fails and the dialog comes up over the
    // video popup.
    Open(entry, "ui_dialog_window_popup_view");
    Play("tap Positive\nwait-view ui_cross_promo_video_popup_view\nwait 1");
    EXPECT_TRUE(Profile().Settings->ShouldPlayMusic()) << "nothing plays, so nothing is muted";
    EXPECT_THAT(Platform::TryReadFile(reportsFile).value_or(""), Not(HasSubstr("Error showing xpromo video")));

    const int coins = Profile().Wallet->GetCurrency(CurrencyType::Coins);
    Play("tap ActionButton\nwait 1");
    EXPECT_NE(UIManager::Navigation().CurrentViewId(), "ui_cross_promo_video_popup_view");
    EXPECT_THAT(Platform::UrlOpener::LastOpened(), testing::StartsWith("https://get.kitewake.example/tarnox?_p="));
    // The reward belongs to following the link, not to watching, so it is paid although no video
    // ever played.
    EXPECT_EQ(Profile().Wallet->GetCurrency(CurrencyType::Coins), coins + 250);

    const std::filesystem::path broken = Platform::Folders::Persistent() / "broken_trailer.mp4";
    // The explicit length of 12 is needed because the text starts with zero bytes and would
    // otherwise be taken as empty. The literal is split after \x18 because the "f" that follows is
    // a hex digit and would be read as part of the escape. The 400 filler characters leave nothing
    // to decode.
    Platform::WriteFile(broken, std::string("\0\0\0\x18"
                                            "ftypmp42",
                                            12) +
                                    std::string(400, 'x'));
    auto copy = New<CrossPromotionPopupEntry>(*entry);
    copy->Id = "xp_test_broken_trailer";
    copy->ExternalVideoURL = broken.string();
    // Starts playback without a tap, so the player meets the damaged file while the popup is
    // opening.
    copy->AutoPlay = true;
    // This file is local, so fetching it is not what fails. The error comes from the player, and
    // unlike the failed download above it must leave a report.
    Open(copy, "ui_dialog_window_popup_view");
    const auto reports = Platform::TryReadFile(reportsFile);
    ASSERT_TRUE(reports);
    EXPECT_THAT(*reports, HasSubstr("Error showing xpromo video: "));
}

TEST_F(CrossPromoScreen, TheBuiltTrailerIsSixSecondsOfPicturesWithSound) {
    const auto bytes = Platform::TryReadFile(Platform::Folders::BuiltIn() / "promo/kitewake/trailer.mp4");
    ASSERT_TRUE(bytes);
    EXPECT_LT(bytes->size(), 1'000'000u);
    VideoDecoder decoder(std::make_shared<const std::string>(*bytes));
    EXPECT_EQ(decoder.Width(), 640);
    EXPECT_EQ(decoder.Height(), 360);
    // Length and rate have to agree with the number of decoded pictures: 6 s at 30 a second gives
    // the 180 counted below.
    EXPECT_NEAR(decoder.Seconds(), 6, 0.05);
    EXPECT_NEAR(decoder.FrameRate(), 30, 0.01);
    int pictures = 0;
    while (decoder.NextFrame())
        ++pictures;
    EXPECT_EQ(pictures, 180);
    const auto sound = decoder.OpenSound();
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->Channels(), 2);
    // Room for one second of interleaved sound: the sample rate times the channels, so two values
    // for each instant. A full read shows the track lasts at least that long, and the peak shows
    // it is not silent.
    std::vector<int16_t> samples(sound->SampleRate() * sound->Channels());
    EXPECT_EQ(sound->Read(samples), samples.size());
    EXPECT_GT(std::ranges::max(samples), 1000) << "the first second is heard";
}

TEST_F(CrossPromoScreen, PlayingTheTrailerSilencesTheGameUntilTheScreenCloses) {
    auto entry = New<CrossPromotionPopupEntry>(*AppManagers::CrossPromotions().GetEntryById("xp_kitewake"));
    entry->Id = "xp_test_trailer";
    // Points the copy at the built-in file, since the shipped address could not be fetched here.
    entry->ExternalVideoURL = (Platform::Folders::BuiltIn() / "promo/kitewake/trailer.mp4").string();
    Open(entry, "ui_cross_promo_video_popup_view");
    EXPECT_TRUE(Profile().Settings->ShouldPlayMusic()) << "nothing plays before the tap";

    Play("tap VideoContainer\nwait 0.5");
    EXPECT_EQ(UIManager::Navigation().CurrentViewId(), "ui_cross_promo_video_popup_view") << "no error dialog";
    const auto reports = Platform::TryReadFile(Platform::Folders::Persistent() / "journals/crash_reports.jsonl");
    EXPECT_THAT(reports.value_or(""), testing::Not(HasSubstr("xpromo video")));
    // Music and effects are both held back while the trailer runs. The checks after Close matter
    // as much: a mute left behind would silence the rest of the game.
    EXPECT_FALSE(Profile().Settings->ShouldPlayMusic());
    EXPECT_FALSE(Profile().Settings->ShouldPlaySFX());
    Play("tap Close\nwait-view ui_main_menu_view\nwait 1");
    EXPECT_TRUE(Profile().Settings->ShouldPlayMusic());
    EXPECT_TRUE(Profile().Settings->ShouldPlaySFX());
    EXPECT_EQ(std::ranges::count_if(events, [](const std::string& e) { return e.starts_with("xp_click"); }), 0);
}

// An entry without a view is refused before its showing is counted, so its total stays 0. Naming a
// view then raises it to 1, and that view need not be a promotion screen: the settings view is
// opened and counted just the same.
TEST_F(CrossPromoScreen, AnEntryOpensTheViewItNamesAndWithoutOneOpensNothing) {
    auto entry = Poster("");
    entry->ViewConfig.clear();
    EXPECT_FALSE(CrossPromoPopupManager::ShowCrossPromotionEntry(entry));
    EXPECT_EQ(Profile().UISeen->GetOrCreateCrossPromotionPopupSeenInfo(entry->Id)->TotalTimesSeen, 0);

    entry->ViewConfig = "ui_settings_view";
    Open(entry, "ui_settings_view");
    EXPECT_EQ(Profile().UISeen->GetOrCreateCrossPromotionPopupSeenInfo(entry->Id)->TotalTimesSeen, 1);
}

TEST_F(CrossPromoScreen, APresenterWithoutARendererNamesTheKindOfContent) {
    const auto presenter = SceneObject::Create("Presenter")->AddComponent<CrossPromo::CrossPromoPresenter>();
    // Reaching the line after Present means that no exception came, which is recorded as a
    // failure. Another type of exception would not be caught here and would fail the test by
    // itself.
    const auto fails = [&](auto data, const char* kind) {
        try {
            presenter->Present(Log::Null(), std::move(data), {}, nullptr);
            ADD_FAILURE() << "no renderer, yet it presented";
        } catch (const CrossPromo::RenderNotFoundException& error) {
            EXPECT_STREQ(error.what(), (std::string("Could not find a renderer for this data type: ") + kind).c_str());
        }
    };
    // The data are passed as pointers to their base type, yet the message must name the concrete
    // class. The name therefore has to come from the object itself, not from the pointer's type.
    fails(Shared<CrossPromo::Data::VideoData>(New<CrossPromo::Data::VideoDataUrl>("https://a.example/v.mp4")),
          "VideoDataUrl");
    fails(Shared<CrossPromo::Data::ImageData>(New<CrossPromo::Data::ImageDataUrl>("https://a.example/p.png")),
          "ImageDataUrl");
}

} // namespace
} // namespace VORN::Tarnox
