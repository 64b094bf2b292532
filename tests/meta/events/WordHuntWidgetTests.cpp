#include "engine/assets/Assets.h"
#include "engine/ui/text/TextLabel.h"
#include "game_support/GameTest.h"
#include "meta/events/hunts/WordHuntManager.h"
#include "meta/events/hunts/screens/WordHuntStateWidget.h"
#include "records/AppManagers.h"
#include "records/events/WordHuntModel.h"

namespace VORN::Tarnox {
namespace {

/// The word of the letters' banner, on a returning player's Tuesday: "sprint".
class WordHuntWidget : public GameTest {
protected:
    void SetUp() override {
        LaunchReturning();
        Play("wait-view ui_main_menu_view");
        Banner = Instantiate(Assets::Load<SceneObject>("dropdown_word_hunt_progress"));
        Widget = Banner->GetComponentInChildren<WordHuntStateWidget>();
        Word = Widget->Owner().GetComponent<TextLabel>();
    }

    Ref<SceneObject> Banner;
    Ref<WordHuntStateWidget> Widget;
    Ref<TextLabel> Word;
};

struct Progress {
    int Letters;
    const char* Shown; ///< Between the missing colour's tag and its end.
};

TEST_F(WordHuntWidget, PicksOutTheLettersFoundAndTakesAnIndexOutsideTheWordToItsEnd) {
    // An index outside the word, as after a skip past the end of a hunt, used to cut the word at a wrong place.
    for (const auto& [letters, shown] :
         {Progress{2, "<color=#FFC531FF>TR</color>AIN"}, Progress{0, "<color=#FFC531FF></color>TRAIN"},
          Progress{-1, "<color=#FFC531FF></color>TRAIN"}, Progress{5, "<color=#FFC531FF>TRAIN</color>"},
          Progress{9, "<color=#FFC531FF>TRAIN</color>"}}) {
        Widget->ShowWordProgress("train", letters);
        EXPECT_EQ(Word->Text(), std::string("<color=#2F80EDFF>") + shown + "</color>") << letters;
    }

    // Given the hunt itself, it follows the profile's letters and today's word.
    Profile().WordHunt->CurrentLetterIndex = 2;
    Widget->SetData(Profile().WordHunt, &AppManagers::WordHunt().WordHuntInstance);
    EXPECT_EQ(Word->Text(), "<color=#2F80EDFF><color=#FFC531FF>SP</color>RINT</color>");
}

} // namespace
} // namespace VORN::Tarnox
