#pragma once

#include "meta/crew/display/HoverboardLoader.h"

namespace VORN {
class Renderer;
} // namespace VORN

namespace VORN::Tarnox {

/// Puts the board and the sneakers onto a character's model, in menus and runs alike; the run's props controller adds
/// the rest of what the runner carries. Each prop is made once and then switched on and off.
class CharacterBoardPropsController : public Component {
public:
    /// The sneakers show while they have any owner. Any address will do as one; twice added is twice removed.
    void AddSneakerOwner(const void* owner);
    void RemoveSneakerOwner(const void* owner);

    // Boards. A new load releases the one before.
    void LoadHoverboard(std::string_view boardId, BoardPurpose purpose, std::span<const std::string> upgrades,
                        Delegate<> success, Delegate<> failed = {});
    void LoadAndSpawnHoverboard(std::string_view boardId, BoardPurpose purpose, std::span<const std::string> upgrades,
                                Delegate<> success = {});
    void CleanLoadRequest();
    /// Spawns the loaded board anew, unless it has just these upgrades already.
    void SpawnBoardWithUpgrades(std::span<const std::string> upgrades);
    void SpawnRandomHoverboard(const HoverboardLoader& loader);
    void ShowHoverboard(bool randomBoard);
    /// The random board is gone for good.
    void HideHoverboard();
    Ref<SceneObject> CurrentHoverboard() const { return _randomHoverboard ? _randomHoverboard : _hoverboard; }
    std::vector<Ref<Renderer>> GetCurrentHoverboardRenderers() const;
    /// Of the board spawned last.
    Ref<Tarnox::BoardController> BoardController() const { return _boardController; }

    Ref<ModelAttachPoints> CharacterAttachPoints;

protected:
    Ref<SceneObject> InstantiateProp(SceneObject* propTemplate, const ModelAttachPointType* attachPointType) const;

private:
    VORN_REFLECTED;

    void OnDestroy() override { CleanLoadRequest(); }
    Ref<SceneObject> SpawnLoadedHoverboard(const HoverboardLoader& loader, BoardUpgradeConfigs configs);
    void SpawnRegularHoverboard(BoardUpgradeConfigs configs);
    void RefreshSneakers() const;

    Ref<ModelAttachPointType> _hoverboardAttachPoint;
    Ref<SceneObject> _sneakersModel; ///< Part of the model.

    Ref<SceneObject> _hoverboard;
    Ref<SceneObject> _randomHoverboard;
    Ref<Tarnox::BoardController> _boardController;
    std::vector<const void*> _sneakerOwners;
    Shared<HoverboardLoader> _boardLoader;
};

} // namespace VORN::Tarnox
