#include "game_support/MetaTest.h"
#include "meta/events/hunts/WordHuntManager.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "records/economy/RewardItemData.h"
#include "records/economy/WalletModel.h"
#include "records/events/WordHuntModel.h"

namespace VORN::Tarnox {

namespace {

class WordHunt : public MetaTest {
protected:
    static WordHuntManager& Manager() { return AppManagers::WordHunt(); }
    WordHuntModel& Model() const { return *Profile->WordHunt; }
    int Coins() const { return Profile->Wallet->GetCurrency(CurrencyType::Coins); }
    /// Moves the clock and refreshes the hunt, as a new day's processing does.
    void Open(std::string_view localTime) {
        SetTime(localTime);
        Manager().Refresh();
    }
    /// Picks up letters until none is left, saying which were met.
    static std::string Spell() {
        std::string letters;
        while (const auto letter = Manager().GetCurrentLetter()) {
            letters += *letter;
            Manager().WordHuntLetterPickedUp();
        }
        return letters;
    }
};

TEST_F(WordHunt, TheLastLetterPaysTheStreaksRewardOnceAndEndsTheDaysLetters) {
    Start();
    std::vector<std::string> raised;
    struct : Trackable {
    } listener;
    Manager().OnWordHuntProgress.Add(&listener, [&] { raised.push_back("progress"); });
    Manager().OnWordHuntCompleted.Add(&listener,
                                      [&] { raised.push_back(Format("completed {0}", Model().CurrentStreak)); });
    // 371 days after the slot's start, the first of seven words again.
    EXPECT_EQ(Manager().CurrentWord(), "train");
    EXPECT_EQ(Manager().GetWordHuntRewards().size(), 7u);
    const int coins = Coins();

    EXPECT_EQ(Spell(), "train");
    EXPECT_EQ(Coins(), coins + 300);
    EXPECT_EQ(Model().CurrentStreak, 1);
    EXPECT_EQ(raised,
              (std::vector<std::string>{"progress", "progress", "progress", "progress", "progress", "completed 1"}));
    EXPECT_FALSE(Manager().HasCurrentLetter());
    Manager().WordHuntLetterPickedUp();
    EXPECT_EQ(Coins(), coins + 300);
    EXPECT_EQ(Model().CurrentLetterIndex, 5);
    EXPECT_EQ(raised.size(), 6u);

    // Refreshed again the same day, the word stays found; the next day brings a new one and the next reward.
    Manager().Refresh();
    EXPECT_FALSE(Manager().HasCurrentLetter());
    Open("2025-01-07T08:00");
    EXPECT_EQ(Manager().CurrentWord(), "sprint");
    EXPECT_EQ(Manager().GetCurrentLetter(), 's');
    EXPECT_EQ(Manager().CurrentReward()->Value, 600);
    EXPECT_GT(Manager().WordHuntInstance.WordHuntTimeLeft(), 0);
}

struct Days {
    std::vector<const char*> Opened; ///< After Monday's noon, with a streak of 3 and two letters of the word.
    int Streak;
    int Letters;
    const char* Name;
};

class WordHuntDays : public WordHunt, public testing::WithParamInterface<Days> {};

TEST_P(WordHuntDays, OnlyADayWithoutOpeningTheGameBreaksTheStreak) {
    Start();
    Model().CurrentStreak = 3;
    Manager().WordHuntLetterPickedUp();
    Manager().WordHuntLetterPickedUp();
    for (const char* day : GetParam().Opened)
        Open(day);
    EXPECT_EQ(Model().CurrentStreak, GetParam().Streak);
    EXPECT_EQ(Model().CurrentLetterIndex, GetParam().Letters);
    // The latest day seen is kept: a day before it has been played, and has no letters to pick up.
    const DateTime monday = DateTime::TryParse("2025-01-06T12:00").value().Date();
    const DateTime today = DateTime::TryParse(GetParam().Opened.back()).value().Date();
    EXPECT_EQ(Model().LastCheckedDate, std::max(today, monday));
    EXPECT_EQ(Manager().HasCurrentLetter(), today >= monday);
    // Today's reward follows the streak as the day's check left it, a broken one too.
    EXPECT_EQ(Manager().CurrentReward(), Manager().GetWordHuntRewards()[static_cast<size_t>(GetParam().Streak)]);
}

INSTANTIATE_TEST_SUITE_P(Week, WordHuntDays,
                         testing::Values(Days{{"2025-01-08T09:00"}, 0, 0, "TuesdayMissed"},
                                         Days{{"2025-01-07T09:00"}, 3, 0, "MondaysWordUnfinished"},
                                         Days{{"2025-01-06T23:59"}, 3, 2, "SameDay"},
                                         Days{{"2025-01-05T12:00"}, 3, 2, "ClockSetBack"},
                                         Days{{"2025-01-05T12:00", "2025-01-06T12:00"}, 3, 2, "SetBackAndForth"}),
                         [](const testing::TestParamInfo<Days>& info) { return info.param.Name; });

TEST_F(WordHunt, TheStreakPicksTheRewardAndTheLastServesEveryLongerStreak) {
    Start();
    for (const auto& [streak, value] : std::vector<std::pair<int, int>>{{0, 300}, {3, 1500}, {6, 2500}, {12, 2500}}) {
        Model().CurrentStreak = streak;
        Manager().Refresh();
        EXPECT_EQ(Manager().CurrentReward(), Manager().GetWordHuntRewards()[std::min(streak, 6)]) << streak;
    }
}

class BadWordHunt : public WordHunt, public testing::WithParamInterface<const char*> {};

TEST_P(BadWordHunt, HasNoLettersAndPaysNothing) {
    Change("hunts", GetParam());
    Start();
    EXPECT_FALSE(Manager().HasCurrentLetter());
    const int coins = Coins();
    Manager().WordHuntLetterPickedUp();
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Model().CurrentStreak, 0);
    EXPECT_EQ(Model().CurrentLetterIndex, 0);
}

INSTANTIATE_TEST_SUITE_P(Hunts, BadWordHunt,
                         testing::Values(R"({"wordHunt": {"words": []}})", R"({"wordHunt": {"rewardProgression": []}})",
                                         R"({"wordHunt": {"words": ["Über"]}})",
                                         R"({"wordHunt": {"words": ["two words"]}})"));

TEST_F(WordHunt, AWordInCapitalsIsHuntedInLowerCase) {
    Change("hunts", R"({"wordHunt": {"words": ["TRAIN"]}})");
    Start();
    EXPECT_EQ(Manager().CurrentWord(), "train");
    EXPECT_EQ(Manager().GetCurrentLetter(), 't');
}

} // namespace

} // namespace VORN::Tarnox
