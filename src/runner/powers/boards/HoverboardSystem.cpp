#include "runner/powers/boards/HoverboardSystem.h"

#include "app/AppManagers.h"
#include "content/gamedata/GameDataManager.h"
#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "engine/render/Sprite.h"
#include "meta/crew/AvailableItems.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/data/BoardsInventoryModel.h"
#include "meta/crew/display/BoardController.h"
#include "meta/crew/display/HoverboardLoader.h"
#include "profile/ProfileManager.h"
#include "runner/character/CharacterInfo.h"
#include "runner/character/MainCharacterSystem.h"
#include "runner/character/graphics/CharacterGraphicsController.h"
#include "runner/powers/PowerSystem.h"

namespace VORN::Tarnox {
namespace {

PowerSystem& Powers() {
    return *SystemProvider::Instance()->GetSystem<PowerSystem>();
}

} // namespace

void HoverboardSystem::Initialize() {
    BoardsManager& boards = AppManagers::Boards();
    boards.OnSelectedBoardChanged.Add(this, [this](const Shared<AvailableBoard>&) { LoadSelectedRunBoard(); });
    boards.OnBoardUpgradeStateChanged.Add(this, [this](const Shared<AvailableBoard>& board) {
        if (board && BoardsManager::IsSelectedBoard(board->ID()) && SelectedHoverboard)
            LoadSelectedRunBoard();
    });
}

void HoverboardSystem::Cleanup() {
    AppManagers::Boards().OnSelectedBoardChanged.RemoveAll(this);
    AppManagers::Boards().OnBoardUpgradeStateChanged.RemoveAll(this);
}

HoverboardSystem::LoadedBoard HoverboardSystem::LoadBoard(std::string id, Delegate<> onSuccess, Delegate<> onFailed) {
    const auto loader = New<HoverboardLoader>(id, BoardPurpose::Run, BoardsManager::GetBoardActiveUpgrades(id),
                                              std::move(onSuccess), std::move(onFailed));
    loader->Load();
    return {std::move(id), loader};
}

void HoverboardSystem::LoadSelectedRunBoard(Delegate<> callback) {
    if (callback)
        _runHoverboardLoadComplete = std::move(callback);
    _runBoard = LoadBoard(BoardsManager::SelectedBoard(), {this, &HoverboardSystem::HandleRunBoardLoaded},
                          {this, &HoverboardSystem::HandleRunBoardFailed});
}

void HoverboardSystem::HandleRunBoardLoaded() {
    SelectedHoverboard = GetHoverboardFromLoader(_runBoard);
    AddHoverboardPower(*SelectedHoverboard, *_defaultHoverboardPower, _defaultHoverboardPowerEffect);
    if (const Delegate<> onComplete = std::exchange(_runHoverboardLoadComplete, {}))
        onComplete();
}

void HoverboardSystem::HandleRunBoardFailed() {
    const std::string fallback = GameDataManager::Instance().Boards()->DefaultBoards->StartingBoardIDs.at(0);
    AppManagers::Profiles().Current->Boards->SelectedBoard = fallback;
    // The loader that is reporting its failure must outlive this call.
    MainThread::Post([failed = _runBoard.Loader] {});
    _runBoard = LoadBoard(fallback, {this, &HoverboardSystem::HandleRunBoardLoaded});
}

Shared<Hoverboard> HoverboardSystem::GetHoverboardFromLoader(const LoadedBoard& board) {
    const auto hoverboard = New<Hoverboard>();
    if (const auto model = board.Loader->BoardController().As<RunBoardController>())
        hoverboard->AnimationData = model->GetRunAnimationData(board.Loader->BoardUpgradeConfigs());
    if (const Shared<AvailableBoard> listed = AppManagers::Boards().GetBoard(board.Id))
        hoverboard->Powers = listed->GetSelectedPowers();
    return hoverboard;
}

void HoverboardSystem::RefreshSelectedBoard() const {
    if (BoardsManager::SelectedBoard().empty())
        EngineLog::Error("No board is currently selected, this should never happen.");
    if (!AppManagers::Boards().SelectedBoardState() && !BoardsManager::IsSelectedBoard(_defaultSet))
        AppManagers::Boards().SelectBoard(_defaultSet);
}

void HoverboardSystem::SetupRandomBoards() {
    for (int slot = 0; slot < NumberOfRandomBoardPreloads; ++slot)
        SetupRandomBoardLoader(slot);
}

void HoverboardSystem::SetupRandomBoardLoader(int slot) {
    const Shared<AvailableBoard> board = AppManagers::Boards().GetRandomOwnedBoard();
    _randomBoards[slot] = board ? LoadBoard(board->ID()) : LoadedBoard();
}

void HoverboardSystem::RequestRandomOwnedHoverboard() {
    for (int attempt = 0; attempt < NumberOfRandomBoardPreloads; ++attempt) {
        const int slot =
            std::exchange(_nextRandomBoardIndex, (_nextRandomBoardIndex + 1) % NumberOfRandomBoardPreloads);
        if (!_randomBoards[slot].Loader || !_randomBoards[slot].Loader->BoardController())
            continue;
        Powers().ExpireMutexGroup(_alternativeHoverboardPower->MutexGroupName);
        _shownRandomBoard = _randomBoards[slot];
        SetupRandomBoardLoader(slot);

        const Shared<Hoverboard> board = GetHoverboardFromLoader(_shownRandomBoard);
        AddHoverboardPower(*board, *_alternativeHoverboardPower, _randomHoverboardPowerEffect);
        const auto character = SystemProvider::Instance()->GetSystem<MainCharacterSystem>()->MainCharacter();
        return character->Graphics()->ShowRandomHoverboard(board, *_shownRandomBoard.Loader);
    }
    EngineLog::Warning("No random board is loaded yet.");
}

void HoverboardSystem::AddHoverboardPower(const Hoverboard& board, PowerConfig& config,
                                          Ref<PowerEffect> baseEffect) const {
    config.EffectTemplates = {baseEffect};
    for (const HoverboardPower& power : board.Powers) {
        if (const Ref<PowerEffect> effect = EffectOf(power))
            config.EffectTemplates.push_back(effect);
    }
    ConfigureBoardPower(config);
    Powers().AddPower(&config);
}

Ref<PowerEffect> HoverboardSystem::EffectOf(const HoverboardPower& power) const {
    if (power.CustomPowerEffectId.empty()) {
        const auto found = std::ranges::find(_powerEffects, power.PowerType, &HoverboardPowerMapping::PowerType);
        return found == _powerEffects.end() ? nullptr : found->PowerEffect;
    }
    const auto found =
        std::ranges::find(_customPowerEffects, power.CustomPowerEffectId, &CustomHoverboardPowerMapping::Id);
    return found == _customPowerEffects.end() ? nullptr : found->PowerEffect;
}

void HoverboardSystem::ConfigureBoardPower(PowerConfig& config) const {
    CustomHoverboardPowerConfigMapping groups;
    for (const HoverboardPower& power : SelectedHoverboard->Powers) {
        const auto found =
            std::ranges::find(_customPowerConfigs, power.PowerType, &CustomHoverboardPowerConfigMapping::PowerType);
        if (found != _customPowerConfigs.end())
            groups = *found;
    }
    config.PauseGroupName = groups.PauseGroupName;
    config.PausedByGroupName = groups.PausedByGroupName;
}

bool HoverboardSystem::HasActiveHoverboard() const {
    return Powers().IsRegularBoardActive();
}

void HoverboardSystem::TurnOnBoardUpgrade(std::string boardId, std::string upgradeId) {
    AppManagers::Boards().TurnOnUpgrade({std::move(boardId), std::move(upgradeId)});
}

void HoverboardSystem::TurnOffBoardUpgrade(std::string boardId, std::string upgradeId) {
    AppManagers::Boards().TurnOffUpgrade({std::move(boardId), std::move(upgradeId)});
}

const HoverboardPowerUIVisuals* HoverboardSystem::GetDefaultVisualsForPower(HoverboardPowerType type) const {
    const auto found = std::ranges::find(_powerVisuals, type, &HoverboardPowerUIVisuals::PowerType);
    return found == _powerVisuals.end() ? nullptr : &*found;
}

VORN_REFLECT(HoverboardPowerMapping) {
    FIELDS(PowerType, PowerEffect);
}
VORN_REFLECT(CustomHoverboardPowerMapping) {
    FIELDS(Id, PowerEffect);
}
VORN_REFLECT(CustomHoverboardPowerConfigMapping) {
    FIELDS(PowerType, PauseGroupName, PausedByGroupName);
}
VORN_REFLECT(HoverboardPowerUIVisuals) {
    FIELDS(PowerType, Icon, BackgroundIconColor, ForegroundIconColor);
}
VORN_REFLECT(HoverboardSystem, AssetSystem) {
    FIELDS(_defaultSet, _defaultHoverboardPower, _alternativeHoverboardPower, _defaultHoverboardPowerEffect,
           _randomHoverboardPowerEffect, _powerEffects, _customPowerEffects, _customPowerConfigs, _powerVisuals);
}

} // namespace VORN::Tarnox
