#include "drive/Driver.h"
#include "drive/Script.h"
#include "meta/base/popups/PopupManager.h"
#include "meta/economy/ShopManager.h"
#include "meta/store/promotions/PromotionsHelper.h"
#include "records/AppManagers.h"
#include "records/economy/PromotionData.h"
#include "json/JsonDict.h"
#include "json/JsonList.h"
#include "json/JsonValue.h"

// The popup queue, for scripts that are about its popups or not.

namespace VORN::Tarnox {
namespace {

using Line = const ScriptLine&;

const ScriptCommand commands[] = {
    // The home screen decides on its popups as it shows, so the change counts from its next showing.
    {"post-popups hold|release",
     [](Line line) {
         PopupManager::HeldPlacements =
             line.Choice(0, "hold|release") == 0 ? PopupPlacement::Post : PopupPlacement::None;
     }},
    // The views that navigations have finished on since the game started or this line last ran, going back
    // included, as one JSON line; it forgets them.
    {"opened",
     [](Line line) {
         JsonList views;
         for (std::string& view : std::exchange(line.Game.OpenedViews, {}))
             views.push_back(std::move(view));
         line.Out << JsonDict{{"opened", std::move(views)}}.Serialize() << std::endl;
     }},
    // As a player who wants none of what opens by itself: waits for the home screen to open what it decides on, and
    // goes back from each view above it until the home screen takes input.
    {"dismiss-popups",
     [](Line line) {
         constexpr int MostPopups = 10;
         for (int closed = 0;; ++closed) {
             // The home screen opens its popup a few frames after it has shown; a popup takes its transition.
             line.Game.Frames(3 * Driver::FramesPerSecond);
             if (line.Game.IsViewReady("ui_main_menu_view"))
                 return;
             if (closed == MostPopups)
                 throw DriveException("The home screen is still covered after ten views were closed.");
             line.Game.Back();
         }
     }},
    // A running promotion's popup, as its home button or a tile opens it; wait for its view after.
    {"open-promotion ID",
     [](Line line) {
         const auto& running = AppManagers::Shop().ResolvedPromotions;
         const auto found = std::ranges::find_if(running, [&](const auto& each) { return each->ID == line.Words[0]; });
         if (found == running.end())
             throw DriveException("No promotion " + line.Words[0] + " runs.");
         const PromotionsHelper::Action open = PromotionsHelper::OpenPopupCallAction(*found, nullptr, false);
         if (!open)
             throw DriveException("The promotion " + line.Words[0] + " has no popup.");
         open();
     }},
};

} // namespace
} // namespace VORN::Tarnox
