/*
 * Ties a set of looks to states and shows the one that matches the state reported by the derived
 * class. `OnCreate` connects the controls of the looks; `RefreshButton` then asks for the state,
 * stores it and lets `UpdateButton` switch the looks.
 */
#pragma once

#include "ui/widgets/MultiButtonState.h"
#include "ui/widgets/ToggleButton.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

/// A button that shows one of several looks by a state, and hears the clicks of each.
template <class T>
class MultiStateButton : public Component {
public:
    static void Describe(TypeBuilder<MultiStateButton>& type) {
        type.template Base<Component>();
        METHOD(RefreshButton);
    }

    void RefreshButton() {
        ButtonType = GetButtonType();
        UpdateButton(ButtonType);
    }

    /// A state without a look hides them all.
    virtual void UpdateButton(const T& state) {
        const std::span looks = GetButtonStates();
        // Hiding comes first, so a root shared by several states ends up visible when one of them
        // is shown. Each look needs its root set.
        for (const MultiButtonState<T>& look : looks)
            look.RootVisuals->SetActive(false);
        if (const auto shown = std::ranges::find(looks, state, &MultiButtonState<T>::StateType); shown != looks.end()) {
            shown->RootVisuals->SetActive(true);
            shown->OnShow();
        }
    }

    // Replaces the earlier callback on each look with this state, whereas `UpdateButton` shows
    // only the first match.
    void HookOnShowCallback(const T& state, const Delegate<>& callback) {
        for (MultiButtonState<T>& look : GetButtonStates()) {
            if (look.StateType == state)
                look.OnShow = callback;
        }
    }

    // Compares with the state of the last `RefreshButton`; a direct `UpdateButton` does not change
    // it.
    bool IsCurrentType(const T& state) const { return ButtonType == state; }

    T ButtonType{};

protected:
    // `HookOnShowCallback` writes through this span, so it must refer to lasting storage and not
    // to a copy.
    virtual std::span<MultiButtonState<T>> GetButtonStates() = 0;
    virtual T GetButtonType() = 0;
    virtual void OnButtonClicked(const T& /*state*/) {}
    virtual void OnToggleClicked(const T& /*state*/, bool /*isOn*/) {}

    /// An override must call this one.
    void OnCreate() override {
        for (const MultiButtonState<T>& look : GetButtonStates()) {
            // The state is copied into the handler, which goes on reporting the one that the look
            // had at creation.
            if (look.Button)
                look.Button->OnClick.Add(this, [this, state = look.StateType] { OnButtonClicked(state); });
            if (look.Toggle)
                look.Toggle->OnToggle.Add(this,
                                          [this, state = look.StateType](bool on) { OnToggleClicked(state, on); });
        }
    }
};

} // namespace VORN::Tarnox
