#pragma once

#include "core/Exception.h"

#include <string_view>

namespace VORN {

/// The application's own error. It wraps another with a message, and reports where that one was made.
class TarnoxException : public Exception {
public:
    static constexpr std::string_view CustomMessageFormat = "{0}\n Inner exception:{1}";

    explicit TarnoxException(std::string message) : Exception(std::move(message)) {}
    explicit TarnoxException(const std::exception_ptr& inner) : TarnoxException(ExceptionMessage(inner), inner) {}
    TarnoxException(const std::string& message, const std::exception_ptr& inner);

    /// The wrapped error's stack when it has one, else the stack at construction.
    std::string StackTrace() const override;
    /// Type, message and cause, and last the stack.
    std::string ToString() const { return DescribeException(std::make_exception_ptr(*this)); }

private:
    std::string _customStackTrace;
};

} // namespace VORN
