#include "runner/character/graphics/CharacterPropsController.h"

#include "core/EngineLog.h"
#include "engine/render/Renderer.h"
#include "foundation/reporting/TarnoxException.h"
#include "runner/character/effects/CharacterEffectsController.h"
#include "runner/world/Layers.h"

#include <algorithm>

namespace VORN::Tarnox {

Ref<SceneObject> CharacterPropsController::InstantiateProp(SceneObject* propTemplate,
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
    prop->GetTransform().SetLocalPosition({});
    return prop;
}

void CharacterPropsController::Show(bool show, Ref<SceneObject>& prop, SceneObject* propTemplate,
                                    const ModelAttachPointType* attachPoint) const {
    if (show && !prop)
        prop = InstantiateProp(propTemplate, attachPoint);
    if (prop)
        prop->SetActive(show);
}

void CharacterPropsController::ShowJetpack(bool show) {
    Show(show, _jetpack, _attacheableJetpackTemplate, _jetpackAttachPoint);
    if (_jetpack)
        _effectsController->ShowJetpackEffects(show, _jetpack->GetComponent<ModelAttachPoints>());
}

void CharacterPropsController::ShowPogostick(bool show) {
    Show(show, _pogostick, _attacheablePogostickTemplate, _pogostickAttachPoint);
    if (show)
        _effectsController->ShowPogostickEffects(true, _pogostick->GetComponent<ModelAttachPoints>());
}

void CharacterPropsController::ShowMagnet(bool show) {
    Show(show, _magnet, _attacheableMagnetTemplate, _magnetAttachPoint);
}

void CharacterPropsController::ShowSprayCan(bool show, SceneObject* canTemplate,
                                            const ModelAttachPointType* attachPoint) {
    Show(show, _sprayCan, canTemplate ? canTemplate : _sprayCanTemplate.Get(),
         attachPoint ? attachPoint : _sprayCanAttachPoint.Get());
    _sprayCanListener = show ? _sprayCan->GetComponent<ICharacterAnimationEventListener>() : nullptr;
}

void CharacterPropsController::CleanupCustomProps() {
    Destroy(std::exchange(_sprayCan, nullptr));
}

void CharacterPropsController::OnAnimationEventTriggered(Ref<CharacterAnimationEventType> eventType) {
    if (_sprayCanListener)
        _sprayCanListener->OnEventTriggered(eventType);
}

void CharacterPropsController::AddSneakerOwner(const void* owner) {
    _sneakerOwners.push_back(owner);
    RefreshSneakers();
}

void CharacterPropsController::RemoveSneakerOwner(const void* owner) {
    if (const auto entry = std::ranges::find(_sneakerOwners, owner); entry != _sneakerOwners.end())
        _sneakerOwners.erase(entry);
    RefreshSneakers();
}

void CharacterPropsController::RefreshSneakers() const {
    if (_sneakersModel)
        _sneakersModel->SetActive(!_sneakerOwners.empty());
    else
        EngineLog::Error(
            "Trying to set sneakers visibility, but they have not been assigned to the CharacterPropsController");
}

void CharacterPropsController::LoadHoverboard(std::string_view boardId, BoardPurpose purpose,
                                              std::span<const std::string> upgrades, Delegate<> success,
                                              Delegate<> failed) {
    CleanLoadRequest();
    _boardLoader = New<HoverboardLoader>(boardId, purpose, upgrades, std::move(success), std::move(failed));
    _boardLoader->Load();
}

void CharacterPropsController::LoadAndSpawnHoverboard(std::string_view boardId, BoardPurpose purpose,
                                                      std::span<const std::string> upgrades, Delegate<> success) {
    const auto spawn = [this, success = std::move(success)] {
        SpawnRegularHoverboard(_boardLoader->BoardUpgradeConfigs());
        success();
    };
    LoadHoverboard(boardId, purpose, upgrades, {this, spawn});
}

void CharacterPropsController::CleanLoadRequest() {
    _boardLoader = nullptr;
}

void CharacterPropsController::SpawnBoardWithUpgrades(std::span<const std::string> upgrades) {
    if (!_boardLoader || !_boardLoader->BoardController())
        return;
    BoardUpgradeConfigs configs = _boardLoader->GetLoadedUpgradeConfigs(upgrades);
    if (!_boardController || _boardController->NeedsRefresh(configs))
        SpawnRegularHoverboard(std::move(configs));
}

void CharacterPropsController::SpawnRandomHoverboard(const HoverboardLoader& loader) {
    _randomHoverboard = SpawnLoadedHoverboard(loader, loader.BoardUpgradeConfigs());
}

void CharacterPropsController::SpawnRegularHoverboard(BoardUpgradeConfigs configs) {
    Destroy(std::exchange(_hoverboard, SpawnLoadedHoverboard(*_boardLoader, std::move(configs))));
}

Ref<SceneObject> CharacterPropsController::SpawnLoadedHoverboard(const HoverboardLoader& loader,
                                                                 BoardUpgradeConfigs configs) {
    HideHoverboard();
    const Ref<SceneObject> board = InstantiateProp(&loader.BoardController()->Owner(), _hoverboardAttachPoint);
    _boardController = board->GetComponent<Tarnox::BoardController>();
    _boardController->Initialize(std::move(configs));
    board->SetLayerRecursively(Layers::UI3D.Value());
    return board;
}

void CharacterPropsController::ShowHoverboard(bool randomBoard) {
    if (!randomBoard)
        Destroy(std::exchange(_randomHoverboard, nullptr));
    if (const Ref<SceneObject> board = CurrentHoverboard())
        board->SetActive(true);
}

void CharacterPropsController::HideHoverboard() {
    Destroy(std::exchange(_randomHoverboard, nullptr));
    if (_hoverboard)
        _hoverboard->SetActive(false);
}

std::vector<Ref<Renderer>> CharacterPropsController::GetCurrentHoverboardRenderers() const {
    const Ref<SceneObject> board = CurrentHoverboard();
    return board ? board->GetComponentsInChildren<Renderer>(true) : std::vector<Ref<Renderer>>();
}

VORN_REFLECT(CharacterPropsController, Component) {
    FIELDS(_effectsController, _jetpackAttachPoint, _attacheableJetpackTemplate, _pogostickAttachPoint,
           _attacheablePogostickTemplate);
    FIELDS(_magnetAttachPoint, _attacheableMagnetTemplate, _sprayCanAttachPoint, _sprayCanTemplate,
           _hoverboardAttachPoint, _sneakersModel);
}

} // namespace VORN::Tarnox
