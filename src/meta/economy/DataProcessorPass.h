#pragma once

#include "meta/economy/DataProcessor.h"
#include "meta/scheduler/GameDataPass.h"

namespace VORN::Tarnox {

/// The data processor's later pass, as the scheduler runs it when a slot begins or ends.
class DataProcessorPass final : public GameDataPass {
public:
    bool InProgress() const override { return DataProcessor::ProcessInProgress; }
    void Run() override { DataProcessor::ProcessData(); }
};

} // namespace VORN::Tarnox
