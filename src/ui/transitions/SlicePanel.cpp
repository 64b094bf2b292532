/*
 * Registers the panel's one field, the animation name, with reflection.
 */
#include "ui/transitions/SlicePanel.h"

#include "engine/ui/Canvas.h"

namespace VORN::Tarnox {

VORN_REFLECT(SlicePanel, Component) {
    FIELD(PanelAnimationAssociation);
}

} // namespace VORN::Tarnox
