/*
 * Asks the derived class for its condition and activates one of two roots to match; call `Refresh`
 * whenever the condition may have changed.
 */
#include "ui/widgets/ConditionalHighlightButton.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"
#include "ui/InteractionBlocker.h"

namespace VORN::Tarnox {

void ConditionalHighlightButton::Refresh() {
    const bool highlighted = IsHighlightCondition();
    _defaultStateRoot->SetActive(!highlighted);
    _highlightStateRoot->SetActive(highlighted);
}
VORN_REFLECT(ConditionalHighlightButton, VORNButton) {
    FIELDS(_defaultStateRoot, _highlightStateRoot);
    METHOD(Refresh);
}

} // namespace VORN::Tarnox
