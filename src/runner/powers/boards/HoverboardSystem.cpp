/*
 * Turns the selected board, or a random owned one, into a Hoverboard with a power handed to the
 * PowerSystem. A change of selection or upgrades starts a load, whose success handler builds the
 * board, adds its power and then calls whoever waits; a failure loads a starting board instead.
 * Random boards are loaded ahead into slots, and a request takes one out and refills its slot.
 * Both routes end in AddHoverboardPower, which rewrites a shared PowerConfig before adding it.
 */
#include "runner/powers/boards/HoverboardSystem.h"

#include "content/gamedata/GameDataManager.h"
#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "meta/crew/AvailableBoard.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/display/BoardController.h"
#include "meta/crew/display/HoverboardLoader.h"
#include "meta/crew/display/RunBoardController.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "records/crew/BoardDataCollection.h"
#include "records/crew/BoardsInventoryModel.h"
#include "runner/character/CharacterInfo.h"
#include "runner/character/MainCharacterSystem.h"
#include "runner/character/graphics/CharacterGraphicsController.h"
#include "runner/powers/PowerConfig.h"
#include "runner/powers/PowerEffect.h"
#include "runner/powers/PowerSystem.h"
#include "runner/powers/boards/CustomHoverboardPowerConfigMapping.h"
#include "runner/powers/boards/CustomHoverboardPowerMapping.h"
#include "runner/powers/boards/HoverboardPowerMapping.h"

namespace VORN::Tarnox {

namespace {

// The result is dereferenced unchecked, so the PowerSystem must exist before a board is loaded or
// asked about here.
PowerSystem& Powers() {
    return *SystemProvider::Instance()->GetSystem<PowerSystem>();
}
} // namespace

// Subscribes but starts no load, so SelectedHoverboard stays null until a change or a call to
// LoadSelectedRunBoard has brought a board in.
void HoverboardSystem::Initialize() {
    SelectedHoverboard = nullptr;
    AppManagers::Boards().OnSelectedBoardChanged.Add(this, &HoverboardSystem::HandleHoverboardChanged);
    AppManagers::Boards().OnBoardUpgradeStateChanged.Add(this, &HoverboardSystem::HandleBoardUpgradesChanged);
}

void HoverboardSystem::Cleanup() {
    AppManagers::Boards().OnSelectedBoardChanged.RemoveAll(this);
    AppManagers::Boards().OnBoardUpgradeStateChanged.RemoveAll(this);
}

void HoverboardSystem::HandleHoverboardChanged(const Shared<AvailableBoard>&) {
    LoadSelectedRunBoard();
}

void HoverboardSystem::HandleBoardUpgradesChanged(const Shared<AvailableBoard>& board) {
    // Upgrades are fixed when a loader is made, so a change to the selected board needs a new one.
    // Nothing is reloaded for another board, or while the current loader has no board to show.
    if (board && BoardsManager::IsSelectedBoard(board->ID()) && _runHoverboardLoader &&
        _runHoverboardLoader->BoardController())
        LoadSelectedRunBoard();
}

void HoverboardSystem::LoadBoard(Shared<HoverboardLoader>& slot, const std::string& id, Delegate<> onSuccess,
                                 Delegate<> onFailed) {
    // Stored before it starts, since a load may end at once.
    slot = New<HoverboardLoader>(id, BoardPurpose::Run, BoardsManager::GetBoardActiveUpgrades(id), std::move(onSuccess),
                                 std::move(onFailed));
    // The slot's former loader is only let go of here, not released; a caller that wants its board
    // unloaded calls Release first.
    slot->Load();
}

void HoverboardSystem::LoadSelectedRunBoard(Delegate<> callback) {
    // A reload without a callback must not drop the one that a run is still waiting for.
    if (callback)
        _runHoverboardLoadComplete = std::move(callback);
    if (_runHoverboardLoader)
        _runHoverboardLoader->Release();
    LoadBoard(_runHoverboardLoader, BoardsManager::SelectedBoard(), {this, &HoverboardSystem::HandleRunBoardLoaded},
              {this, &HoverboardSystem::HandleRunBoardFailed});
}

void HoverboardSystem::HandleRunBoardLoaded() {
    // The board and its power come first, so the waiting callback finds SelectedHoverboard already
    // set.
    SetHoverboardForRun();
    // Emptied before the call, so the callback runs once, and one that it sets itself by starting
    // another load is not wiped out.
    if (const Delegate<> onComplete = std::exchange(_runHoverboardLoadComplete, {}))
        onComplete();
}

void HoverboardSystem::HandleRunBoardFailed() {
    // The list must not be empty, as at throws then.
    const std::string fallback = GameDataManager::Instance().Boards()->DefaultBoards->StartingBoardIDs.at(0);
    AppManagers::Profiles().Current->Boards->SelectedBoard = fallback;
    // The loader that is reporting its failure must outlive this call.
    MainThread::Post([failed = _runHoverboardLoader] {});
    // No failure handler is given this time, so a starting board that fails too does not lead back
    // here over and over.
    LoadBoard(_runHoverboardLoader, fallback, {this, &HoverboardSystem::HandleRunBoardLoaded});
}

void HoverboardSystem::SetHoverboardForRun() {
    // Has to come before AddHoverboardPower, because ConfigureBoardPower reads the powers from
    // SelectedHoverboard and not from an argument.
    SelectedHoverboard = GetHoverboardFromLoader(BoardsManager::SelectedBoard(), *_runHoverboardLoader);
    AddHoverboardPower(*SelectedHoverboard, *_defaultHoverboardPower, _defaultHoverboardPowerEffect);
}

// The result is not null, but may be partial: AnimationData stays unset if the loader holds no
// RunBoardController, and Powers stays empty if the id is not listed.
Shared<Hoverboard> HoverboardSystem::GetHoverboardFromLoader(const std::string& boardId,
                                                             const HoverboardLoader& loader) {
    const auto hoverboard = New<Hoverboard>();
    if (const auto model = loader.BoardController().As<RunBoardController>())
        hoverboard->AnimationData = model->GetRunAnimationData(loader.BoardUpgradeConfigs());
    if (const Shared<AvailableBoard> listed = AppManagers::Boards().GetBoard(boardId))
        hoverboard->Powers = listed->GetSelectedPowers();
    return hoverboard;
}

void HoverboardSystem::RefreshSelectedBoard() const {
    // An empty id is logged but does not end the call; the check below still runs.
    if (BoardsManager::SelectedBoard().empty())
        EngineLog::Error("No board is currently selected, this should never happen.");
    if (!AppManagers::Boards().SelectedBoardState() && !BoardsManager::IsSelectedBoard(_defaultSet))
        AppManagers::Boards().SelectBoard(_defaultSet);
}

void HoverboardSystem::SetupRandomBoards() {
    for (int slot = 0; slot < NumberOfRandomBoardPreloads; ++slot)
        SetupRandomBoardLoader(slot, true);
}

void HoverboardSystem::SetupRandomBoardLoader(int slot, bool releasePrevious) {
    const Shared<AvailableBoard> board = AppManagers::Boards().GetRandomOwnedBoard();
    _randomAvailableBoards[slot] = board;
    // A loader handed out is not released here: the runner's graphics may still show its board.
    if (releasePrevious && _randomBoardLoaders[slot])
        _randomBoardLoaders[slot]->Release();
    // If no board was drawn, the slot stays empty and IsRandomBoardLoaded reports false for it.
    _randomBoardLoaders[slot] = nullptr;
    if (board)
        LoadBoard(_randomBoardLoaders[slot], board->ID());
}

// Checks for the loader, its finished board and the listed board alike, since
// RequestRandomOwnedHoverboard dereferences the loader and the listed board without further
// checks.
bool HoverboardSystem::IsRandomBoardLoaded(int slot) const {
    return _randomBoardLoaders[slot] && _randomBoardLoaders[slot]->BoardController() && _randomAvailableBoards[slot];
}

HoverboardSystem::RandomBoard HoverboardSystem::GetNextRandomBoardLoader() {
    const int slot = _nextRandomBoardIndex;
    // Copied out first, because the refill on the next line overwrites both entries of the slot.
    RandomBoard handedOut{_randomBoardLoaders[slot], _randomAvailableBoards[slot]};
    SetupRandomBoardLoader(slot, false);
    // With two slots the index goes 0, 1, 0, so the slot just refilled has the longest time to
    // load.
    _nextRandomBoardIndex = (slot + 1) % NumberOfRandomBoardPreloads;
    return handedOut;
}

void HoverboardSystem::RequestRandomOwnedHoverboard() {
    // A preload may not have finished, or may have failed: the other slot stands in, or nothing is shown.
    if (!IsRandomBoardLoaded(_nextRandomBoardIndex))
        _nextRandomBoardIndex = (_nextRandomBoardIndex + 1) % NumberOfRandomBoardPreloads;
    // If slot 0 is not ready the index has moved to 1; if that is not ready either, it stays there
    // and the next request begins with slot 1.
    if (!IsRandomBoardLoaded(_nextRandomBoardIndex)) {
        EngineLog::Warning("No random board is loaded yet.");
        return;
    }
    const RandomBoard random = GetNextRandomBoardLoader();
    _shownRandomBoardLoader = random.Loader;
    const Shared<Hoverboard> board = GetHoverboardFromLoader(random.Board->ID(), *random.Loader);
    // Ends the earlier power of this group before the config, which is the same object for each
    // random board, is rewritten.
    Powers().ExpireMutexGroup(_alternativeHoverboardPower->MutexGroupName);
    AddHoverboardPower(*board, *_alternativeHoverboardPower, _randomHoverboardPowerEffect);
    const auto character = SystemProvider::Instance()->GetSystem<MainCharacterSystem>()->MainCharacter();
    character->Graphics()->ShowRandomHoverboard(board, *random.Loader);
}

void HoverboardSystem::AddHoverboardPower(const Hoverboard& board, PowerConfig& config,
                                          Ref<PowerEffect> baseEffect) const {
    // Replaces the list instead of adding to it, or the effects of earlier boards would pile up in
    // the reused config. A board with two powers, one of them without a mapped effect, ends up
    // with two templates: the base effect and the one found.
    config.EffectTemplates = {baseEffect};
    for (const HoverboardPower& power : board.Powers) {
        if (const Ref<PowerEffect> effect = EffectOf(power))
            config.EffectTemplates.push_back(effect);
    }
    ConfigureBoardPower(config);
    Powers().AddPower(&config);
}

// A custom id takes precedence over the power type, and an id that is not mapped gives null
// without falling back to the type.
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
    const std::vector<HoverboardPower> none;
    for (const HoverboardPower& power : SelectedHoverboard ? SelectedHoverboard->Powers : none) {
        const auto found =
            std::ranges::find(_customPowerConfigs, power.PowerType, &CustomHoverboardPowerConfigMapping::PowerType);
        // The search goes on after a match, so the last power with a mapping decides. Without a
        // match the names of a default mapping are written, which clears those left by an earlier
        // board.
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
    return _powerVisuals ? _powerVisuals->Find(type) : nullptr;
}
VORN_REFLECT(HoverboardSystem, AssetSystem) {
    FIELDS(_defaultSet, _defaultHoverboardPower, _alternativeHoverboardPower, _defaultHoverboardPowerEffect,
           _randomHoverboardPowerEffect, _powerEffects, _customPowerEffects, _customPowerConfigs, _powerVisuals);
}

} // namespace VORN::Tarnox
