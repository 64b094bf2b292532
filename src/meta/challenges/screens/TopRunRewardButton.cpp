/*
 * Collects the reward of the finished week on a click and passes the result on to the result view.
 * `HandleClick` starts the coroutine `Collect` unless a collection is already under way. `Collect`
 * covers the screen with the thinking overlay, awaits the manager, uncovers the screen and
 * navigates only if it holds a result. The flag `_collecting` spans the await and links the two
 * methods.
 */
#include "meta/challenges/screens/TopRunRewardButton.h"

#include "content/device/AppNetwork.h"
#include "core/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/base/tooltips/GenericDoubleTooltip.h"
#include "meta/base/tooltips/TooltipManager.h"
#include "meta/challenges/GetResultStateInfo.h"
#include "meta/challenges/TopRunManager.h"
#include "meta/challenges/screens/TopRunBracketConfig.h"
#include "meta/challenges/screens/TopRunBracketVisuals.h"
#include "meta/challenges/screens/TopRunBracketWidget.h"
#include "meta/challenges/screens/TopRunScoreWidget.h"
#include "meta/social/ConnectSocialProviderWidget.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/challenges/TopRunModel.h"
#include "services/accounts/AuthManager.h"
#include "ui/ThinkingOverlay.h"
#include "ui/UIManager.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/Navigation.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/navigation/ViewConfigIds.h"
#include "ui/scrolling/ScrollListSnapping.h"
#include "ui/widgets/UIElementSpawner.h"

namespace VORN::Tarnox {
namespace {

TopRunManager& Manager() {
    return AppManagers::TopRun();
}
} // namespace

// The result button.

void TopRunRewardButton::HandleClick() {
    if (!_collecting)
        Collect();
}

Task<> TopRunRewardButton::Collect() {
    // Set ahead of the await, so a click that arrives while the request is pending finds it true
    // and starts nothing.
    _collecting = true;
    ThinkingOverlay::Show();
    // Declared outside the `try` because it is read after it; an exception leaves it empty.
    std::optional<TopRunResult> result;
    try {
        result = co_await Manager().CollectTopRunReward();
    } catch (const std::exception& error) {
        // A failed request ends as a log entry. The flag is cleared further down, so the player
        // can click again.
        AppLegacyLoggers::Instance().Meta.Error(std::string("Collecting the tournament failed: ") + error.what());
    }
    // Released on every path, so the screen never stays blocked.
    ThinkingOverlay::Hide();
    _collecting = false;
    if (!result)
        co_return;
    auto state = New<GetResultStateInfo>();
    state->Result = std::move(*result);
    // Going back comes before the result is queued, so that it applies to the view that is current
    // now.
    if (_closeCurrent)
        UIManager::Navigation().GoBack();
    UIManager::Navigation().QueueNavigation(ViewConfigIds::UiGetResultView, std::move(state));
}

VORN_REFLECT(TopRunRewardButton, Component) {
    FIELDS(_closeCurrent);
    METHODS(HandleClick);
}

} // namespace VORN::Tarnox
