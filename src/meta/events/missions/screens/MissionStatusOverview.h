#pragma once

#include "meta/shared/firsttime/FTUEPopupItem.h"
#include "meta/shared/firsttime/FTUEPopups.h"
#include "records/analytics/SharedFeaturePlacementType.h"
#include "records/events/ActiveMissionsSnapshot.h"
#include "records/events/MissionsModel.h"
#include "ui/dialogs/InfoSlice.h"
#include "ui/dialogs/UIFeedbackQueue.h"
#include "ui/navigation/TabbedPanel.h"

namespace VORN::Tarnox {

class AchievementsStatusOverview;
class MissionDisplayWidget;
class ModularRewardWidget;
class RichTextLocalized;
class VORNButton;

/// The active mission set: a header with the set number and the multiplier or the set's bonus, and a row for each
/// mission. Opening it is when the player collects: it claims what the runs did, pays a finished set and starts the
/// next, then plays all that as a queue of animations while it blocks input. Lives with its view; main thread only.
class MissionStatusOverview : public TabbedPanel {
public:
    static constexpr const char* TitleKey = "ui.missions.set_format";
    static constexpr const char* SubTitleKey = "ui.missions.increase_multiplier";
    static constexpr const char* SubTitleBonusKey = "ui.missions.get_bonus_reward";
    static constexpr const char* ScoreMultiplierKey = "ui.shortTexts.increaseMultiplierTip";

    /// Claims and plays what is new.
    void UpdatePanel() override;
    /// After a skip: shows the change, unless the animations are playing.
    void RefreshPanel() override;
    /// By the screen that holds it, as it hides.
    void PrepareHide();
    void StopShowing();
    bool IsFeedbackQueueExecuting() const { return _isFeedbackQueueExecuting; }
    /// Shown while the animations play, so that no tap lands on a row that is changing; may be unset.
    const Ref<SceneObject>& InputBlocker() const { return _inputBlocker; }

    Event<> OnFeedbackStarted;
    Event<> OnFeedbackDone;

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void OnEnable() override;
    void Listen(bool listen);
    void Prepare();
    void InitDisplay();
    void Init();
    void ProcessState();
    Routine DoShow();
    void Process();
    void PrepareUIFeedback();
    void ExecuteFeedback();
    void HandleFeedbackDone();
    void UpdateHeader(int setNumber);
    void HandleShowInfoPopup();
    void HandleOnBoardingShown();

    bool _showInfoPopup = false;
    bool _showFlyingMultiplier = true;
    bool _showRewardFlow = true;
    bool _showSetTransition = true;
    Ref<RichTextLocalized> _headerText;
    Ref<RichTextLocalized> _currentMultiplierText;
    Ref<RichTextLocalized> _subTitleText;
    Ref<SceneObject> _scoreMultiplierIconRoot;
    Ref<ModularRewardWidget> _bonusRewardWidget;
    std::vector<Ref<MissionDisplayWidget>> _missionDisplays;
    Ref<VORNButton> _infoButton;
    Shared<FTUEPopupItem> _ftueMissionsItem;
    Ref<SceneObject> _inputBlocker;
    SharedFeaturePlacementType _placementType = SharedFeaturePlacementType::MissionMenu;

    std::optional<ActiveMissionsSnapshot> _missionsStateSnapshot;
    int _maxMissionSet = 1;
    bool _isProgressClaimed = false;
    bool _isSetUpdated = false;
    bool _isListening = false;
    UIFeedbackQueue _feedbackQueue;
    bool _isFeedbackQueueExecuting = false;
    std::optional<RoutineId> _showRoutine;
};

} // namespace VORN::Tarnox
