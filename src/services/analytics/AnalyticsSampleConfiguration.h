#pragma once

namespace VORN::Tarnox {

/// This install's place in the analytics sample, as it is stored.
struct AnalyticsSampleConfiguration {
    bool DidSampleRun = false;
    int SampleValue = 0; ///< 0 to 98.
    bool IsIAPConverted = false;
};

} // namespace VORN::Tarnox
