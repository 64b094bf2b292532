#pragma once

#include "core/EngineLog.h"

#include <string>
#include <vector>

namespace VORN {

/// Collects the lines that reach the engine log while it lives. For tests that log on one thread.
class LogCapture {
public:
    std::vector<std::string> Lines;

private:
    EngineLog::Hook _hook{[this](LogType, std::string_view line) { Lines.emplace_back(line); }};
};

} // namespace VORN
