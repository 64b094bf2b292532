/*
 * Plays the hunts screen and the daily event's popup in a running game, mostly through scripts of
 * taps and waits, and compares what is visible with the managers and the profile. The fixtures
 * differ in the weekday they start on and in how far into the menus they go; those that need a
 * certain day set StartClock before launching. Some tests change the profile or the event's data
 * first and open the screen afterwards, so that it is built from the changed values. Two plain
 * tests check the day statuses and the name splitting without a game.
 */
#include "core/Text.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/input/EventSystem.h"
#include "engine/ui/text/TextLabel.h"
#include "game_support/GameTest.h"
#include "meta/base/popups/PopupManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/crew/display/MenuCharacter.h"
#include "meta/crew/display/OutfitBaseConfig.h"
#include "meta/crew/model/CharacterGraphics.h"
#include "meta/crew/preview/CharacterRenderImage.h"
#include "meta/events/hunts/CharacterHuntManager.h"
#include "meta/events/hunts/WordHuntManager.h"
#include "meta/events/hunts/screens/HuntCharacterInfo.h"
#include "meta/events/hunts/screens/HuntsSlice.h"
#include "meta/events/hunts/screens/WordHuntDayRewardWidget.h"
#include "meta/events/hunts/screens/ZodovEzuzavoPanel.h"
#include "meta/events/live/LiveEventsManager.h"
#include "meta/events/live/screens/DailyEventNameWidget.h"
#include "meta/events/live/screens/DailyEventPopUpSlice.h"
#include "meta/events/live/screens/DailyEventTab.h"
#include "meta/events/live/screens/WildWednesdayPanel.h"
#include "packer/Yaml.h"
#include "profile/ProfileModel.h"
#include "records/economy/WalletModel.h"
#include "records/events/CharacterHuntModel.h"
#include "records/events/WordHuntModel.h"
#include "records/menus/UISeenModel.h"

#include <gmock/gmock.h>

namespace VORN::Tarnox {
namespace {

TEST(WordHuntDayWidgets, TodayIsTheStreakOrTheDayJustDoneAndTheLastDayIsCollectedOnlyWhenDoneOnIt) {
    struct Case {
        int Streak;
        bool Done;
        std::string Expected; ///< A day each: c collected, T today, t today and collected, . neither.
    };
    // With three days done and today's still open, today is the fourth: cccT. Once today's is done
    // the streak includes it, so a streak of 3 marks the third day as today and collected: cct. A
    // streak past the week, such as 12, stays on the seventh day.
    const Case cases[] = {
        {0, false, "T......"}, {3, false, "cccT..."}, {3, true, "cct...."},
        {7, true, "cccccct"},  {6, false, "ccccccT"}, {12, false, "ccccccT"},
    };
    for (const Case& test : cases) {
        std::string shown;
        for (const WordHuntDayStatus day : WordHuntDayStatuses(7, test.Streak, test.Done))
            shown += day.Current ? (day.Collected ? 't' : 'T') : (day.Collected ? 'c' : '.');
        EXPECT_EQ(shown, test.Expected) << "streak " << test.Streak << (test.Done ? ", done today" : "");
    }
    EXPECT_TRUE(WordHuntDayStatuses(0, 3, false).empty());
}

/// The returning player on the tests' Tuesday, with a streak of three and two letters of today's word.
class HuntScreens : public GameTest {
protected:
    HuntScreens() {
        LaunchReturning();
        Play("wait-view ui_main_menu_view\nframes 10");
        // Set before the hunts screen is opened, so the screen builds its letters and days from
        // these values.
        WordHuntModel& hunt = *Profile().WordHunt;
        hunt.CurrentStreak = 3;
        hunt.CurrentLetterIndex = 2;
    }
    /// Of the visible label of that name.
    static std::string TextOf(std::string_view name) {
        // Takes the first match, and tells a label that is absent, "(none)", from one that is
        // visible with empty text.
        for (const VisibleObject& object : EventSystem::VisibleObjects()) {
            if (object.Name == name)
                return object.Text;
        }
        return "(none)";
    }
    // Looks at the child's own active flag, not at its parents'. The child has to exist under that
    // name, as the result of Find is used directly.
    static bool Shows(const Component& widget, std::string_view child) {
        return widget.GetTransform().Find(child)->Owner().ActiveSelf();
    }
};

TEST_F(HuntScreens, TheHomeButtonOpensTheWordHuntWithTodaysProgressAndSevenDays) {
    const std::string word = ToUpper(AppManagers::WordHunt().CurrentWord());
    // Two letters are found already, so a third is needed for the uncoloured rest to have
    // something in it.
    ASSERT_GT(word.size(), 2u);
    Play("tap HuntsButton\nwait-view ui_season_hunt_view\nframes 10");
    const Ref<HuntsSlice> slice = Scene::FindComponent<HuntsSlice>();
    ASSERT_TRUE(slice);
    // No season runs on the tests' Tuesday: the screen opens on the word hunt, and the season's tab says so.
    EXPECT_TRUE(slice->HasSeasonTab());
    EXPECT_NE(TextOf("Word"), "(none)") << "the word hunt is the tab shown first";
    Play("wait 1\ntap SeasonTab\nwait 1\nexpect-text No season is running right now. Come back soon!\nwait 1\n"
         "tap WordHuntTab\nframes 10");
    // For a word ABCDE this is AB in the found colour, then CDE. The last closing tag belongs to
    // an outer one opened before the matched part, so the match is on a substring.
    EXPECT_THAT(TextOf("Word"),
                testing::HasSubstr("<color=#FFC531FF>" + word.substr(0, 2) + "</color>" + word.substr(2) + "</color>"));
    Play("expect-text Day 1\nexpect-text Day 7+");
    const std::vector<Ref<WordHuntDayRewardWidget>> days = Scene::FindComponents<WordHuntDayRewardWidget>();
    ASSERT_EQ(days.size(), 7u);
    std::string collected, current;
    // Builds one character a day, which relies on the widgets being found in day order. A streak
    // of 3 with today not done gives three collected days and the fourth as today.
    for (const Ref<WordHuntDayRewardWidget>& day : days) {
        collected += Shows(*day, "Collected") ? 'c' : '.';
        current += Shows(*day, "Current") ? 'T' : '.';
    }
    EXPECT_EQ(collected, "ccc....");
    EXPECT_EQ(current, "...T...");

    Play("tap DailyEventTab\nframes 5\nback\nwait-view ui_main_menu_view");
}

TEST(DailyEventNames, SplitAtTheLastSpaceOrShowWholeOnBothLabels) {
    using Parts = std::pair<std::string, std::string>;
    EXPECT_EQ(DailyEventNameWidget::SplitName("Terrific Tuesday"), Parts("Terrific", "Tuesday"));
    // Splitting at the first space would give "Der" and "tolle Dienstag", and the weekday would
    // have no label of its own.
    EXPECT_EQ(DailyEventNameWidget::SplitName("Der tolle Dienstag"), Parts("Der tolle", "Dienstag"));
    EXPECT_EQ(DailyEventNameWidget::SplitName("Weekend"), Parts("Weekend", "Weekend"));
    EXPECT_EQ(DailyEventNameWidget::SplitName(""), Parts("", ""));
}

// One weekday: June 15 to 19, 2026 run from Monday to Friday. The weekend's event has its own
// fixture further down.
struct DayCase {
    int Day; ///< Of June 2026.
    std::string EventId;
    std::string Shown; ///< A text of its panel.
};

/// The returning player opens the hunts screen's daily event on a day of the week.
class DailyEventTabs : public GameTest, public testing::WithParamInterface<DayCase> {
protected:
    DailyEventTabs() {
        StartClock = DateTime(2026, 6, GetParam().Day, 10, 0, 0, DateTimeKind::Utc);
        LaunchReturning();
        Play("wait-view ui_main_menu_view\nframes 10");
    }
};

TEST_P(DailyEventTabs, ShowTheDaysPanelAndMarkItsEventSeen) {
    // The badge is checked at home before anything is opened, so its absence afterwards comes from
    // opening the screen and its tab.
    Play("expect-badge hunts.newDailyEvent Generic unseen\ntap HuntsButton\nwait-view ui_season_hunt_view\nframes 30\n"
         "tap DailyEventTab\nframes 30");
    const Ref<DailyEventTab> tab = Scene::FindComponent<DailyEventTab>();
    ASSERT_TRUE(tab && tab->EventPanel());
    EXPECT_EQ(tab->EventPanel()->EventId(), GetParam().EventId);
    Play("expect-text " + GetParam().Shown + "\nexpect-badge hunts.newDailyEvent Generic absent");
    EXPECT_EQ(Profile().UISeen->LastSeenDailyEvent, GetParam().EventId);
}

// The event ids double as test names, which googletest accepts because they are unique and made of
// letters alone.
INSTANTIATE_TEST_SUITE_P(Week, DailyEventTabs,
                         testing::Values(DayCase{15, "mysteryMonday", "Mystery power-ups on the tracks!"},
                                         DayCase{16, "terrificTuesday", "250,000"},
                                         DayCase{17, "wildWednesday", "Boltbot is in the shop!"},
                                         DayCase{18, "characterThursday", "Run as "},
                                         DayCase{19, "fastFriday", "Boards score more!"}),
                         [](const auto& info) { return info.param.EventId; });

/// The returning player on a day of the week's daily event, at home.
class WeekdayPanel : public GameTest {
protected:
    // Takes the day as an argument, so a test cannot use this fixture directly: TEST_F builds its
    // fixture without arguments. The two derived fixtures pass a fixed day, 17 for Wednesday and
    // 18 for Thursday.
    explicit WeekdayPanel(int day) {
        StartClock = DateTime(2026, 6, day, 10, 0, 0, DateTimeKind::Utc);
        LaunchReturning();
        Play("wait-view ui_main_menu_view\nframes 10");
    }
};

class ThursdayPanel : public WeekdayPanel {
protected:
    ThursdayPanel() : WeekdayPanel(18) {}
};
class WednesdayPanel : public WeekdayPanel {
protected:
    WednesdayPanel() : WeekdayPanel(17) {}
};

TEST_F(WednesdayPanel, WithoutAProductShowsNoModelAndNoButton) {
    const Shared<RecurringLiveEventData> today = AppManagers::LiveEvents().GetCurrentOccurrenceData("wildWednesday");
    ASSERT_TRUE(today);
    // The occurrence's data is shared with the manager, so the panel, which is built when the tab
    // opens later, finds no product.
    today->ProductToGroups.clear();
    Play("tap HuntsButton\nwait-view ui_season_hunt_view\nframes 30\ntap DailyEventTab\nframes 30\n"
         "expect-text Wednesday\nexpect-hidden SeeButton\nexpect-hidden EventCharacter\nexpect-hidden EventBoard");
    const Ref<DailyEventTab> tab = Scene::FindComponent<DailyEventTab>();
    ASSERT_TRUE(tab && tab->EventPanel());
    EXPECT_FALSE(tab->EventPanel().As<WildWednesdayPanel>()->EventProductItem());
    // Its name shows, and nothing more: no headline or description with a product's place left empty.
    for (const char* part : {"Box/Headline", "Box/Description"}) {
        const Transform* label = tab->EventPanel()->GetTransform().Find(part);
        ASSERT_TRUE(label) << part;
        EXPECT_EQ(label->Owner().GetComponent<TextLabel>()->Text(), "") << part;
    }
}

TEST_F(ThursdayPanel, WithoutItsMultiplierShowsItsDescriptionUnformattedAndNoCharacter) {
    const Shared<RecurringLiveEventData> today =
        AppManagers::LiveEvents().GetCurrentOccurrenceData("characterThursday");
    ASSERT_TRUE(today);
    // The multiplier supplies the character and the value for the text's two places. Without it
    // {1} and {0} stay in the text as they are.
    today->Multipliers.clear();
    Play("tap HuntsButton\nwait-view ui_season_hunt_view\nframes 30\ntap DailyEventTab\nframes 30\n"
         "expect-text Run as {1} today for +{0}\nexpect-hidden SeeButton\nexpect-hidden EventCharacter");
}

TEST_F(HuntScreens, AnOpenDailyTabTurnsToTheNextDaysEventAtMidnight) {
    Play("tap HuntsButton\nwait-view ui_season_hunt_view\nframes 30\ntap DailyEventTab\nframes 30");
    const Ref<DailyEventTab> tab = Scene::FindComponent<DailyEventTab>();
    ASSERT_TRUE(tab && tab->EventPanel());
    EXPECT_EQ(tab->EventPanel()->EventId(), "terrificTuesday");
    // 13.99 hours stop just short of midnight, and the 0.02 hours added after the check, 72
    // seconds, cross it.
    Play("advance-clock 13.99\nframes 120");
    EXPECT_EQ(tab->EventPanel()->EventId(), "terrificTuesday");
    Play("advance-clock 0.02\nframes 180\nexpect-text Wild\nexpect-text Boltbot is in the shop!");
    // Asked from the tab again, since the new day's panel need not be the object found before
    // midnight.
    ASSERT_TRUE(tab->EventPanel());
    EXPECT_EQ(tab->EventPanel()->EventId(), "wildWednesday");
}

TEST_F(HuntScreens, TheJackpotsAndTheirButtonLeadToTheStoresBoxes) {
    // 500,000 is the larger of Tuesday's two jackpots; the other, 250,000, is the one the popup
    // shows.
    Play("tap HuntsButton\nwait-view ui_season_hunt_view\nframes 30\ntap DailyEventTab\nframes 30\n"
         "expect-text 500,000\ntap CheckButton\nwait-view ui_store_view");
}

/// The home screen's popups allowed, as a player has them.
class DailyEventPopup : public GameTest {
protected:
    DailyEventPopup() {
        LaunchReturning();
        // The calendar's gift, first on a new day's return home, was announced already today.
        Game->WaitUntil("the profile", [this] { return !Steps.empty() && AppManagers::Profiles().Current; });
        // Done once a profile is current and before the popups are released; after the release the
        // calendar could open first, and the wait for the daily event's popup would not be met.
        AppManagers::Popups().MarkAsSeen(PopupType::Calendar, true, true);
        Play("post-popups release\nwait-view ui_daily_event_popup_view\nframes 30");
    }
};

TEST_F(DailyEventPopup, AnnouncesTheEventOnceAStartAndLeavesItUnseenUntilTheTab) {
    const Ref<DailyEventPopUpSlice> popup = Scene::FindComponent<DailyEventPopUpSlice>();
    ASSERT_TRUE(popup && popup->EventPanel());
    EXPECT_EQ(popup->EventPanel()->EventId(), "terrificTuesday");
    Play("expect-text 250,000\ntap CloseButton\nwait-view ui_main_menu_view\nframes 10");
    // Closing the popup does not count as seeing the event: the profile's record is untouched and
    // the home badge stays.
    EXPECT_EQ(Profile().UISeen->LastSeenDailyEvent, "");
    Play("expect-badge hunts.newDailyEvent Generic unseen");

    // Announced once this start, it is not due again; the tab marks it seen.
    EXPECT_FALSE(AppManagers::Popups().Validate(PopupPlacement::Post, PopupType::DailyEvent));
    Play("tap HuntsButton\nwait-view ui_season_hunt_view\nframes 30\ntap DailyEventTab\nframes 10");
    EXPECT_EQ(Profile().UISeen->LastSeenDailyEvent, "terrificTuesday");
}

/// The returning player on the tests' Saturday, past the weekend offer, on the daily event's tab.
class WeekendPanel : public GameTest {
protected:
    WeekendPanel() {
        // June 20, 2026 is a Saturday. The offer opens ahead of the home screen and has to be
        // closed with back before HuntsButton can be tapped.
        StartClock = DateTime(2026, 6, 20, 10, 0, 0, DateTimeKind::Utc);
        LaunchReturning();
        Play("wait-view ui_promotion_buy_single_product_popup_view\nback\nwait-view ui_main_menu_view\nframes 10\n"
             "tap HuntsButton\nwait-view ui_season_hunt_view\nframes 30\ntap DailyEventTab\nframes 60");
        const Ref<DailyEventTab> tab = Scene::FindComponent<DailyEventTab>();
        // Left null when the tab or its panel is missing, since googletest's ASSERT macros cannot
        // be used in a constructor; a test therefore asserts Panel before using it.
        Panel = tab && tab->EventPanel() ? tab->EventPanel().As<ZodovEzuzavoPanel>() : nullptr;
    }
    /// The row's characters by position, from previous to future; "-" for an empty place.
    std::string Row() const {
        std::string row;
        for (const HuntCharacterPosition position : {HuntCharacterPosition::Previous, HuntCharacterPosition::Active,
                                                     HuntCharacterPosition::Next, HuntCharacterPosition::Future}) {
            // A character in a position outside these four, such as Past, does not show up in the
            // row. At the start brisk is hunted with no one before it, which gives "- brisk frost
            // riff".
            const auto& shown = Panel->HuntCharacters();
            const auto info = std::ranges::find(shown, position, &HuntCharacterInfo::Position);
            row += (row.empty() ? "" : " ") + (info == shown.end() ? std::string("-") : (*info)->CharacterId);
        }
        return row;
    }
    static int Keys() { return Profile().Wallet->GetCurrency(CurrencyType::Keys); }

    Ref<ZodovEzuzavoPanel> Panel;
};

TEST_F(WeekendPanel, ShowsTheRowAroundTheHuntedNameAndSkipsForThreeKeysUntilTheLast) {
    ASSERT_TRUE(Panel);
    EXPECT_EQ(Row(), "- brisk frost riff");
    Play("expect-text BRISK");
    ASSERT_EQ(Keys(), 5);

    // 5 keys less 3 leave 2. The row moves on by one: brisk becomes previous, frost active, and
    // tempo comes in as future.
    Panel->SkipWithCurrency();
    Game->Frames(30);
    EXPECT_EQ(Keys(), 2) << "a skip costs three keys and pays nothing";
    EXPECT_EQ(Row(), "brisk frost riff tempo");
    // brisk was skipped and not completed, so the previous place gets no check mark.
    EXPECT_FALSE(Profile().CharacterHunt->HasCompletedPreviousCharacter);
    Play("expect-text FROST\nexpect-hidden PreviousCheck");

    Panel->SkipWithCurrency();
    Game->Frames(30);
    EXPECT_EQ(Keys(), 2) << "two keys take the not-enough path and charge nothing";
    EXPECT_EQ(AppManagers::CharacterHunt().CurrentWord(), "frost");
    // The not-enough view has to be closed before going on. The 10 keys then pay for two skips and
    // leave 4.
    Play("wait-view ui_not_enough_coins_or_keys_view\nback\nframes 30\nset-currency Keys 10");

    // Called twice with no frame between, so the second skip has to act on riff at once and cannot
    // wait for the row to catch up.
    Panel->SkipWithCurrency();
    Panel->SkipWithCurrency();
    Game->Frames(30);
    EXPECT_EQ(AppManagers::CharacterHunt().CurrentWord(), "tempo");
    EXPECT_EQ(Row(), "riff tempo - -");
    Play("expect-hidden Skip\nexpect-hidden SkipKeys");
    // Called directly, as the button is hidden. The 4 keys would cover another skip, so the
    // unchanged count shows that the end of the list stops it and not the price.
    Panel->SkipWithCurrency();
    EXPECT_EQ(Keys(), 4) << "the last name has no skip";
}

TEST_F(WeekendPanel, ACharacterThatFailsToLoadLeavesTheRowAndItsImageIsFreedAtTheNextRefresh) {
    ASSERT_TRUE(Panel);
    // The next future character and the silhouette that would stand in for it are both damaged.
    const CharacterOutfitIdentifier tempo = AppManagers::Characters().GetHuntCharacterBundle("tempo");
    const std::string broken = "{type: NoSuchOutfitConfig}";
    // Added under the ids by which tempo's outfit and the fallback are looked up, and before the
    // skip, since tempo first enters the row with it.
    Assets::Add("broken_outfits.assets.yaml",
                ParseYaml("{" + OutfitBaseConfig::IdToOutfitConfig("tempo", tempo.Outfit, OutfitVisualMode::Menu) +
                              ": " + broken + ", " + OutfitBaseConfig::FallbackId(OutfitVisualMode::Menu) + ": " +
                              broken + "}",
                          "broken_outfits.assets.yaml"));
    int failures = 0;
    for (const Ref<CharacterRenderImage>& image : Scene::FindComponents<CharacterRenderImage>(true))
        image->OnCharacterLoadFailed.Add([&] { ++failures; });
    Play("set-currency Keys 10");

    // Brings tempo in as the future character, whose load then fails. It is moved to Past, so the
    // future place is empty while the other three stay.
    Panel->SkipWithCurrency();
    Game->WaitUntil("tempo's load to fail", [&] { return failures == 1; });
    Game->Frames(5);
    EXPECT_EQ(Row(), "brisk frost riff -") << "tempo went to Past";
    const auto& shown = Panel->HuntCharacters();
    const auto failed = std::ranges::find(shown, std::string("tempo"), &HuntCharacterInfo::CharacterId);
    ASSERT_NE(failed, shown.end());
    EXPECT_EQ((*failed)->Position(), HuntCharacterPosition::Past);
    EXPECT_EQ((*failed)->RenderImage->CurrentCharacter(), CharacterOutfitIdentifier::None) << "a later show retries";
    EXPECT_FALSE((*failed)->RenderImage->IsLoading());

    // Only the hunted character animates.
    for (const Shared<HuntCharacterInfo>& info : shown) {
        // tempo is the one in Past, and its image holds no character whose animator could be
        // asked.
        if (info->Position() == HuntCharacterPosition::Past)
            continue;
        EXPECT_EQ(info->RenderImage->Character()->CharacterGraphics()->Animator()->Speed,
                  info->Position() == HuntCharacterPosition::Active ? 1.0f : 0.0f)
            << info->CharacterId;
    }

    // Moving on by one would make tempo the future character again behind riff, but its place
    // stays empty. Row leaves out Past, so it takes the count over the whole list to show that the
    // entry is gone.
    Panel->SkipWithCurrency();
    Game->Frames(30);
    EXPECT_EQ(Row(), "frost riff - -") << "released, tempo does not come back as the next one";
    EXPECT_EQ(std::ranges::count(Panel->HuntCharacters(), std::string("tempo"), &HuntCharacterInfo::CharacterId), 0)
        << "the failed one was released";
}

} // namespace
} // namespace VORN::Tarnox
