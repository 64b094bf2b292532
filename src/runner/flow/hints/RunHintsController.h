#pragma once

#include "core/OrderedMap.h"
#include "runner/flow/hints/HintVisuals.h"
#include "runner/flow/hints/RunHintInstance.h"
#include "runner/flow/hints/RunHintVisualController.h"

namespace VORN::Tarnox {

class FadingText;

/// Shows the run's hints on the HUD, one at a time: always the first that is available.
class RunHintsController final : public Component {
    VORN_REFLECTED;

    void Start() override;
    void Update() override;
    void OnDisable() override;

    void AddInstance(const Shared<RunHintListener>& listener);
    void DisplayFirstAvailable();
    void HandleShowHint(RunHintInstance* instance);
    void HandleHideHint(RunHintInstance* instance);
    void HandleHintAvailabilityChanged(RunHintInstance* instance, bool available);
    /// Made on first use; null when the visuals have no template.
    Ref<RunHintVisualController> GetVisual(const HintVisuals& visuals);

    std::vector<HintVisuals> _hintVisuals;
    Ref<Transform> _root;
    Ref<FadingText> _hintText;
    float _textFadeInDuration = 0.2f;
    float _textFadeOutDuration = 0.2f;

    OrderedMap<std::string, Ref<RunHintVisualController>> _visualTemplateInstances; ///< By visual id.
    Ref<RunHintVisualController> _currentHintVisual;
    Ref<RunHintInstance> _displayedHint; ///< Showing, or waiting to.
    std::vector<Shared<RunHintInstance>> _runHintInstances;
};

} // namespace VORN::Tarnox
