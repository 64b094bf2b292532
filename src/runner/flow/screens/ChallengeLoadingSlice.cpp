/*
 * Runs the screen shown during a trip to another city. `PrepareShow` takes the trip from the
 * payload and `TryToLoadCity` fills the widgets and starts the wait. `UpdateSlice` counts the wait
 * down and then asks the theme system for the city, whose answer reaches `HandleTravelCompleted`
 * through `OnSequenceDone`. That method navigates on or back and tells the trip's state how it
 * ended. `_waited`, `_loadingStarted` and `_stateInfo` together say which stage the trip is in.
 */
#include "runner/flow/screens/ChallengeLoadingSlice.h"

#include "core/Reflect.h"
#include "core/Text.h"
#include "core/Time.h"
#include "engine/scene/SceneObject.h"
#include "foundation/random/VornRandom.h"
#include "foundation/random/VornRandomContainer.h"
#include "meta/base/WorldTourStateInfo.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/challenges/ChallengeUIHelper.h"
#include "meta/challenges/TravelingStateInfo.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/challenges/ChallengeUIData.h"
#include "runner/world/themes/ThemeSystem.h"
#include "ui/UIManager.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/ViewConfigIds.h"
#include "ui/text/RichTextLocalized.h"
#include "ui/widgets/ProgressBar.h"

namespace VORN::Tarnox {

void ChallengeLoadingSlice::PrepareShow() {
    Slice::PrepareShow();
    // Removing first keeps a second showing without a hide between from subscribing twice.
    ThemeSystem::Instance().OnSequenceDone.RemoveAll(this);
    ThemeSystem::Instance().OnSequenceDone.Add(this, &ChallengeLoadingSlice::HandleTravelCompleted);
    _stateInfo = Payload<TravelingStateInfo>();
    // Without a payload this stays below 0, so `UpdateSlice` never starts a load.
    _waited = -1;
    _loadingStarted = false;
    if (_progressBar)
        _progressBar->SetValueNormalized(0, true);
    if (_stateInfo)
        TryToLoadCity();
}

void ChallengeLoadingSlice::TryToLoadCity() {
    _currentChallenge = _stateInfo->GetTargetChallengeOrDefault();
    _uiData =
        _currentChallenge ? AppManagers::Challenges().GetChallengeUIData(_currentChallenge->ChallengeID) : nullptr;
    // Remembered from before the load: `IsChangingCity` must keep its answer while the theme
    // system moves to the new city.
    _currentCityID = ThemeSystem::Instance().CurrentCity();
    _requestCityID = _stateInfo->TargetCityID;
    _isReturning = _stateInfo->IsReturning();
    _currentTipKey.clear();
    _currentTravelToKey.clear();
    _currentReturnToKey.clear();

    const bool withChallenge = _currentChallenge != nullptr;
    if (_mainImageLoader) {
        _mainImageLoader->Owner().SetActive(withChallenge || _isReturning);
        // Returning goes before the challenge's own picture; with neither, the loader was just
        // hidden.
        if (_isReturning)
            _mainImageLoader->Request(ReturningImageId, nullptr);
        else if (withChallenge)
            _mainImageLoader->Request(ChallengeUIHelper::GetLoadingScreenIconId(*_currentChallenge), nullptr);
    }
    if (_headerLabel) {
        const bool showHeader = withChallenge && !_isReturning && _uiData && !_uiData->LoadingTitleKey.empty();
        _headerLabel->Owner().SetActive(showHeader);
        if (showHeader)
            _headerLabel->SetText([this] { return GetLocalizedHeader(); });
    }
    if (withChallenge) {
        // Each drawn once a showing, so a language change keeps the same lines.
        _currentTipKey = GetRandomLoadingTip();
        if (_uiData) {
            // An empty result is meant here: `GetLocalizedTravelingText` then falls back to its
            // general lines.
            _currentTravelToKey = GetRandomLocalizationKey(_uiData->TravelingToKeys, {});
            _currentReturnToKey = GetRandomLocalizationKey(_uiData->ReturningToKeys, {});
        }
    }
    if (_tipLabel) {
        _tipLabel->Owner().SetActive(withChallenge);
        if (withChallenge)
            _tipLabel->SetText([this] { return GetLocalizedTip(); });
    }
    if (_loadingLabel)
        _loadingLabel->SetText([this] { return GetLocalizedTravelingText(); });

    _loadingStarted = false;
    _waited = 0;
}

std::string ChallengeLoadingSlice::GetRandomLoadingTip() const {
    return _uiData ? GetRandomLocalizationKey(_uiData->LoadingTips, FallbackLoadingTip) : FallbackLoadingTip;
}

std::string ChallengeLoadingSlice::GetRandomLocalizationKey(std::span<const std::string> keys, std::string fallback) {
    // An empty list has no index to draw.
    if (keys.empty())
        return fallback;
    return keys[VornRandomContainer::Instance().Random.RandomElementIndex(keys)];
}

// The label gets this as a function, not as finished text, so it checks the fields itself instead
// of relying on the test in `PrepareShow`'s path.
std::string ChallengeLoadingSlice::GetLocalizedHeader() const {
    return _uiData && !_uiData->LoadingTitleKey.empty()
               ? AppManagers::Localization().GetString(_uiData->LoadingTitleKey)
               : std::string();
}

std::string ChallengeLoadingSlice::GetLocalizedTip() const {
    return _currentTipKey.empty() ? std::string() : AppManagers::Localization().GetString(_currentTipKey);
}

std::string ChallengeLoadingSlice::GetLocalizedTravelingText() const {
    // A line drawn for the challenge goes first. Without one, a trip within the same city gets the
    // plain loading text, and a real change gets the general travelling or returning line with the
    // city's name.
    const std::string& key = _isReturning ? _currentReturnToKey : _currentTravelToKey;
    const LocalizationManager& texts = AppManagers::Localization();
    if (!key.empty())
        return texts.FormatString(key, LocalizationHelper::GetCityName(_requestCityID));
    if (!IsChangingCity())
        return texts.GetString(LoadingKey);
    return texts.FormatString(_isReturning ? ReturningKey : TravelingKey,
                              LocalizationHelper::GetCityName(ToLower(_requestCityID)));
}

void ChallengeLoadingSlice::UpdateSlice() {
    Slice::UpdateSlice();
    // Until `TravelTo` is called, the theme system's progress says nothing about this trip, so the
    // bar is held at 0 when the city is to change.
    if (_progressBar && _stateInfo)
        _progressBar->SetValueNormalized(
            !_loadingStarted && IsChangingCity() ? 0.f : ThemeSystem::Instance().GetLoadingProgress());
    if (_waited < 0 || _loadingStarted)
        return;
    _waited += Time::UnscaledDeltaTime(); // a slowed game must not keep the player here longer
    // With a minimum of 2 seconds and frames of 0.5, the load starts in the fourth update; with 0
    // it starts in the first.
    if (_waited < _minTimeToShow)
        return;
    // Set before the request, because `HandleTravelCompleted` ignores answers while it is false,
    // even one that came during the call.
    _loadingStarted = true;
    if (_requestCityID.empty())
        return HandleTravelCompleted({}); // the theme system would never answer: no city is no load
    ThemeSystem::Instance().TravelTo(_requestCityID);
}

bool ChallengeLoadingSlice::IsChangingCity() const {
    // Ignores case, so "Paris" and "paris" are the same city.
    return !EqualsIgnoreCase(_requestCityID, _currentCityID);
}

void ChallengeLoadingSlice::HandleTravelCompleted(const std::string& city) {
    // Only the load this screen started answers it; a sequence begun elsewhere is not the traveller's.
    if (!_stateInfo || !_loadingStarted)
        return;
    // Taking the state out makes this run once a trip: a second answer stops at the check above,
    // and `UpdateSlice` no longer moves the bar away from full. The local copy keeps the state
    // alive for the calls below.
    const Shared<TravelingStateInfo> state = std::exchange(_stateInfo, nullptr);
    _waited = -1;
    if (_progressBar)
        _progressBar->SetValueNormalized(1, true);
    // The test for an empty name matters: an empty answer to an empty request would otherwise
    // match and count as a success.
    if (!city.empty() && EqualsIgnoreCase(city, _requestCityID)) {
        // The challenge becomes current before the next view reads it.
        state->OnLoadCitySuccess();
        // The cast is null for an origin of another kind and for none at all; both open the city
        // view, which gets the trip's state as payload.
        if (std::dynamic_pointer_cast<WorldTourStateInfo>(state->Origin))
            UIManager::Navigation().QueueNavigation(ViewConfigIds::UiWorldTourView);
        else
            UIManager::Navigation().QueueNavigation(ViewConfigIds::UiMainMenuCityView, state);
        return;
    }
    // Reached with an empty name as well as with a city other than the one asked for.
    UIManager::Navigation().GoBack();
    state->OnLoadCityFailure();
}

void ChallengeLoadingSlice::PrepareHide() {
    // A sequence that ends after the screen is gone must not navigate.
    ThemeSystem::Instance().OnSequenceDone.RemoveAll(this);
    // Ends a wait still running, so that no load starts from a hidden screen.
    _waited = -1;
    Slice::PrepareHide();
}

VORN_REFLECT(ChallengeLoadingSlice, Slice) {
    FIELDS(_headerLabel, _loadingLabel, _tipLabel, _mainImageLoader, _progressBar, _minTimeToShow);
}

} // namespace VORN::Tarnox
