#pragma once

#include "meta/shared/badges/NotificationHighlightButton.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

class AbstractNavigation;

/// A round button of the home screen's bottom row: a click runs its navigation, usually by its badge.
class BottomButtonMainMenuWidget final : public NotificationHighlightButton {
private:
    VORN_REFLECTED;

    void Start() override;

    Ref<AbstractNavigation> _navigation;
};

} // namespace VORN::Tarnox
