/*
 * Opens the city welcome popup over the main menu, taps its token button, and reads the texts from
 * the object tree before closing it.
 */
#include "game_support/GameTest.h"
#include "meta/events/cities/CitiesManager.h"
#include "meta/events/cities/WelcomeCityPopupSlice.h"
#include "meta/events/cities/WelcomeCityPopupStateInfo.h"
#include "ui/UIManager.h"
#include "ui/navigation/Navigation.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/navigation/ViewConfigIds.h"

namespace VORN::Tarnox {
namespace {

using testing::HasSubstr;
using WelcomeCity = GameTest;

TEST_F(WelcomeCity, GreetsExplainsItsPrizesAndCloses) {
    LaunchReturning();
    Play("wait-view ui_main_menu_view");
    // The popup takes its content from this state object, handed over with the navigation request;
    // "bali" appears as "Bali" in the greeting.
    const auto info = New<WelcomeCityPopupStateInfo>();
    info->CityId = "bali";
    info->TokenVisualsId = "unknown";
    // The view is queued and not open when this returns, hence the wait below.
    UIManager::Navigation().QueueNavigation(ViewConfigIds::UiWelcomeCityPopupView, info);

    Play("wait-view ui_welcome_city_popup_view\nframes 20\ntap TokenButton\nframes 20");
    EXPECT_THAT(Game->Tree(), HasSubstr("Welcome to Bali!"));
    // Where the player is, and what the two icons are, in words.
    EXPECT_THAT(Game->Tree(), HasSubstr("This season's runs take you through Bali."));
    EXPECT_THAT(Game->Tree(), HasSubstr("Season tokens"));
    EXPECT_THAT(Game->Tree(), HasSubstr("Event Coins"));
    EXPECT_THAT(Game->Tree(), HasSubstr("season's prizes"));
    // Asked while the popup is still open, so the answer does not depend on closing it.
    EXPECT_FALSE(AppManagers::Cities().ShouldShowNewFeaturedCityPopup());
    Play("tap Close\nwait-view ui_main_menu_view");
}

} // namespace
} // namespace VORN::Tarnox
