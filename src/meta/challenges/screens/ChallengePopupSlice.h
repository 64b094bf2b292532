#pragma once

#include "ui/navigation/Slice.h"

namespace VORN::Tarnox {

class ChallengeTab;
struct ChallengeStateInfo;

/// The challenge popup "ui_generic_challenge_popup_view": one challenge tab on its own, opened with a
/// `ChallengeStateInfo`. The state's `OnClose` runs once each time the popup hides. Main thread only.
class ChallengePopupSlice final : public Slice {
public:
    void PrepareShow() override;
    void Hide() override;

private:
    VORN_REFLECTED;

    Ref<ChallengeTab> _genericChallengeTab;
    Ref<Camera> _renderCamera;
    Ref<Transform> _renderModelsRoot;
    Shared<ChallengeStateInfo> _onClose; ///< Whose `OnClose` the next hide raises; null for none.
};

} // namespace VORN::Tarnox
