/*
 * Hosts one `ChallengeTab` and restarts it for the challenge named in the payload, keeping the
 * payload until the slice hides so that its `OnClose` can be raised.
 */
#include "meta/challenges/screens/ChallengePopupSlice.h"

#include "core/Reflect.h"
#include "engine/render/Camera.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/challenges/ChallengeStateInfo.h"
#include "meta/challenges/screens/ChallengeTab.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeInstanceData.h"

namespace VORN::Tarnox {

void ChallengePopupSlice::PrepareShow() {
    Slice::PrepareShow();
    const auto state = Payload<ChallengeStateInfo>();
    if (!state || !_genericChallengeTab)
        return;
    _onClose = state;
    // The tab runs its whole enable flow on the new challenge.
    _genericChallengeTab->Owner().SetActive(false);
    // The tab is initialized between the two switches because `Initialize` unbinds its buttons and
    // only `OnEnable` binds them again.
    _genericChallengeTab->Initialize(AppManagers::Challenges().GetChallenge(state->ChallengeID), nullptr, _renderCamera,
                                     _renderModelsRoot, state->accessEnabled);
    _genericChallengeTab->Owner().SetActive(true);
}

void ChallengePopupSlice::Hide() {
    Slice::Hide();
    // The member is emptied before the event is raised, so a second `Hide`, even one made by a
    // handler, raises nothing.
    if (const Shared<ChallengeStateInfo> state = std::exchange(_onClose, nullptr))
        state->OnClose.Raise();
}

VORN_REFLECT(ChallengePopupSlice, Slice) {
    FIELDS(_genericChallengeTab, _renderCamera, _renderModelsRoot);
}

} // namespace VORN::Tarnox
