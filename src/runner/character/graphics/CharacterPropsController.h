#pragma once

#include "meta/crew/display/CharacterBoardProps.h"

namespace VORN::Tarnox {

class CharacterEffectsController;

/// Puts what the runner carries onto its model: to the board and sneakers it adds the jetpack, the pogostick, the
/// magnet and the spray can. Each prop is made once and then switched on and off.
class CharacterPropsController final : public CharacterBoardPropsController {
public:
    void ShowJetpack(bool show);
    void ShowPogostick(bool show);
    void ShowMagnet(bool show);
    /// The template and the place count only when there is no can yet; null means the default.
    void ShowSprayCan(bool show, SceneObject* canTemplate = nullptr, const ModelAttachPointType* attachPoint = nullptr);
    /// Removes the spray can, for an outfit that may bring its own.
    void CleanupCustomProps();

    void OnAnimationEventTriggered(Ref<CharacterAnimationEventType> eventType);

private:
    VORN_REFLECTED;

    void Show(bool show, Ref<SceneObject>& prop, SceneObject* propTemplate,
              const ModelAttachPointType* attachPoint) const;

    Ref<CharacterEffectsController> _effectsController;
    Ref<ModelAttachPointType> _jetpackAttachPoint;
    Ref<SceneObject> _attacheableJetpackTemplate;
    Ref<ModelAttachPointType> _pogostickAttachPoint;
    Ref<SceneObject> _attacheablePogostickTemplate;
    Ref<ModelAttachPointType> _magnetAttachPoint;
    Ref<SceneObject> _attacheableMagnetTemplate;
    Ref<ModelAttachPointType> _sprayCanAttachPoint;
    Ref<SceneObject> _sprayCanTemplate;

    Ref<SceneObject> _jetpack;
    Ref<SceneObject> _pogostick;
    Ref<SceneObject> _magnet;
    Ref<SceneObject> _sprayCan;
    std::vector<Ref<ICharacterAnimationEventListener>> _eventListeners; ///< Of the props made so far that have one.
};

} // namespace VORN::Tarnox
