#pragma once

#include "runner/flow/screens/EndRunSequence.h"

namespace VORN::Tarnox {

/// The count-up as a step of the end screen's queue.
class EndRunSequenceUIFeedback final : public UIEnqueueFeedback {
public:
    explicit EndRunSequenceUIFeedback(Ref<EndRunSequence> sequence) : _sequence(sequence) {}
    void Execute() override;
    void Dismiss() override;

private:
    void HandleSequenceDone();

    Ref<EndRunSequence> _sequence;
};

} // namespace VORN::Tarnox
