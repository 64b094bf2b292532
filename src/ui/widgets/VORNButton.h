#pragma once

#include "engine/scene/EngineEvent.h"
#include "ui/widgets/Clickable.h"

namespace VORN::Tarnox {

/// The game's button. Its animator, if it has one, shows the press and the disabled state.
class VORNButton : public Clickable {
public:
    bool IsDisabled() const { return _isDisabled; }
    void SetIsDisabled(bool disabled);

    EngineEvent<> OnClick; ///< Not while it is disabled, nor while the interaction blocker is up.

protected:
    /// Override `OnAwake` instead.
    void OnCreate() override;
    virtual void OnAwake() {}
    void Clicked() override;
    void UpdateVisuals() override;

private:
    VORN_REFLECTED;
    static constexpr const char* AnimatorParameterInteractionChanged = "InteractionChanged";
    static constexpr const char* AnimatorParameterIsDisabled = "IsDisabled";

    bool _isDisabled = false;
    bool _parametersMapped = false;
};

/// A button with two looks, of which a condition picks one.
class ConditionalHighlightButton : public VORNButton {
public:
    void Refresh();

protected:
    virtual bool IsHighlightCondition() = 0;

private:
    VORN_REFLECTED;

    Ref<SceneObject> _defaultStateRoot;
    Ref<SceneObject> _highlightStateRoot;
};

/// Reports touches anywhere on the screen, or outside one rectangle, without catching them.
class DetectClickWidget : public Component {
public:
    void AddClickListener(const Delegate<>& listener) { _onClick.Add(listener); }
    void RemoveClickListener(const Delegate<>& listener) { _onClick.Remove(listener); }

private:
    VORN_REFLECTED;

    void Update() override;
    bool IsOutsideArea(Vec2 screenPoint) const;

    bool _useNegativeAreaCheck = false;
    bool _activateOnTouchDown = false;
    Ref<RectTransform> _noClickArea;
    EngineEvent<> _onClick;
    bool _isClicking = false;
};

} // namespace VORN::Tarnox
