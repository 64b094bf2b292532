/*
 * Checks score multipliers from the manager's sums to what the screen shows. The fixture brings a
 * returning player to the main menu, and its tests add event multipliers and then look at the
 * object tree, or at the objects themselves. Adding a multiplier changes the manager's data
 * without telling the screen; a notification, a recalculation or a change of character does that.
 * The last test needs no game and uses a manager of its own.
 */
#include "content/gamedata/GameDataManager.h"
#include "engine/scene/Scene.h"
#include "game_support/GameTest.h"
#include "meta/crew/CharactersManager.h"
#include "meta/multipliers/FlyingScoreMultiplierUIFeedback.h"
#include "meta/multipliers/MultiplierIcon.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "records/crew/CharacterDataCollection.h"
#include "records/crew/CharactersInventoryModel.h"

namespace VORN::Tarnox {
namespace {

using testing::HasSubstr;
using testing::Not;

class Multipliers : public GameTest {
protected:
    Multipliers() {
        LaunchReturning();
        Play("wait-view ui_main_menu_view");
    }

    static ScoreMultiplierManager& Manager() { return AppManagers::ScoreMultiplier(); }
    static std::string Selected() { return Profile().Characters->SelectedCharacter.Character; }

    /// How often a visible object of that name and text is on the screen.
    int Shown(std::string_view name, std::string_view text) const {
        // Searches the tree as text: for each object with that name it compares the next "text"
        // key after it, so this relies on the name being written before the text. The closing
        // quote in the label keeps "+5" from matching "+50".
        const std::string tree = Game->Tree();
        const std::string entry = Format("\"name\":\"{0}\",", name);
        const std::string label = Format("\"text\":\"{0}\"", text);
        int count = 0;
        // Resumes one character after the last hit, so the loop moves on and finds several objects
        // of the same name.
        for (size_t at = tree.find(entry); at != std::string::npos; at = tree.find(entry, at + 1))
            count += tree.compare(tree.find("\"text\"", at), label.size(), label) == 0;
        return count;
    }
};

TEST_F(Multipliers, TheHomeBadgeAddsUpTheSelectedCharactersEventsAndListsEachOne) {
    // Four bonuses, of which two count: 2 and 3 make the "+5" below. The 7 belongs to another
    // character and the 11 to another type.
    Manager().AddEventScoreMultiplier("weekend", {TemporaryMultiplierType::Character, Selected(), 2});
    Manager().AddEventScoreMultiplier("festival", {TemporaryMultiplierType::Character, Selected(), 3});
    Manager().AddEventScoreMultiplier("weekend", {TemporaryMultiplierType::Character, "somebody_else", 7});
    Manager().AddEventScoreMultiplier("weekend", {TemporaryMultiplierType::Default, Selected(), 11});
    EXPECT_EQ(Manager().GetCharacterEventMultiplierValue(Selected(), "festival"), 3);
    EXPECT_EQ(Manager().GetItemTotalMultiplierValue(Selected(), TemporaryMultiplierType::Hoverboard), 0);

    Manager().NotifyScoreMultiplierUpdated();
    Play("frames 2");
    EXPECT_EQ(Shown("Amount", "+5"), 1);
    Play("tap Badge\nframes 2");
    // One row for each of the two events, not a single row with the sum.
    EXPECT_EQ(Shown("Value", "+2") + Shown("Value", "+3"), 2);

    Manager().ClearContentMultipliers();
    Manager().NotifyScoreMultiplierUpdated();
    Play("frames 2");
    // The store button's badge bears the same name, so the multiplier's badge is known by its amount.
    EXPECT_EQ(Shown("Amount", "+5"), 0);
}

// Outside a season the tooltip has no end to count down to.
TEST_F(Multipliers, TheTopBarTooltipShowsOnlyTheSourcesThatAddSomething) {
    Manager().AddEventScoreMultiplier("weekend", {TemporaryMultiplierType::Character, Selected(), 2});
    Manager().ForceMultiplierRecalculate();
    Play("tap Multiplier\nframes 30");
    const std::string tree = Game->Tree();
    EXPECT_THAT(tree, HasSubstr("\"Character\""));
    // By name: the home screen's crew button reads "Crew" too.
    for (const char* row : {"\"Permanent\"", "\"Crew\"", "\"Board\"", "\"TimeLeft\""})
        EXPECT_THAT(tree, Not(HasSubstr(std::string("\"name\":") + row)));
}

// The top bar's mark of a bonus follows the selected character once the multipliers have counted the change.
TEST_F(Multipliers, TheTopBarMarksABonusAsSoonAsTheSelectedCharacterBringsOne) {
    const Ref<MultiplierIcon> icon = Scene::FindComponent<MultiplierIcon>();
    ASSERT_TRUE(icon);
    SceneObject* bonus = nullptr;
    // The true includes inactive children, which is needed because the mark is switched off at
    // this point.
    for (const Ref<Transform>& part : icon->GetComponentsInChildren<Transform>(true))
        if (part->Owner().Name() == "Bonus")
            bonus = &part->Owner();
    ASSERT_TRUE(bonus);
    ASSERT_FALSE(bonus->ActiveSelf());

    const std::string first = Selected();
    std::string other;
    // Takes the first character that is not the selected one; the empty() check keeps later ones
    // from replacing it.
    for (const auto& [id, character] : GameDataManager::Instance().Characters()->GetCharacters())
        if (id != first && other.empty())
            other = id;
    ASSERT_FALSE(other.empty());
    Manager().AddEventScoreMultiplier("weekend", {TemporaryMultiplierType::Character, other, 2});
    EXPECT_FALSE(bonus->ActiveSelf()) << "nothing has told of it yet";

    // No frame runs between the selection and the check, so the mark has to change within the call
    // itself.
    AppManagers::Characters().SelectCharacter(other, "");
    EXPECT_TRUE(bonus->ActiveSelf());
    AppManagers::Characters().SelectCharacter(first, "");
    EXPECT_FALSE(bonus->ActiveSelf());
}

// The step waits for the top bar's animation; without a top bar it must end at once, or the queue behind it stalls.
TEST_F(Multipliers, AGainEndsItsStepWithOrWithoutATopBarToShowIt) {
    // Shared by the three feedbacks below, so the expected numbers are running totals: 1, 2 and
    // still 2.
    int calls = 0;
    const auto make = [&] {
        return New<FlyingScoreMultiplierUIFeedback>(ScoreMultiplierType::BonusCrewMultiplier, 3,
                                                    Delegate<>(this, [&] { ++calls; }));
    };
    const auto shown = make();
    shown->Execute();
    // With the top bar present the step is still open after Execute and ends during the three
    // seconds' wait.
    EXPECT_EQ(calls, 0);
    Play("wait 3");
    EXPECT_EQ(calls, 1);

    Play("tap PlayButton\nwait-state Playing");
    // Makes sure that nobody in the run could show the gain. The step must then finish inside
    // Execute, with no frame in between.
    ASSERT_FALSE(Manager().OnScoreMultiplierIncreased.HasListeners());
    const auto unseen = make();
    unseen->Execute();
    EXPECT_EQ(calls, 2);

    const auto dismissed = make();
    // Dismissing and terminating a feedback that was not executed leaves the callback uncalled.
    dismissed->Dismiss();
    dismissed->Terminate();
    EXPECT_EQ(calls, 2);
}

TEST(GainedMultiplier, AddsUpWithinATypeAndIsReplacedByAnother) {
    ScoreMultiplierManager manager;
    manager.AddOrSetGainedMultiplier(2, ScoreMultiplierType::BonusCrewMultiplier);
    manager.AddOrSetGainedMultiplier(3, ScoreMultiplierType::BonusCrewMultiplier);
    // 2 and 3 of the same type add up to 5. Reading also clears, so the second read finds 0 and
    // None.
    EXPECT_EQ(manager.GetAndResetTemporaryBonus(), std::pair(5, ScoreMultiplierType::BonusCrewMultiplier));
    EXPECT_EQ(manager.GetAndResetTemporaryBonus(), std::pair(0, ScoreMultiplierType::None));

    manager.AddOrSetGainedMultiplier(2, ScoreMultiplierType::BonusCrewMultiplier);
    // Another type replaces the pending gain: the result is 1, not 3, and the earlier 2 is lost.
    manager.AddOrSetGainedMultiplier(1, ScoreMultiplierType::PermanentMissionSetMultiplier);
    EXPECT_EQ(manager.GetAndResetTemporaryBonus(), std::pair(1, ScoreMultiplierType::PermanentMissionSetMultiplier));
}

} // namespace
} // namespace VORN::Tarnox
