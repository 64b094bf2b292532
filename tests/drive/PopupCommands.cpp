#include "drive/Script.h"
#include "meta/base/popups/PopupManager.h"
#include "meta/economy/ShopManager.h"
#include "meta/store/promotions/PromotionsHelper.h"
#include "records/AppManagers.h"
#include "records/economy/PromotionData.h"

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
