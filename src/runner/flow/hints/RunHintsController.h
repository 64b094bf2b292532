#pragma once

#include "core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "runner/session/RunHintsManager.h"

namespace VORN::Tarnox {

class FadingText;
class UIAnimation;

/// The animated picture of a hint.
class RunHintVisualController final : public Component {
public:
    /// Goes on to idle once it has appeared.
    void Show(Delegate<> callback = {});
    void Hide(Delegate<> callback);

private:
    VORN_REFLECTED;

    Ref<UIAnimation> _uiAnimation;
    std::string _showAnimationName;
    std::string _idleAnimationName;
    std::string _hideAnimationName;
};

/// How the hints of one visual id look, and their rhythm.
struct HintVisuals {
    std::string VisualId;
    Ref<RunHintVisualController> Template; ///< Without one only the text shows.
    float Duration = 0;                    ///< Seconds that the hint shows.
    float DisplayDelay = 0;                ///< Seconds of waiting before each showing.
};

/// The HUD's clock of one hint: it waits, shows and hides.
class RunHintInstance : public Trackable {
public:
    RunHintInstance(Shared<RunHintListener> listener, HintVisuals visuals)
        : HintListener(std::move(listener)), Visuals(std::move(visuals)) {}

    void Initialize();
    void Cleanup() { HintListener->OnHintStateChanged.RemoveAll(this); }
    void Update(float deltaTime);
    void SetAsHidden() { Enter(State::Hidden); }
    void SetReadyToShow() { Enter(State::ReadyToShow); }
    void SetShowing() { Enter(State::Showing); }

    const Shared<RunHintListener> HintListener;
    const HintVisuals Visuals;
    bool IsAvailable = false;
    Event<RunHintInstance*> OnShowHint;
    Event<RunHintInstance*> OnHideHint;
    Event<RunHintInstance*, bool> OnHintAvailabilityChanged;

private:
    enum class State { None, ReadyToShow, Showing, Hidden };

    void Enter(State state);
    bool ShouldHide() const { return _currentState == State::Showing && _timer >= Visuals.Duration; }
    bool ShouldShow() const { return _currentState == State::ReadyToShow && _timer >= Visuals.DisplayDelay; }

    State _currentState = State::None;
    float _timer = 0; ///< Seconds in the current state.
};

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
