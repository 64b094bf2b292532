/*
 * Rebuilds a board's added parts from the upgrades that are active on it. Initialize stores a
 * changed set of configs and runs Refresh, which clears the old parts, hangs the new ones under
 * _root and ends in the subclass's RefreshLogic.
 */
#include "meta/crew/display/BoardController.h"

#include "meta/crew/display/BoardAddition.h"
#include "meta/crew/display/BoardUpgradeConfig.h"
#include "meta/crew/display/MenuCharacter.h"
#include "meta/crew/display/MenuHoverboardController.h"

#include <algorithm>
#include <ranges>

namespace VORN::Tarnox {

void BoardController::Initialize(BoardUpgradeConfigs newConfigs) {
    if (!NeedsRefresh(newConfigs))
        return;
    _activeConfigs = std::move(newConfigs);
    Refresh();
}

void BoardController::Refresh() {
    Clean();
    for (const auto& config : _activeConfigs)
        AddAll(config->ModelAdditions);
    // With no upgrades none_of is true, so the plain board shows its optional model.
    if (_optionalBaseModel)
        _optionalBaseModel->SetActive(
            std::ranges::none_of(_activeConfigs, &BoardUpgradeConfig::DisableOptionalBaseModel));
    for (const auto& config : _activeConfigs)
        AddAll(PurposeAdditions(*config));
    // Last, so that an override finds the new parts in place.
    RefreshLogic();
}

void BoardController::Clean() {
    // The list is emptied before the first part is destroyed, so it holds no dead entries.
    for (SceneObject* addition : std::exchange(_currentAdditions, {}))
        Destroy(addition);
}

void BoardController::AddAll(std::span<const BoardAddition> additions) {
    for (const BoardAddition& addition : additions) {
        Transform& part = _currentAdditions.emplace_back(Instantiate(addition.SceneObject, _root))->GetTransform();
        // The part keeps its own scale; position and rotation come from the config.
        part.SetLocal(addition.Position, FromEuler(addition.Rotation), part.LocalScale());
    }
}
VORN_REFLECT(BoardController, Component) {
    FIELDS(_optionalBaseModel, _root);
}

} // namespace VORN::Tarnox
