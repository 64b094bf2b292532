#pragma once

#include "content/assets/AssetLoaderGroup.h"
#include "meta/crew/display/BoardController.h"

namespace VORN::Tarnox {

enum class BoardPurpose { Menu, Run, Thumbnail };

/// Loads a board's template and the configurations of some upgrades, and holds them. Its owner makes one for each
/// request; after `Release` or its end, no callback follows.
class HoverboardLoader final : public Trackable {
public:
    /// "board_manta_menu".
    static std::string BoardTemplateId(std::string_view boardId, BoardPurpose purpose);
    static std::string BoardTemplateId(std::string_view boardId, std::string_view purpose);
    /// "upgrade_manta_glider".
    static std::string UpgradeConfigId(std::string_view hoverboardId, std::string_view upgradeId);

    /// Skips upgrade ids that are empty or contain "default". Nothing loads before `Load`.
    HoverboardLoader(std::string_view boardId, BoardPurpose purpose, std::span<const std::string> upgradeIds,
                     Delegate<> onSuccess = {}, Delegate<> onFailed = {});

    void Load();
    void Release();
    void SetCallbacks(Delegate<> success, Delegate<> failed);

    /// On the template; null until loaded.
    Ref<Tarnox::BoardController> BoardController() const { return _boardController; }
    const Tarnox::BoardUpgradeConfigs& BoardUpgradeConfigs() const { return _boardUpgradeConfigs; }
    /// Those whose names end with each id, in the order of the ids.
    Tarnox::BoardUpgradeConfigs GetLoadedUpgradeConfigs(std::span<const std::string> upgradeIds) const;
    /// A new board with all the loaded upgrades.
    Ref<Tarnox::BoardController> InstantiateAt(Transform* modelParent) const;
    std::string GetFirstFailed() const { return _loader.GetFirstFailed(); }

private:
    void HandleSuccess();

    AbstractAssetLoaderGroup _loader;
    Delegate<> _onSuccess;
    Delegate<> _onFailed;
    std::string _templateId;
    std::vector<std::string> _configIds;
    Ref<Tarnox::BoardController> _boardController;
    Tarnox::BoardUpgradeConfigs _boardUpgradeConfigs;
};

} // namespace VORN::Tarnox
