/*
 * Hangs a hoverboard on a character's attach point and switches its sneakers. A load fills
 * _boardLoader, and the loaded template is then instantiated, given its upgrades and moved to the
 * UI3D layer. A regular and a random board are held apart: the random one counts as current while
 * it exists, and each spawn first hides what was there. CharacterAttachPoints must be set before a
 * board is spawned.
 */
#include "meta/crew/display/CharacterBoardProps.h"

#include "core/EngineLog.h"
#include "engine/render/Renderer.h"
#include "foundation/reporting/TarnoxException.h"
#include "records/world/Layers.h"

#include <algorithm>

namespace VORN::Tarnox {

// The checks run before anything is made, so a throw leaves no half-built prop behind. Their order
// matters too: the second message reads the template's name, which the first check has shown to
// exist.
Ref<SceneObject> CharacterBoardPropsController::InstantiateProp(SceneObject* propTemplate,
                                                                const ModelAttachPointType* attachPointType) const {
    const auto failure = [](const std::string& reason) {
        return TarnoxException("Unable to instantiate prop: " + reason);
    };
    if (!propTemplate)
        throw failure("the template is missing for " + (attachPointType ? attachPointType->Name() : "no attach point"));
    if (!attachPointType)
        throw failure("attachPointType is missing for " + propTemplate->Name());
    if (!CharacterAttachPoints)
        throw failure("CharacterAttachPoints is null. It seems we're trying to instantiate a prop before "
                      "CharacterPropsController was initialized.");

    const Ref<SceneObject> prop = Instantiate(propTemplate, CharacterAttachPoints->GetAttachPoint(attachPointType));
    // Puts the prop right on the attach point, whatever position its template was saved with.
    prop->GetTransform().SetLocalPosition({});
    return prop;
}

void CharacterBoardPropsController::AddSneakerOwner(const void* owner) {
    _sneakerOwners.push_back(owner);
    RefreshSneakers();
}

void CharacterBoardPropsController::RemoveSneakerOwner(const void* owner) {
    // Takes out one entry: with owners A, A and B, removing A leaves A and B. An unknown owner
    // changes nothing.
    if (const auto entry = std::ranges::find(_sneakerOwners, owner); entry != _sneakerOwners.end())
        _sneakerOwners.erase(entry);
    RefreshSneakers();
}

// A missing model is logged and not thrown, so the owners are still counted.
void CharacterBoardPropsController::RefreshSneakers() const {
    if (_sneakersModel)
        _sneakersModel->SetActive(!_sneakerOwners.empty());
    else
        EngineLog::Error(
            "Trying to set sneakers visibility, but they have not been assigned to the CharacterPropsController");
}

void CharacterBoardPropsController::LoadHoverboard(std::string_view boardId, BoardPurpose purpose,
                                                   std::span<const std::string> upgrades, Delegate<> success,
                                                   Delegate<> failed) {
    CleanLoadRequest();
    // Stored before Load is called, because the callback from LoadAndSpawnHoverboard reads
    // _boardLoader and must find it even if success is reported at once.
    _boardLoader = New<HoverboardLoader>(boardId, purpose, upgrades, std::move(success), std::move(failed));
    _boardLoader->Load();
}

void CharacterBoardPropsController::LoadAndSpawnHoverboard(std::string_view boardId, BoardPurpose purpose,
                                                           std::span<const std::string> upgrades, Delegate<> success) {
    const auto spawn = [this, success = std::move(success)] {
        // Spawns before calling success, so the caller's callback can already use the new board.
        SpawnRegularHoverboard(_boardLoader->BoardUpgradeConfigs());
        success();
    };
    LoadHoverboard(boardId, purpose, upgrades, {this, spawn});
}

void CharacterBoardPropsController::CleanLoadRequest() {
    _boardLoader = nullptr;
}

void CharacterBoardPropsController::SpawnBoardWithUpgrades(std::span<const std::string> upgrades) {
    if (!_boardLoader || !_boardLoader->BoardController())
        return;
    BoardUpgradeConfigs configs = _boardLoader->GetLoadedUpgradeConfigs(upgrades);
    // NeedsRefresh is true for an empty list, so asking for no upgrades spawns the board anew at
    // each call.
    if (!_boardController || _boardController->NeedsRefresh(configs))
        SpawnRegularHoverboard(std::move(configs));
}

void CharacterBoardPropsController::SpawnRandomHoverboard(const HoverboardLoader& loader) {
    // A plain assignment will do, since SpawnLoadedHoverboard has already destroyed the former
    // random board through HideHoverboard.
    _randomHoverboard = SpawnLoadedHoverboard(loader, loader.BoardUpgradeConfigs());
}

void CharacterBoardPropsController::SpawnRegularHoverboard(BoardUpgradeConfigs configs) {
    // The new board is made before the old one is destroyed. If spawning throws, _hoverboard still
    // points to the old board, though that may be hidden by then.
    Destroy(std::exchange(_hoverboard, SpawnLoadedHoverboard(*_boardLoader, std::move(configs))));
}

Ref<SceneObject> CharacterBoardPropsController::SpawnLoadedHoverboard(const HoverboardLoader& loader,
                                                                      BoardUpgradeConfigs configs) {
    HideHoverboard();
    const Ref<SceneObject> board = InstantiateProp(&loader.BoardController()->Owner(), _hoverboardAttachPoint);
    _boardController = board->GetComponent<Tarnox::BoardController>();
    _boardController->Initialize(std::move(configs));
    // Comes after Initialize, so that the parts added by the upgrades get the layer as well.
    board->SetLayerRecursively(Layers::UI3D.Value());
    return board;
}

// Asking for the regular board destroys the random one first, or CurrentHoverboard would still
// return that. Asking for a random board when there is none shows the regular one.
void CharacterBoardPropsController::ShowHoverboard(bool randomBoard) {
    if (!randomBoard)
        Destroy(std::exchange(_randomHoverboard, nullptr));
    if (const Ref<SceneObject> board = CurrentHoverboard())
        board->SetActive(true);
}

void CharacterBoardPropsController::HideHoverboard() {
    Destroy(std::exchange(_randomHoverboard, nullptr));
    if (_hoverboard)
        _hoverboard->SetActive(false);
}

std::vector<Ref<Renderer>> CharacterBoardPropsController::GetCurrentHoverboardRenderers() const {
    const Ref<SceneObject> board = CurrentHoverboard();
    return board ? board->GetComponentsInChildren<Renderer>(true) : std::vector<Ref<Renderer>>();
}

VORN_REFLECT(CharacterBoardPropsController, Component) {
    FIELDS(_hoverboardAttachPoint, _sneakersModel);
}

} // namespace VORN::Tarnox
