#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace VORN {

/// A mask of severities. No operation writes at Debug.
enum class LogLevel { None = 0, Error = 1, Warning = 2, Info = 4, Debug = 8, All = -1 };

/// A named outlet for messages, which drops those whose severity is not in its mask. Any thread may write.
class ILogChannel {
public:
    virtual ~ILogChannel() = default;

    virtual std::string Name() const = 0;
    virtual LogLevel Level() const = 0;
    virtual void SetLevel(LogLevel level) = 0;
    virtual void Info(std::string_view message) = 0;
    virtual void Warning(std::string_view message) = 0;
    virtual void Error(std::string_view message) = 0;
    /// Counts as an error.
    virtual void Exception(const std::exception_ptr& error) = 0;
};

} // namespace VORN
