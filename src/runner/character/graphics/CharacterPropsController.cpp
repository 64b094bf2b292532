#include "runner/character/graphics/CharacterPropsController.h"

#include "runner/character/effects/CharacterEffectsController.h"

namespace VORN::Tarnox {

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

VORN_REFLECT(CharacterPropsController, CharacterBoardPropsController) {
    FIELDS(_effectsController, _jetpackAttachPoint, _attacheableJetpackTemplate, _pogostickAttachPoint,
           _attacheablePogostickTemplate);
    FIELDS(_magnetAttachPoint, _attacheableMagnetTemplate, _sprayCanAttachPoint, _sprayCanTemplate);
}

} // namespace VORN::Tarnox
