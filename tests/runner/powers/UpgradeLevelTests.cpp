/*
 * Puts a single widget instance through its next, top and owned levels in turn, so each call must
 * also hide what the one before it showed.
 */
#include "engine/assets/Assets.h"
#include "engine/ui/text/TextLabel.h"
#include "game_support/GameTest.h"
#include "runner/powers/PowerupUpgradeLevelWidget.h"

namespace VORN::Tarnox {
namespace {

class UpgradeLevel : public GameTest {
protected:
    UpgradeLevel() {
        LaunchReturning();
        Play("wait-view ui_main_menu_view");
        _widget = Instantiate(Assets::Load<PowerupUpgradeLevelWidget>("powerup_upgrade_level"));
    }

    /// Which of the three is shown.
    std::string Shown() const {
        std::string shown;
        // Joins the names of all active parts, so "Next" and "Max" together would give "NextMax"
        // and fail a comparison with either name alone.
        for (const char* name : {"Owned", "Next", "Max"})
            shown += Part(name).ActiveSelf() ? name : "";
        return shown;
    }
    SceneObject& Part(std::string_view name) const { return _widget->GetTransform().Find(name)->Owner(); }
    const TextLabel& Duration(std::string_view part) const {
        return *_widget->GetTransform().Find(std::string(part) + "/Duration")->Owner().GetComponent<TextLabel>();
    }

    Ref<PowerupUpgradeLevelWidget> _widget;
};

TEST_F(UpgradeLevel, ShowsOneLevelAtATimeAndTheTopOneWithoutAnEmptyDuration) {
    _widget->ShowNextLevel(12);
    EXPECT_EQ(Shown(), "Next");
    EXPECT_EQ(Duration("Next").Text(), "12s");

    _widget->ShowMaxLevelVisuals(20);
    EXPECT_EQ(Shown(), "Max");
    EXPECT_TRUE(Duration("Max").Owner().ActiveSelf());
    EXPECT_EQ(Duration("Max").Text(), "20s");
    // The call with 20 left this label active, so zero has to switch it off, not merely leave it
    // untouched.
    _widget->ShowMaxLevelVisuals(0);
    EXPECT_FALSE(Duration("Max").Owner().ActiveSelf());

    _widget->ShowOwnedLevel();
    EXPECT_EQ(Shown(), "Owned");
}

} // namespace
} // namespace VORN::Tarnox
