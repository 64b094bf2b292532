/*
 * Announces a started challenge and leads on to it. `PrepareShow` takes the challenge from the
 * payload, fills the texts, the timer, the picture and the colours, and binds the View button;
 * `PrepareHide` unbinds it. `OnViewClicked` works on the challenge stored by `PrepareShow` and
 * swaps this popup for the world tour and the challenge's own popup.
 */
#include "meta/challenges/screens/ChallengeStartedPopup.h"

#include "core/Reflect.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/challenges/ChallengePopupStateInfo.h"
#include "meta/challenges/ChallengeStateInfo.h"
#include "meta/challenges/ChallengeUIHelper.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/challenges/ChallengeUIData.h"
#include "records/menus/UISeenModel.h"
#include "ui/UIManager.h"
#include "ui/images/ImageLoader.h"
#include "ui/navigation/AnalyticsNavigationContext.h"
#include "ui/navigation/ViewConfigIds.h"
#include "ui/schemas/ChallengeHeaderWidgetColorSchemaReceiver.h"
#include "ui/text/RichTextLocalized.h"
#include "ui/text/UITimeIndicator.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

void ChallengeStartedPopup::PrepareShow() {
    Slice::PrepareShow();
    const auto state = Payload<ChallengePopupStateInfo>();
    if (!state)
        return;
    _challengeInstance = state->Challenge();
    if (!_challengeInstance)
        return;
    ChallengeManager& challenges = AppManagers::Challenges();
    const Shared<ChallengeUIData> uiData = challenges.GetChallengeUIData(_challengeInstance->ChallengeID);
    // Missing UI data gives an empty key, which hides the description below instead of leaving the
    // text of an earlier challenge.
    _popupTextKey = uiData ? uiData->PopupTextKey : std::string();
    if (_timeIndicator)
        _timeIndicator->SetTargetTime(challenges.GetCurrentSetEndDate(_challengeInstance->ChallengeID));
    // The function holds its own shared reference to the challenge, so the title can be built
    // again later even if `_challengeInstance` has moved on.
    if (_headerText)
        _headerText->SetText(
            [instance = _challengeInstance] { return ChallengeUIHelper::GetChallengeTitlePopup(*instance); });
    if (_descriptionText) {
        _descriptionText->Owner().SetActive(!_popupTextKey.empty());
        if (!_popupTextKey.empty())
            _descriptionText->SetKey(_popupTextKey);
    }
    ChallengeUIHelper::LoadPopupIcon(*_challengeInstance, _mainImageLoader.Get());
    // Without UI data the receiver is not called and keeps the schema it has.
    if (_colorReceiver && uiData)
        _colorReceiver->ApplySchema(uiData->HeaderColorSchema);

    if (_viewButton) {
        // A showing that follows another without a hide between them would otherwise bind the
        // button twice, and one press would navigate twice.
        _viewButton->OnClick.RemoveAll(this);
        _viewButton->OnClick.Add(this, &ChallengeStartedPopup::OnViewClicked);
    }
    // This comes after the early returns, so a popup opened without a challenge marks nothing as
    // seen.
    if (const auto& profile = AppManagers::Profiles().Current)
        profile->UISeen->MarkChallengePopupAsSeen(_challengeInstance->ChallengeID);
}

void ChallengeStartedPopup::PrepareHide() {
    if (_viewButton)
        _viewButton->OnClick.RemoveAll(this);
    Slice::PrepareHide();
}

void ChallengeStartedPopup::OnViewClicked() {
    if (!_challengeInstance)
        return;
    const Shared<ChallengeInstanceData> related =
        AppManagers::Challenges().GetChallenge(_challengeInstance->RelatedChallenge);
    // The state is held in a local, so it does not depend on the popup's members once `GoBack` has
    // begun to close it.
    const Shared<ChallengeStateInfo> state = ChallengeStateInfo::From(*_challengeInstance, related.get(), true);
    NavigationManager& navigation = UIManager::Navigation();
    // The order sets the final stack: this popup goes away first, then the world tour is queued,
    // and the challenge popup last so that it ends up on top.
    navigation.GoBack();
    navigation.QueueNavigation(ViewConfigIds::UiWorldTourView);
    navigation.QueueNavigation(
        AnalyticsNavigationContext::Build(ViewConfigIds::UiGenericChallengePopupView, state->ChallengeID, state));
}

VORN_REFLECT(ChallengeStartedPopup, Slice) {
    FIELDS(_headerText, _descriptionText, _timeIndicator, _mainImageLoader, _viewButton, _colorReceiver);
    METHOD(OnViewClicked);
}

} // namespace VORN::Tarnox
