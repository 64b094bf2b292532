/*
 * Loads a board's template and its upgrade configs as one group, and hands them out once loaded.
 * The constructor turns the ids into asset ids and registers them, Load starts the requests, and
 * HandleSuccess stores the results before it tells the requester. The getters and InstantiateAt
 * depend on those results.
 */
#include "meta/crew/display/HoverboardLoader.h"

#include "core/Text.h"
#include "records/crew/CharacterOutfitIdentifier.h"

namespace VORN::Tarnox {

std::string HoverboardLoader::BoardTemplateId(std::string_view boardId, BoardPurpose purpose) {
    return BoardTemplateId(boardId, EnumName(purpose));
}

std::string HoverboardLoader::BoardTemplateId(std::string_view boardId, std::string_view purpose) {
    // Board "Neon" with purpose "Run" gives "board_neon_run". Lower case makes the spelling of the
    // caller's ids irrelevant.
    return ToLower(fmt::format("board_{}_{}", boardId, purpose));
}

std::string HoverboardLoader::UpgradeConfigId(std::string_view hoverboardId, std::string_view upgradeId) {
    return ToLower(fmt::format("upgrade_{}_{}", hoverboardId, upgradeId));
}

HoverboardLoader::HoverboardLoader(std::string_view boardId, BoardPurpose purpose,
                                   std::span<const std::string> upgradeIds, Delegate<> onSuccess, Delegate<> onFailed)
    : _onSuccess(std::move(onSuccess)), _onFailed(std::move(onFailed)), _templateId(BoardTemplateId(boardId, purpose)) {
    _loader.Register<SceneObject>(_templateId);
    for (const std::string& upgradeId : upgradeIds) {
        // Empty ids and default skins get no config request. The built ids are kept, as
        // HandleSuccess fetches the assets by them.
        if (!upgradeId.empty() && !Contains(upgradeId, DefaultSkinId))
            _loader.Register<BoardUpgradeConfig>(_configIds.emplace_back(UpgradeConfigId(boardId, upgradeId)));
    }
    _loader.OnRequestsSuccess.Add(this, &HoverboardLoader::HandleSuccess);
    // Both callbacks are called as copies, since they may destroy this loader.
    _loader.OnRequestsError.Add(this, [this] { Delegate<>{_onFailed}(); });
}

void HoverboardLoader::Load() {
    _loader.Load();
}

void HoverboardLoader::Release() {
    // Cleared first, so that a late result no longer reaches the requester.
    SetCallbacks({}, {});
    _loader.ReleaseAll();
}

void HoverboardLoader::SetCallbacks(Delegate<> success, Delegate<> failed) {
    _onSuccess = std::move(success);
    _onFailed = std::move(failed);
}

void HoverboardLoader::HandleSuccess() {
    _boardController = _loader.GetAsset<SceneObject>(_templateId)->GetComponent<Tarnox::BoardController>();
    // Keeps a repeated success from listing the configs twice.
    _boardUpgradeConfigs.clear();
    for (const std::string& id : _configIds)
        _boardUpgradeConfigs.push_back(_loader.GetAsset<BoardUpgradeConfig>(id));
    // Comes last: the callback reads the results stored above, and no member may be touched after
    // it.
    Delegate<>{_onSuccess}();
}

BoardUpgradeConfigs HoverboardLoader::GetLoadedUpgradeConfigs(std::span<const std::string> upgradeIds) const {
    Tarnox::BoardUpgradeConfigs matching;
    for (const std::string& id : upgradeIds) {
        for (const auto& config : _boardUpgradeConfigs) {
            // Compares endings without regard to case: id "Fire" matches a config named
            // "upgrade_neon_fire". Results follow the order of the ids given, and an id without a
            // match is left out.
            if (ToLower(config->Name()).ends_with(ToLower(id)))
                matching.push_back(config);
        }
    }
    return matching;
}

// Needs a finished load, and gives the new board all the loaded upgrades.
Ref<BoardController> HoverboardLoader::InstantiateAt(Transform* modelParent) const {
    const auto board = Instantiate(_boardController, modelParent);
    board->Initialize(_boardUpgradeConfigs);
    return board;
}

// These names become part of the template ids, so renaming one changes which asset is requested.
VORN_ENUM(BoardPurpose, Menu, Run, Thumbnail);

} // namespace VORN::Tarnox
