/*
 * Shows one mission entry and lets a developer push it forward. UpdateDisplay stores the entry and
 * redraws every widget from it; the two button handlers change the mission through the missions
 * manager and call UpdateDisplay again with the same entry. Without an entry the item is hidden
 * and both handlers do nothing. Most widgets may be left unset, as each is checked before use here
 * or goes through the panel helpers.
 */
#include "tools/debug/ActiveMissionDebugItem.h"

#include "core/Format.h"
#include "core/Reflect.h"
#include "meta/events/missions/MissionsManager.h"
#include "records/AppManagers.h"
#include "records/events/MissionData.h"
#include "records/events/MissionEntry.h"
#include "records/events/MissionsData.h"
#include "records/events/MissionsModel.h"
#include "tools/debug/DebugPanelParts.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/text/RichTextLocalized.h"

namespace VORN::Tarnox {

namespace {

using DebugPanelParts::SetActive;
using DebugPanelParts::SetText;

constexpr Color GoalColor{1, 0.92f, 0.016f, 1}; ///< A mission's goal stands out in yellow.

} // namespace

void ActiveMissionDebugItem::OnCreate() {
    if (_progressButton)
        _progressButton->OnClick.Add(this, &ActiveMissionDebugItem::UpdateProgress);
    if (_completeButton)
        _completeButton->OnClick.Add(this, &ActiveMissionDebugItem::CompleteMission);
}

void ActiveMissionDebugItem::OnDestroy() {
    // Undoes OnCreate, so a button that outlives this item does not call into a destroyed object.
    if (_progressButton)
        _progressButton->OnClick.RemoveAll(this);
    if (_completeButton)
        _completeButton->OnClick.RemoveAll(this);
}

void ActiveMissionDebugItem::UpdateDisplay(Shared<MissionEntry> data) {
    // The parameter is taken by value, so UpdateDisplay(_data) copies the pointer first and this
    // move cannot empty the entry being shown.
    _data = std::move(data);
    Owner().SetActive(_data != nullptr);
    if (!_data)
        return;
    const MissionEntry& mission = *_data;
    if (_missionDescription) {
        // The lambda gets its own copy of the three fields, so the text can be built later without
        // reaching into the mission entry.
        const MissionData description{.Target = mission.Target, .Condition = mission.Condition, .Goal = mission.Goal};
        _missionDescription->SetText(
            [description] { return LocalizationHelper::GetMissionDescription(description, GoalColor); });
    }
    SetText(_progressLabel, Format("{0}/{1}", mission.Progress, mission.Goal));
    SetActive(_checkmark, mission.Completed);
    const bool singleRun = mission.Condition == MissionCondition::SingleRun;
    // A single-run mission cannot be stepped, so the disabled button takes the place of the live
    // one. The complete button stays.
    if (_progressButton)
        _progressButton->Owner().SetActive(!singleRun);
    SetActive(_disabledProgressButton, singleRun);
    // Picks the largest step strictly below the goal: a goal of 500 gives 100, and a goal of
    // exactly 100 gives 10. With a goal of 10 or less no step fits and _increment keeps its value.
    for (const int step : {10000, 1000, 100, 10}) {
        if (mission.Goal > step) {
            _increment = step;
            break;
        }
    }
    SetText(_buttonLabel, Format("+{0}", _increment));
}

void ActiveMissionDebugItem::UpdateProgress() {
    if (!_data)
        return;
    MissionsManager& missions = AppManagers::Missions();
    // Capped at the goal: with a goal of 100 and a step of 10, progress 85 becomes 95 and is only
    // stored, while 95 becomes 100 and completes the mission.
    const int progress = std::min(_data->Progress + _increment, _data->Goal);
    if (progress >= _data->Goal)
        missions.SetMissionAsCompleted(_data, MissionCompletion::Objective);
    else
        missions.SetMissionProgress(_data, progress);
    UpdateDisplay(_data);
}

void ActiveMissionDebugItem::CompleteMission() {
    if (!_data)
        return;
    AppManagers::Missions().SetMissionAsCompleted(_data, MissionCompletion::Objective);
    UpdateDisplay(_data);
}

VORN_REFLECT(ActiveMissionDebugItem, Component) {
    FIELDS(_missionDescription, _progressLabel, _progressButton, _disabledProgressButton, _completeButton, _buttonLabel,
           _checkmark);
    METHODS(UpdateProgress, CompleteMission);
}

} // namespace VORN::Tarnox
