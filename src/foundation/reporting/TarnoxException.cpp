/*
 * Builds the combined message of a wrapping error and keeps the inner error's stack as text, so
 * StackTrace can report the origin.
 */
#include "foundation/reporting/TarnoxException.h"

#include "core/Format.h"

namespace VORN {
namespace {

// Rethrowing is how the pointer's type is found; a null pointer or a foreign exception gives an
// empty string.
std::string StackTraceOf(const std::exception_ptr& error) {
    try {
        if (error) {
            std::rethrow_exception(error);
        }
    } catch (const Exception& exception) {
        return exception.StackTrace();
    } catch (...) {
        // Only our own errors carry a stack.
    }
    return {};
}

} // namespace

TarnoxException::TarnoxException(const std::string& message, const std::exception_ptr& inner)
    : Exception(Format(CustomMessageFormat, message, ExceptionMessage(inner)), inner),
      _customStackTrace(StackTraceOf(inner)) {}

std::string TarnoxException::StackTrace() const {
    return _customStackTrace.empty() ? Exception::StackTrace() : _customStackTrace;
}

} // namespace VORN
