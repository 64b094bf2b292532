/*
 * Plays a hint's named animations on one UIAnimation: show leads on to idle, while hide just
 * reports back to the caller.
 */
#include "runner/flow/hints/RunHintVisualController.h"

#include "core/Reflect.h"
#include "ui/widgets/UIAnimation.h"

namespace VORN::Tarnox {

void RunHintVisualController::Show(Delegate<> callback) {
    _uiAnimation->Play(_showAnimationName, {this, [this, callback = std::move(callback)] {
                                                // The caller is told before idle starts. Hide needs
                                                // no such wrapper and passes its callback straight
                                                // on.
                                                callback();
                                                _uiAnimation->Play(_idleAnimationName);
                                            }});
}

void RunHintVisualController::Hide(Delegate<> callback) {
    _uiAnimation->Play(_hideAnimationName, std::move(callback));
}

VORN_REFLECT(RunHintVisualController, Component) {
    FIELDS(_uiAnimation, _showAnimationName, _idleAnimationName, _hideAnimationName);
}

} // namespace VORN::Tarnox
