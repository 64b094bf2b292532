/*
 * Turns a set of toggle buttons into a single choice. Initialization collects the buttons from the
 * hierarchy, listens to their OnToggle and then switches the start button on. After that, a button
 * that goes on makes Choose switch the others off and raise OnIndexChosen. The off events this
 * causes reach the same listeners, which ignore them.
 */
#include "ui/widgets/RadioGroup.h"

#include "engine/animation/Animator.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "ui/navigation/TabController.h"
#include "ui/navigation/TabbedPanel.h"
#include "ui/text/RichTextLocalized.h"

namespace VORN::Tarnox {
namespace {

const Log& UILog() {
    return AppLegacyLoggers::Instance().UI;
}
} // namespace

void RadioGroup::Start() {
    // With a TabController on the same object the group does not start itself, so Initialize has
    // to be called from elsewhere.
    if (_initializeOnAwake && !GetComponent<TabController>())
        Initialize(_silentInitialize, _activeStartIndex);
}

void RadioGroup::InitializeToggles(bool force) {
    if (std::exchange(IsTogglesInitialized, true) && !force)
        return;
    // A forced pass may find a different set of buttons, so the old ones are released first;
    // otherwise a button could call Choose twice, or with an outdated index.
    for (const Ref<ToggleButton>& button : _toggleButtons) {
        if (button)
            button->OnToggle.RemoveAll(this);
    }
    _toggleButtons = GetComponentsInChildren<ToggleButton>();
    if (_toggleButtons.size() < 2) {
        return UILog().Error("RadioGroup component should reference at least two ToggleButtons to be meaningful. This "
                             "must be resolved.");
    }
    for (size_t index = 0; index < _toggleButtons.size(); ++index) {
        _toggleButtons[index]->Initialize(this);
        _toggleButtons[index]->OnToggle.Add(this, [this, index](bool on) {
            if (on)
                Choose(index);
        });
    }
}

void RadioGroup::Choose(size_t index) {
    for (size_t other = 0; other < _toggleButtons.size(); ++other) {
        if (other != index)
            _toggleButtons[other]->SetToggleState(false);
    }
    OnIndexChosen.Raise(static_cast<int>(index));
}

void RadioGroup::Initialize(bool silentInitialize, int activeStartIndex) {
    if (IsInitialized)
        return;
    InitializeToggles();
    _silentInitialize = silentInitialize;
    _activeStartIndex = activeStartIndex;
    // Three buttons accept 0 to 2. An empty list rejects every index, which is why the list is
    // checked again below.
    if (activeStartIndex < 0 || activeStartIndex >= std::ssize(_toggleButtons)) {
        UILog().Error("RadioGroup has Active Start Index set to a value that does not match it's amount of buttons. "
                      "Make sure the value is non-negative and no larger than the amount of buttons - 1. Enabling "
                      "first as fallback.");
        activeStartIndex = 0;
    }
    if (!_toggleButtons.empty()) {
        ToggleButton& first = *_toggleButtons[activeStartIndex];
        // The silent path raises no OnToggle, so Choose does not run and the other buttons keep
        // their state.
        silentInitialize ? first.SilentToggle(true) : first.SetToggleState(true);
    }
    IsInitialized = true;
}
VORN_REFLECT(RadioGroup, Component) {
    FIELDS(OnIndexChosen, _initializeOnAwake, _silentInitialize, _activeStartIndex);
}

} // namespace VORN::Tarnox
