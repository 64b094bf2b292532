#pragma once

#include "ui/navigation/Slice.h"

namespace VORN::Tarnox {

class MissionStatusOverview;
enum class UIDialogWindowResult;

/// The screen of a paused run: resume it, or leave it after a question.
class PauseSlice final : public Slice {
public:
    void PrepareShow() override;
    void UpdateContext() override;
    void PrepareHide() override;

    void HandleOnResumeButtonClicked();
    void HandleOnQuitButtonClicked();

private:
    VORN_REFLECTED;
    static constexpr const char* LeavingContentKey = "ui.shortTexts.runProgressLost";

    void HandleQuitAnswer(UIDialogWindowResult result);

    Ref<MissionStatusOverview> _missionStatusOverview;
    bool _resumedOrQuit = false; ///< Makes a second press do nothing.
};

} // namespace VORN::Tarnox
