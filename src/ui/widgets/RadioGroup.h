#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/EngineEvent.h"
#include "ui/widgets/Clickable.h"
#include "ui/widgets/ToggleButton.h"

namespace VORN::Tarnox {

class RadioGroup;

/// Keeps one of the active toggle buttons below it switched on.
class RadioGroup : public Component {
public:
    /// Once. A silent start raises no events.
    void Initialize(bool silentInitialize, int activeStartIndex);
    /// Collects and binds the buttons; once, unless forced.
    void InitializeToggles(bool force = false);
    /// In hierarchy order.
    const std::vector<Ref<ToggleButton>>& ToggleButtons() const { return _toggleButtons; }

    /// Carries the chosen button's index.
    using RadioEvent = EngineEvent<int>;

    RadioEvent OnIndexChosen;
    bool IsInitialized = false;
    bool IsTogglesInitialized = false;

private:
    VORN_REFLECTED;

    void Start() override;
    void Choose(size_t index);

    bool _initializeOnAwake = false;
    bool _silentInitialize = false;
    int _activeStartIndex = 0;
    std::vector<Ref<ToggleButton>> _toggleButtons;
};

} // namespace VORN::Tarnox
