/*
 * Implements a channel that drops whatever it is given, so that a log can always hold a channel
 * and write without a null test.
 */
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "foundation/logging/ILogChannel.h"

namespace VORN {

class LogChannelNull final : public ILogChannel {
public:
    std::string Name() const override { return "null"; }
    LogLevel Level() const override { return LogLevel::None; }
    // Ignored, so Level() stays None.
    void SetLevel(LogLevel) override {}
    void Info(std::string_view) override {}
    void Warning(std::string_view) override {}
    void Error(std::string_view) override {}
    void Exception(const std::exception_ptr&) override {}
};

} // namespace VORN
