/*
 * Switches a model's root on and off from two event channels, listening only between OnEnable and
 * OnDisable and starting hidden at each enable, whatever showed before.
 */
#include "runner/flow/hud/PowerupModelView.h"

namespace VORN::Tarnox {

void PowerupModelView::OnEnable() {
    SetVisibilityStatus(false);
    _enableChannel->AddListener(this, [this] { SetVisibilityStatus(true); });
    _disableChannel->AddListener(this, [this] { SetVisibilityStatus(false); });
}

void PowerupModelView::OnDisable() {
    _enableChannel->RemoveListeners(this);
    _disableChannel->RemoveListeners(this);
}

VORN_REFLECT(PowerupModelView, Component) {
    FIELDS(_enableChannel, _disableChannel, _powerupModelRoot);
    METHOD(SetVisibilityStatus);
}

} // namespace VORN::Tarnox
