#include "drive/Script.h"
#include "meta/menus/popups/PopupManager.h"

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
};

} // namespace
} // namespace VORN::Tarnox
