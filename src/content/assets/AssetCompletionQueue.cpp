/*
 * Runs the waiting request actions in three steps, delayed completions, regular ones, then
 * unloads, each from the last registered to the first.
 */
#include "content/assets/AssetCompletionQueue.h"

namespace VORN::Tarnox {

void AssetCompletionQueue::Process() {
    const std::array steps{&_delayedCompletion, &_regularCompletion, &_regularUnload};
    // All lists are swapped before any action runs, so an unload registered by a completion waits
    // for the next pass.
    for (Step* step : steps)
        step->Working.swap(step->Pending);
    for (Step* step : steps) {
        for (size_t index = step->Working.size(); index-- > 0;)
            (step->Working[index]->*step->Action)();
        step->Working.clear();
    }
}

} // namespace VORN::Tarnox
