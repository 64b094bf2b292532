/*
 * Shows a set of score multipliers as rows, rebuilt from scratch on each update. `SetData` first
 * hands the rows of the previous call back to the spawner, then spawns one row for each multiplier
 * from the event or the base template and fills it. The spawned rows are remembered, because the
 * next call needs them to know what to return.
 */
#include "meta/multipliers/StackedMultiplierListWidget.h"

#include "content/gamedata/GameDataManager.h"
#include "core/EngineLog.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/economy/ShopManager.h"
#include "meta/economy/season/SeasonStatus.h"
#include "meta/multipliers/EventScoreMultiplier.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/crew/BoardsInventoryModel.h"
#include "records/crew/CharactersInventoryModel.h"
#include "records/time/AppTime.h"
#include "ui/images/UIItemVisualsSystem.h"
#include "ui/text/BaseLocalized.h"
#include "ui/text/UITimeUpdater.h"
#include "ui/widgets/UIAnimation.h"
#include "ui/widgets/UIElementSpawner.h"

namespace VORN::Tarnox {

void StackedMultiplierListWidget::SetData(AddedScoreMultipliers multipliers) {
    // The exchange empties the member before the loop runs, so the rows pushed further down are
    // this call's alone and no row is despawned twice.
    for (const Ref<ScoreMultiplierInfoWidget>& row : std::exchange(_instantiatedMultipliers, {})) {
        if (row)
            _spawner->Despawn(row->GetTransform());
    }
    // Without the flag the owner's active state is left as it is, even for an empty list.
    if (_deactivateOnEmpty)
        Owner().SetActive(!multipliers.empty());
    for (const Shared<AddedScoreMultiplier>& multiplier : multipliers) {
        const bool isEvent = multiplier.As<EventScoreMultiplier>() != nullptr;
        const Ref<ScoreMultiplierInfoWidget>& rowTemplate = isEvent ? _eventMultiplierTemplate : _baseTemplate;
        // A missing template costs only the rows of its own kind; the others still appear.
        if (!rowTemplate) {
            EngineLog::Error(
                Format("{0} has no row template for {1} multipliers.", Owner().Name(), isEvent ? "event" : "base"));
            continue;
        }
        const Ref<ScoreMultiplierInfoWidget> row = _spawner->Spawn(rowTemplate);
        row->SetData(multiplier);
        _instantiatedMultipliers.push_back(row);
    }
}
// The spawned rows are left out: they are run-time state that `SetData` builds.
VORN_REFLECT(StackedMultiplierListWidget, Component) {
    FIELDS(_spawner, _baseTemplate, _eventMultiplierTemplate, _deactivateOnEmpty);
}

} // namespace VORN::Tarnox
