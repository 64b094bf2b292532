/*
 * Builds one instance for each of the run's hint listeners and shows them on the HUD in turn. Only
 * the displayed instance is updated; its events come back here to show or hide the picture and the
 * text. Each hide picks the next hint by searching the list from the start, so the order of the
 * listeners is the order of preference.
 */
#include "runner/flow/hints/RunHintsController.h"

#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "records/AppManagers.h"
#include "runner/session/CoreRunnerManager.h"
#include "runner/session/RunHintsManager.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/text/FadingText.h"

namespace VORN::Tarnox {

void RunHintsController::Start() {
    for (const Shared<RunHintListener>& listener : AppManagers::CoreRunner().RunHints->HintListeners)
        AddInstance(listener);
    if (_runHintInstances.empty()) {
        // With no hints there is nothing to fade in later, so the whole text object is switched
        // off.
        _hintText->Owner().SetActive(false);
        return;
    }
    _hintText->HideText();
    DisplayFirstAvailable();
}

void RunHintsController::Update() {
    // Other instances are not timed, so a hint's delay counts from when it is chosen, not from
    // when it became available.
    if (_displayedHint)
        _displayedHint->Update(Time::DeltaTime());
}

void RunHintsController::OnDisable() {
    for (const Shared<RunHintInstance>& instance : _runHintInstances)
        instance->Cleanup();
}

void RunHintsController::AddInstance(const Shared<RunHintListener>& listener) {
    // Hints come from game data, which may be newer than this HUD.
    const auto visuals = std::ranges::find(_hintVisuals, listener->Hint().VisualId, &HintVisuals::VisualId);
    if (visuals == _hintVisuals.end()) {
        EngineLog::Warning("Dropped a run hint with the unknown visual id '" + listener->Hint().VisualId + "'");
        return;
    }
    const auto instance = New<RunHintInstance>(listener, *visuals);
    // Reads the current state before the handlers below are added; Start then makes the first
    // choice once the whole list is built.
    instance->Initialize();
    instance->OnShowHint.Add(this, &RunHintsController::HandleShowHint);
    instance->OnHideHint.Add(this, &RunHintsController::HandleHideHint);
    instance->OnHintAvailabilityChanged.Add(this, &RunHintsController::HandleHintAvailabilityChanged);
    _runHintInstances.push_back(instance);
}

void RunHintsController::DisplayFirstAvailable() {
    const auto first = std::ranges::find(_runHintInstances, true, &RunHintInstance::IsAvailable);
    _displayedHint = first == _runHintInstances.end() ? nullptr : first->get();
    if (_displayedHint)
        _displayedHint->SetReadyToShow();
}

void RunHintsController::HandleHintAvailabilityChanged(RunHintInstance* instance, bool available) {
    if (!available) {
        // Harmless for a hint that is not on display, which HandleHideHint ignores.
        HandleHideHint(instance);
    } else if (!_displayedHint) {
        // Only an empty display is filled at once. A hint that turns up while another is waiting
        // or showing stays in the list until the next choice, even if it comes earlier.
        _displayedHint = instance;
        instance->SetReadyToShow();
    }
}

void RunHintsController::HandleShowHint(RunHintInstance* instance) {
    if (const Ref<RunHintVisualController> visual = GetVisual(instance->Visuals)) {
        visual->Owner().SetActive(true);
        visual->Show();
        _currentHintVisual = visual;
    }
    if (const std::string& key = instance->HintListener->Hint().TextKey; key.empty())
        _hintText->HideText();
    else
        _hintText->FadeInText(AppManagers::Localization().GetString(key), _textFadeInDuration);
}

void RunHintsController::HandleHideHint(RunHintInstance* instance) {
    if (instance != _displayedHint.Get())
        return;
    // Repeats what the clock has done after a full showing, but is needed when the hint is cut
    // short by becoming unavailable.
    instance->SetAsHidden();
    // Forgotten at once, as the next hint's picture may appear before this one has gone.
    if (const Ref<RunHintVisualController> visual = std::exchange(_currentHintVisual, nullptr))
        visual->Hide({this, [visual] { visual->Owner().SetActive(false); }});
    _hintText->FadeOutText(_textFadeOutDuration);
    // May choose the same hint again, as hiding leaves its availability alone. A lone hint with a
    // delay of 3 and a duration of 5 comes round about every 8 seconds.
    DisplayFirstAvailable();
}

Ref<RunHintVisualController> RunHintsController::GetVisual(const HintVisuals& visuals) {
    // Hints that share a visual id share one picture. Without a template the entry stays null.
    Ref<RunHintVisualController>& visual = _visualTemplateInstances[visuals.VisualId];
    if (!visual && visuals.Template)
        visual = Instantiate(visuals.Template, _root.Get());
    return visual;
}

VORN_REFLECT(RunHintsController, Component) {
    FIELDS(_hintVisuals, _root, _hintText, _textFadeInDuration, _textFadeOutDuration);
}

} // namespace VORN::Tarnox
