#include "runner/flow/screens/ChallengeLoadingSlice.h"

#include "core/Reflect.h"
#include "core/Text.h"
#include "core/Time.h"
#include "meta/challenges/ChallengeStateInfos.h"
#include "runner/world/themes/ThemeSystem.h"
#include "ui/UIManager.h"
#include "ui/navigation/ViewConfigIds.h"

namespace VORN::Tarnox {

void ChallengeLoadingSlice::PrepareShow() {
    Slice::PrepareShow();
    ThemeSystem::Instance().OnSequenceDone.RemoveAll(this);
    ThemeSystem::Instance().OnSequenceDone.Add(this, &ChallengeLoadingSlice::HandleTravelCompleted);
    _stateInfo = Payload<TravelingStateInfo>();
    _waited = -1;
    _loadingStarted = false;
    if (_stateInfo)
        TryToLoadCity();
}

void ChallengeLoadingSlice::TryToLoadCity() {
    _currentCityID = ThemeSystem::Instance().CurrentCity();
    _requestCityID = _stateInfo->TargetCityId;
    _loadingStarted = false;
    _waited = 0;
}

void ChallengeLoadingSlice::UpdateSlice() {
    Slice::UpdateSlice();
    if (_waited < 0 || _loadingStarted)
        return;
    _waited += Time::UnscaledDeltaTime(); // a slowed game must not keep the player here longer
    if (_waited < _minTimeToShow)
        return;
    _loadingStarted = true;
    if (_requestCityID.empty())
        return HandleTravelCompleted({}); // the theme system would never answer: no city is no load
    ThemeSystem::Instance().TravelTo(_requestCityID);
}

bool ChallengeLoadingSlice::IsChangingCity() const {
    return !EqualsIgnoreCase(_requestCityID, _currentCityID);
}

void ChallengeLoadingSlice::HandleTravelCompleted(const std::string& city) {
    // Only the load this screen started answers it; a sequence begun elsewhere is not the traveller's.
    if (!_stateInfo || !_loadingStarted)
        return;
    const Shared<TravelingStateInfo> state = std::exchange(_stateInfo, nullptr);
    _waited = -1;
    if (!city.empty() && EqualsIgnoreCase(city, _requestCityID)) {
        // The challenge becomes current before the next view reads it.
        state->OnLoadCitySuccess();
        // TODO(city-screens): the city home, or the world tour when the travel began there.
        UIManager::Navigation().QueueNavigation(ViewConfigIds::UiMainMenuView);
        return;
    }
    UIManager::Navigation().GoBack();
    state->OnLoadCityFailure();
}

void ChallengeLoadingSlice::PrepareHide() {
    ThemeSystem::Instance().OnSequenceDone.RemoveAll(this);
    _waited = -1;
    Slice::PrepareHide();
}

VORN_REFLECT(ChallengeLoadingSlice, Slice) {
    FIELDS(_minTimeToShow);
}

} // namespace VORN::Tarnox
