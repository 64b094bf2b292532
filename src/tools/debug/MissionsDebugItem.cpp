#include "tools/debug/MissionsDebugItem.h"

#include "core/Format.h"
#include "core/Reflect.h"
#include "meta/events/missions/MissionsManager.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "records/AppManagers.h"
#include "records/events/MissionEntry.h"
#include "records/events/MissionsModel.h"
#include "tools/debug/DebugPanelParts.h"
#include "ui/text/BaseLocalized.h"

namespace VORN::Tarnox {

namespace {

using DebugPanelParts::SetActive;
using DebugPanelParts::SetText;

} // namespace

void MissionsDebugItem::OnCreate() {
    BaseDebugItem::OnCreate();
    Refresh();
    if (_increaseSetButton)
        _increaseSetButton->OnClick.Add(this, &MissionsDebugItem::HandleIncreaseMissionSet);
    if (_maxMissionSetButton)
        _maxMissionSetButton->OnClick.Add(this, &MissionsDebugItem::HandleMaxMissionSet);
}

void MissionsDebugItem::OnDestroy() {
    if (_increaseSetButton)
        _increaseSetButton->OnClick.RemoveAll(this);
    if (_maxMissionSetButton)
        _maxMissionSetButton->OnClick.RemoveAll(this);
}

void MissionsDebugItem::Refresh() {
    const MissionsManager& missions = AppManagers::Missions();
    const int set = missions.CurrentMissionSetIndex();
    const bool belowMax = set < ScoreMultiplierManager::MaxMissionMultiplier();
    if (_maxMissionSetButton)
        _maxMissionSetButton->Owner().SetActive(belowMax);
    SetActive(_maxMissionSetDisabledButton, !belowMax);
    SetText(_missionSetLabel, Format("{0}", set + 1));
    const std::vector<Shared<MissionEntry>>& active = missions.ActiveMissions();
    for (std::size_t i = 0; i < _activeMissions.size(); ++i) {
        if (_activeMissions[i])
            _activeMissions[i]->UpdateDisplay(i < active.size() ? active[i] : nullptr);
    }
}

void MissionsDebugItem::CompleteAndSkipSet() {
    MissionsManager& missions = AppManagers::Missions();
    const std::vector<Shared<MissionEntry>> active = missions.ActiveMissions();
    for (const Shared<MissionEntry>& mission : active) {
        missions.SetMissionAsCompleted(mission, MissionCompletion::Debug);
        missions.ClaimMissionProgress(mission);
    }
    missions.SkipMissionSet();
}

void MissionsDebugItem::HandleIncreaseMissionSet() {
    CompleteAndSkipSet();
    Refresh();
}

void MissionsDebugItem::HandleMaxMissionSet() {
    const int last = ScoreMultiplierManager::MaxMissionMultiplier();
    for (int set = AppManagers::Missions().CurrentMissionSetIndex(); set < last; ++set)
        CompleteAndSkipSet();
    Refresh();
}

VORN_REFLECT(MissionsDebugItem, BaseDebugItem) {
    FIELDS(_missionSetLabel, _increaseSetButton, _maxMissionSetButton, _maxMissionSetDisabledButton, _activeMissions);
    METHODS(HandleIncreaseMissionSet, HandleMaxMissionSet, Refresh);
}

} // namespace VORN::Tarnox
