#pragma once

#include "meta/crew/display/HoverboardLoader.h"

namespace VORN {
class Renderer;
} // namespace VORN

namespace VORN::Tarnox {

class CharacterEffectsController;

/// Puts what the character carries onto its model. Each prop is made once and then switched on and off.
class CharacterPropsController final : public Component {
public:
    void ShowJetpack(bool show);
    void ShowPogostick(bool show);
    void ShowMagnet(bool show);
    /// The template and the place count only when there is no can yet; null means the default.
    void ShowSprayCan(bool show, SceneObject* canTemplate = nullptr, const ModelAttachPointType* attachPoint = nullptr);
    /// Removes the spray can, for an outfit that may bring its own.
    void CleanupCustomProps();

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

    void OnAnimationEventTriggered(Ref<CharacterAnimationEventType> eventType);

    Ref<ModelAttachPoints> CharacterAttachPoints;

private:
    VORN_REFLECTED;

    void OnDestroy() override { CleanLoadRequest(); }
    Ref<SceneObject> InstantiateProp(SceneObject* propTemplate, const ModelAttachPointType* attachPointType) const;
    void Show(bool show, Ref<SceneObject>& prop, SceneObject* propTemplate,
              const ModelAttachPointType* attachPoint) const;
    Ref<SceneObject> SpawnLoadedHoverboard(const HoverboardLoader& loader, BoardUpgradeConfigs configs);
    void SpawnRegularHoverboard(BoardUpgradeConfigs configs);
    void RefreshSneakers() const;

    Ref<CharacterEffectsController> _effectsController;
    Ref<ModelAttachPointType> _jetpackAttachPoint;
    Ref<SceneObject> _attacheableJetpackTemplate;
    Ref<ModelAttachPointType> _pogostickAttachPoint;
    Ref<SceneObject> _attacheablePogostickTemplate;
    Ref<ModelAttachPointType> _magnetAttachPoint;
    Ref<SceneObject> _attacheableMagnetTemplate;
    Ref<ModelAttachPointType> _sprayCanAttachPoint;
    Ref<SceneObject> _sprayCanTemplate;
    Ref<ModelAttachPointType> _hoverboardAttachPoint;
    Ref<SceneObject> _sneakersModel; ///< Part of the model.

    Ref<SceneObject> _hoverboard;
    Ref<SceneObject> _randomHoverboard;
    Ref<SceneObject> _jetpack;
    Ref<SceneObject> _pogostick;
    Ref<SceneObject> _magnet;
    Ref<SceneObject> _sprayCan;
    Ref<Tarnox::BoardController> _boardController;
    std::vector<const void*> _sneakerOwners;
    Ref<ICharacterAnimationEventListener> _sprayCanListener;
    Shared<HoverboardLoader> _boardLoader;
};

} // namespace VORN::Tarnox
