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

} // namespace VORN::Tarnox
