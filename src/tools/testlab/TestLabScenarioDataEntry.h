/*
 * One recorded number under its name, with the moment of recording.
 */
#pragma once

#include <cstdint>
#include <string>

namespace VORN::Tarnox {

struct TestLabScenarioDataEntry {
    std::string Name;
    int64_t Value = 0;
    int64_t Timestamp = 0; ///< Unix milliseconds.
};

} // namespace VORN::Tarnox
