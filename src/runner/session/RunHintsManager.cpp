/*
 * Builds a listener for each hint whose condition is known and holds it until the next Initialize
 * or cleanup. Listeners are stopped before they are dropped, which unhooks them from the run's
 * events.
 */
#include "runner/session/RunHintsManager.h"

#include "runner/session/HoverboardHintListener.h"

namespace VORN::Tarnox {

void RunHintsManager::Initialize(std::span<const RunHint> hints) {
    CleanupHints();
    for (const RunHint& hint : hints) {
        Shared<RunHintListener> listener = GetListener(hint);
        if (!listener)
            continue;
        // The hint and its hidden state are set first, as the handlers rely on both.
        listener->Initialize(hint);
        listener->StartListening();
        HintListeners.push_back(std::move(listener));
    }
}

void RunHintsManager::CleanupHints() {
    for (const Shared<RunHintListener>& listener : HintListeners)
        listener->StopListening();
    HintListeners.clear();
}

Shared<RunHintListener> RunHintsManager::GetListener(const RunHint& hint) {
    if (hint.Condition == RunHintCondition::NotOnHoverboard)
        return New<HoverboardHintListener>();
    return nullptr;
}

} // namespace VORN::Tarnox
