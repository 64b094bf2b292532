/*
 * Makes each prop through one Show helper the first time it is wanted, then only toggles it. The
 * jetpack and pogostick also hand their attach points to the effects controller. The spray can may
 * carry an animation event listener, which joins a list when the can is made and is dropped at the
 * first event after the can is gone.
 */
#include "runner/character/graphics/CharacterPropsController.h"

#include "runner/character/effects/CharacterEffectsController.h"

namespace VORN::Tarnox {

// Hiding a prop that was never made creates nothing.
void CharacterPropsController::Show(bool show, Ref<SceneObject>& prop, SceneObject* propTemplate,
                                    const ModelAttachPointType* attachPoint) const {
    if (show && !prop)
        prop = InstantiateProp(propTemplate, attachPoint);
    if (prop)
        prop->SetActive(show);
}

void CharacterPropsController::ShowJetpack(bool show) {
    Show(show, _jetpack, _attacheableJetpackTemplate, _jetpackAttachPoint);
    // The effects hear of hiding as well as showing, but only once there is a jetpack.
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
    // Worked out before Show fills _sprayCan. Registering on later shows too would list the same
    // listener twice, and it would hear each event twice.
    const bool made = show && !_sprayCan;
    Show(show, _sprayCan, canTemplate ? canTemplate : _sprayCanTemplate.Get(),
         attachPoint ? attachPoint : _sprayCanAttachPoint.Get());
    if (!made)
        return;
    if (const auto listener = _sprayCan->GetComponent<ICharacterAnimationEventListener>())
        _eventListeners.push_back(listener);
}

void CharacterPropsController::CleanupCustomProps() {
    // Clearing the reference makes the next show build a new can, for which the template and place
    // count again.
    Destroy(std::exchange(_sprayCan, nullptr));
}

void CharacterPropsController::OnAnimationEventTriggered(Ref<CharacterAnimationEventType> eventType) {
    // A prop's listener goes with the prop, once its model has been replaced.
    std::erase_if(_eventListeners, [](const Ref<ICharacterAnimationEventListener>& listener) { return !listener; });
    for (const Ref<ICharacterAnimationEventListener>& listener : _eventListeners)
        listener->OnEventTriggered(eventType);
}

VORN_REFLECT(CharacterPropsController, CharacterBoardPropsController) {
    FIELDS(_effectsController, _jetpackAttachPoint, _attacheableJetpackTemplate, _pogostickAttachPoint,
           _attacheablePogostickTemplate);
    FIELDS(_magnetAttachPoint, _attacheableMagnetTemplate, _sprayCanAttachPoint, _sprayCanTemplate);
}

} // namespace VORN::Tarnox
