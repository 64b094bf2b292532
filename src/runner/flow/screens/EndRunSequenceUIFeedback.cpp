/*
 * Wraps the count-up as a queue step: Execute starts it, the sequence's done event ends the step,
 * and Dismiss unhooks that event before killing the sequence.
 */
#include "runner/flow/screens/EndRunSequenceUIFeedback.h"

#include "records/AppManagers.h"
#include "runner/session/CoreRunnerManager.h"

namespace VORN::Tarnox {

void EndRunSequenceUIFeedback::Execute() {
    _sequence->StartSequence();
    _sequence->OnSequenceDone.Add(this, &EndRunSequenceUIFeedback::HandleSequenceDone);
}

void EndRunSequenceUIFeedback::Dismiss() {
    _sequence->OnSequenceDone.RemoveAll(this);
    _sequence->KillSequence();
}

void EndRunSequenceUIFeedback::HandleSequenceDone() {
    // Makes a later show of the end screen go straight to the final numbers through SkipToEnd.
    AppManagers::CoreRunner().SetRunScoringShown(true);
    Terminate();
}

} // namespace VORN::Tarnox
