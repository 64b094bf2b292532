#pragma once

#include "core/Event.h"
#include "foundation/common/AssetSystem.h"
#include "meta/crew/BoardPowerVisuals.h"
#include "runner/powers/boards/CustomHoverboardPowerConfigMapping.h"
#include "runner/powers/boards/CustomHoverboardPowerMapping.h"
#include "runner/powers/boards/HoverboardPowerMapping.h"
#include "runner/session/Hoverboard.h"

#include <array>

namespace VORN {
class Sprite;
}

namespace VORN::Tarnox {

class AvailableBoard;
class HoverboardLoader;
class PowerConfig;
class PowerEffect;

/// Keeps the selected board loaded and its power waiting for a double tap, and two random owned boards ready for the
/// mystery pickup.
class HoverboardSystem final : public AssetSystem {
public:
    static constexpr int NumberOfRandomBoardPreloads = 2;

    void Initialize() override;
    void Cleanup() override;

    /// A board that fails to load is replaced by the first starting board. A callback waits for whichever load ends.
    void LoadSelectedRunBoard(Delegate<> callback = {});
    /// Selects the default board if the selected one is not owned.
    void RefreshSelectedBoard() const;
    void SetupRandomBoards();
    void RequestRandomOwnedHoverboard();
    bool HasActiveHoverboard() const;

    static void TurnOnBoardUpgrade(std::string boardId, std::string upgradeId);
    static void TurnOffBoardUpgrade(std::string boardId, std::string upgradeId);
    /// Null for a type without an icon.
    const HoverboardPowerUIVisuals* GetDefaultVisualsForPower(HoverboardPowerType type) const;
    Ref<PowerConfig> SelectedHoverboardPowerConfig() const { return _defaultHoverboardPower; }

    Shared<Hoverboard> SelectedHoverboard; ///< Null until a board has loaded.

private:
    VORN_REFLECTED;
    struct RandomBoard {
        Shared<HoverboardLoader> Loader;
        Shared<AvailableBoard> Board;
    };

    /// Puts a new loader of the board into `slot` and starts it.
    static void LoadBoard(Shared<HoverboardLoader>& slot, const std::string& id, Delegate<> onSuccess = {},
                          Delegate<> onFailed = {});
    static Shared<Hoverboard> GetHoverboardFromLoader(const std::string& boardId, const HoverboardLoader& loader);
    void HandleHoverboardChanged(const Shared<AvailableBoard>& board);
    void HandleBoardUpgradesChanged(const Shared<AvailableBoard>& board);
    void HandleRunBoardLoaded();
    void HandleRunBoardFailed();
    void SetHoverboardForRun();
    void SetupRandomBoardLoader(int slot, bool releasePrevious);
    bool IsRandomBoardLoaded(int slot) const;
    /// Hands out the board of the next slot, and starts loading another into it.
    RandomBoard GetNextRandomBoardLoader();
    void AddHoverboardPower(const Hoverboard& board, PowerConfig& config, Ref<PowerEffect> baseEffect) const;
    Ref<PowerEffect> EffectOf(const HoverboardPower& power) const;
    void ConfigureBoardPower(PowerConfig& config) const;

    std::string _defaultSet = "default";
    Ref<PowerConfig> _defaultHoverboardPower; ///< Its effects are rewritten for each board, as are the next one's.
    Ref<PowerConfig> _alternativeHoverboardPower;
    Ref<PowerEffect> _defaultHoverboardPowerEffect;
    Ref<PowerEffect> _randomHoverboardPowerEffect;
    std::vector<HoverboardPowerMapping> _powerEffects;
    std::vector<CustomHoverboardPowerMapping> _customPowerEffects;
    std::vector<CustomHoverboardPowerConfigMapping> _customPowerConfigs;
    Ref<BoardPowerVisuals> _powerVisuals; ///< May be unset: no power has an icon then.

    Shared<HoverboardLoader> _runHoverboardLoader;
    Delegate<> _runHoverboardLoadComplete;
    std::array<Shared<HoverboardLoader>, NumberOfRandomBoardPreloads> _randomBoardLoaders;
    std::array<Shared<AvailableBoard>, NumberOfRandomBoardPreloads> _randomAvailableBoards;
    Shared<HoverboardLoader> _shownRandomBoardLoader; ///< Held for as long as the runner may ride its board.
    int _nextRandomBoardIndex = 0;
};

} // namespace VORN::Tarnox
