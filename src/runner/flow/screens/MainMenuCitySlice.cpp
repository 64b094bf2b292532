/*
 * Prepares the home screen of a challenge's city and handles the way out of it. PrepareShow takes
 * the current challenge, fills the header from it and builds the banners that match its success
 * parameter, while ClearBanners removes those of the showing before. Going back cancels the run
 * and queues the city loading view with a travel payload. The challenge is ended only by that
 * payload's success callback, so it stays current until the home city has loaded.
 */
#include "runner/flow/screens/MainMenuCitySlice.h"

#include "core/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "foundation/reporting/FirebaseCrashlyticsWrapper.h"
#include "foundation/reporting/TarnoxException.h"
#include "meta/base/WorldTourStateInfo.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/challenges/TravelingStateInfo.h"
#include "meta/challenges/city/ChallengeSuccessBanner.h"
#include "meta/challenges/widgets/ChallengeHeaderWidget.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/challenges/ChallengeUIData.h"
#include "runner/session/CoreRunnerManager.h"
#include "runner/world/themes/ThemeSystem.h"
#include "ui/UIManager.h"
#include "ui/navigation/ViewConfigIds.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

// May run again without a PrepareHide between, so each part first undoes what an earlier showing
// left. Without a challenge the header is hidden and no banner is made, but the back button still
// works.
void MainMenuCitySlice::PrepareShow() {
    BaseMainMenuSlice::PrepareShow();
    _challengeInstance = AppManagers::Challenges().GetCurrentChallenge();
    if (_challengeHeader) {
        _challengeHeader->Owner().SetActive(_challengeInstance != nullptr);
        if (_challengeInstance) {
            _challengeHeader->Initialize(_challengeInstance);
            _challengeHeader->UpdateVisuals(true);
        }
    }
    if (_backButton) {
        // Removing first keeps a single listener however often the screen is prepared; two would
        // cancel the run and queue the journey twice.
        _backButton->OnClick.RemoveAll(this);
        _backButton->OnClick.Add(this, &MainMenuCitySlice::HandleBackButtonPressed);
    }

    // Each showing (back from settings or a popup) draws its own banners.
    ClearBanners();
    if (!_challengeInstance || !_successBannerRoot)
        return;
    const Shared<ChallengeUIData> uiData =
        AppManagers::Challenges().GetChallengeUIData(_challengeInstance->ChallengeID);
    for (const SuccessBannerMapping& mapping : _successBannerMapping) {
        if (mapping.SuccessParameter != _challengeInstance->SuccessParameter)
            continue;
        // Ends the walk instead of skipping one entry. With three matching entries of which the
        // second needs the tip, a challenge without a tip gets only the first banner, though the
        // third asks for nothing.
        if (mapping.RequiresGameDataKey && (!uiData || uiData->TapToPlayTipKey.empty()))
            break;
        if (!mapping.BannerTemplate)
            continue;
        const Ref<ChallengeSuccessBanner> banner = Instantiate(mapping.BannerTemplate.Get(), _successBannerRoot.Get());
        banner->Owner().SetActive(true);
        banner->SetData(uiData);
        _banners.push_back(banner);
    }
}

// The list holds the banner components, so their owning objects are destroyed. A banner that is
// already gone is passed over.
void MainMenuCitySlice::ClearBanners() {
    for (const Ref<ChallengeSuccessBanner>& banner : _banners)
        if (banner)
            Destroy(&banner->Owner());
    _banners.clear();
}

void MainMenuCitySlice::ViewFullyShown() {
    if (UIManager::Navigation().HasCurrentView())
        UIManager::Navigation().ClearNavigationHistory(); // the way here was a trip, not a place to go back to
    BaseMainMenuSlice::ViewFullyShown();
}

void MainMenuCitySlice::PrepareHide() {
    BaseMainMenuSlice::PrepareHide();
    if (_backButton)
        _backButton->OnClick.RemoveAll(this);
}

void MainMenuCitySlice::HandleBackButtonPressed() {
    const std::string home = ThemeSystem::Instance().GetFeaturedOrBuiltInCityID();
    // Checked before anything is changed: without a city to go to, the run and the challenge stay
    // as they are and the failure is reported without throwing.
    if (home.empty()) {
        FirebaseCrashlyticsWrapper::LogException(std::make_exception_ptr(
            TarnoxException("MainMenuCitySlice : Trying to return but there is no featured or built-in city!")));
        return;
    }
    AppManagers::CoreRunner().CancelRun();
    auto travel = New<TravelingStateInfo>();
    travel->TargetCityID = home;
    travel->Origin = New<WorldTourStateInfo>();
    // The screen may be gone by the time the world tour opens: the callback holds nothing of it.
    travel->OnLoadCitySuccess = [] { HandleLoadCitySuccess(); };
    UIManager::Navigation().QueueNavigation(ViewConfigIds::UiCityLoadingView, travel);
}

void MainMenuCitySlice::HandleLoadCitySuccess() {
    // Waits for the successful load because PrepareShow reads the current challenge; a journey
    // that fails leaves the city's screen its header and banners.
    AppManagers::Challenges().DisableCurrentChallenge();
}

VORN_REFLECT(MainMenuCitySlice::SuccessBannerMapping) {
    FIELDS(SuccessParameter, RequiresGameDataKey, BannerTemplate);
}
VORN_REFLECT(MainMenuCitySlice, BaseMainMenuSlice) {
    FIELDS(_challengeHeader, _successBannerRoot, _successBannerMapping, _backButton);
    METHOD(HandleBackButtonPressed);
}

} // namespace VORN::Tarnox
