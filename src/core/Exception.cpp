/*
 * Captures raw return addresses when an error is constructed and turns them into text only on
 * request. The free functions look inside an `exception_ptr` by rethrowing it and catching by
 * type, so the more derived handler has to come first; `DescribeException` calls itself for each
 * inner error.
 */
#include "core/Exception.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include <fmt/format.h>

namespace VORN {

Exception::Exception(std::string message, std::exception_ptr inner)
    : _message(std::move(message)), _inner(std::move(inner)) {
    _frameCount = backtrace(_frames.data(), static_cast<int>(_frames.size()));
}

std::string Exception::StackTrace() const {
    // Bare addresses: the programs are not position-independent, so `addr2line -Cfe PROGRAM` names them.
    std::string text;
    // Frame 0 lies in the constructor itself, so the listing starts with its caller.
    for (int i = 1; i < _frameCount; ++i)
        text += fmt::format("  at {}\n", _frames[i]);
    return text;
}

std::string ExceptionMessage(const std::exception_ptr& error) {
    if (!error)
        return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "Unknown error";
    }
}

std::string DescribeException(const std::exception_ptr& error) {
    if (!error)
        return {};
    try {
        std::rethrow_exception(error);
    } catch (const Exception& exception) {
        std::string text = fmt::format("{}: {}\n", Demangle(typeid(exception).name()), exception.what());
        // The cause, stack included, goes before this error's own stack, so the innermost frames
        // are printed first.
        if (exception.InnerException())
            text += "caused by " + DescribeException(exception.InnerException());
        return text + exception.StackTrace();
    } catch (const std::exception& exception) {
        return fmt::format("{}: {}\n", Demangle(typeid(exception).name()), exception.what());
    } catch (...) {
        return "Unknown error\n";
    }
}

std::string Demangle(const char* name) {
    // `__cxa_demangle` allocates with malloc, hence `free`; it gives null for a name it cannot
    // read, which is then returned unchanged.
    const std::unique_ptr<char, decltype(&std::free)> text(abi::__cxa_demangle(name, nullptr, nullptr, nullptr),
                                                           &std::free);
    return text ? text.get() : name;
}

} // namespace VORN
