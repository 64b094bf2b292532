#pragma once

#include <array>
#include <exception>
#include <string>

namespace VORN {

/// Base of the errors that the game throws: a message, the error that caused it, and where it was made.
/// Derive with `struct MyException : Exception { using Exception::Exception; };`.
class Exception : public std::exception {
public:
    explicit Exception(std::string message = {}, std::exception_ptr inner = nullptr);

    const char* what() const noexcept override { return _message.c_str(); }
    const std::string& Message() const { return _message; }
    /// Null when this error has no cause.
    const std::exception_ptr& InnerException() const { return _inner; }
    /// The call stack at construction, one frame to a line.
    virtual std::string StackTrace() const;

private:
    std::string _message;
    std::exception_ptr _inner;
    std::array<void*, 16> _frames{};
    int _frameCount = 0;
};

struct ArgumentException : Exception {
    using Exception::Exception;
};
struct InvalidOperationException : Exception {
    using Exception::Exception;
};
struct FormatException : Exception {
    using Exception::Exception;
};
struct KeyNotFoundException : Exception {
    using Exception::Exception;
};
struct IOException : Exception {
    using Exception::Exception;
};
/// An empty `Ref` or `Shared` was dereferenced.
struct NullReferenceException : Exception {
    using Exception::Exception;
};
/// The normal end of a cancelled task; never logged as an unobserved failure.
struct OperationCanceledException : Exception {
    explicit OperationCanceledException(std::string message = "The operation was canceled.")
        : Exception(std::move(message)) {}
};

/// The message of any error; empty for null.
std::string ExceptionMessage(const std::exception_ptr& error);
/// Type and message of an error and of its causes, followed by its stack.
std::string DescribeException(const std::exception_ptr& error);

/// Whether `error` holds an `E` or something derived from it.
template <class E>
bool IsException(const std::exception_ptr& error) {
    if (!error)
        return false;
    try {
        std::rethrow_exception(error);
    } catch (const E&) {
        return true;
    } catch (...) {
        return false;
    }
}

/// A compiler-mangled type name as it is written in source.
std::string Demangle(const char* name);

} // namespace VORN
