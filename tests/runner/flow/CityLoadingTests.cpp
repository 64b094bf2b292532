#include "game_support/GameTest.h"
#include "meta/challenges/TravelingStateInfo.h"
#include "runner/world/themes/ThemeSystem.h"
#include "ui/UIManager.h"
#include "ui/navigation/ViewConfigIds.h"

namespace VORN::Tarnox {
namespace {

class CityLoading : public GameTest {
protected:
    void SetUp() override {
        LaunchReturning();
        FinishStartUp();
        Play("wait-view ui_main_menu_view\nframes 30");
    }

    /// Travels as the travel buttons do; each callback adds its word to `_calls`.
    void Travel(std::string city) {
        const auto travel = New<TravelingStateInfo>();
        travel->TargetCityID = std::move(city);
        travel->OnLoadCitySuccess = [this] {
            // The next view is not open yet: what it shows may depend on what this sets.
            _calls.push_back(UIManager::Navigation().CurrentViewId() == ViewConfigIds::UiCityLoadingView ? "success"
                                                                                                         : "late");
        };
        travel->OnLoadCityFailure = [this] { _calls.push_back("failure"); };
        UIManager::Navigation().QueueNavigation(ViewConfigIds::UiCityLoadingView, travel);
        Game->WaitForView(ViewConfigIds::UiCityLoadingView);
        Play("wait 4");
    }

    static std::string TopView() { return UIManager::Navigation().CurrentViewId(); }

    std::vector<std::string> _calls;
};

TEST_F(CityLoading, LoadsTheCityThenTellsTheSenderOnceWhichWayItWent) {
    Travel("Bali");
    EXPECT_EQ(ThemeSystem::Instance().CurrentCity(), "bali");
    EXPECT_EQ(_calls, std::vector<std::string>{"success"});
    EXPECT_EQ(TopView(), "ui_main_menu_city_view") << "the city's own home";
    Play("wait-view ui_main_menu_city_view\nframes 10");

    Travel("atlantis"); // no such city: the theme system falls back to the featured one
    EXPECT_NE(ThemeSystem::Instance().CurrentCity(), "atlantis");
    EXPECT_EQ(_calls, (std::vector<std::string>{"success", "failure"}));
    EXPECT_EQ(TopView(), "ui_main_menu_city_view") << "the screen closed";

    Travel(""); // nothing to load would never be answered
    EXPECT_EQ(_calls, (std::vector<std::string>{"success", "failure", "failure"}));
    EXPECT_EQ(TopView(), "ui_main_menu_city_view");
}

} // namespace
} // namespace VORN::Tarnox
