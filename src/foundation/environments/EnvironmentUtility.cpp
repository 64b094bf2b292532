/*
 * Answers questions about the running process from its command line, its environment variables and
 * the platform layer. Nothing is cached, so each call sees the current state.
 */
#include "foundation/environments/EnvironmentUtility.h"

#include "core/Text.h"
#include "core/Threads.h"
#include "platform/Device.h"

#include <cstdlib>
#include <fstream>

namespace VORN {

bool EnvironmentUtility::IsBatchMode() {
    std::ifstream commandLine("/proc/self/cmdline");
    // The kernel separates the arguments with NUL characters, hence the delimiter. If the file
    // cannot be opened, the loop does not run and the answer is false.
    for (std::string argument; std::getline(commandLine, argument, '\0');) {
        if (Contains(argument, "-batchmode")) {
            return true;
        }
    }
    return false;
}

bool EnvironmentUtility::IsMainThread() {
    return MainThread::IsCurrent();
}

std::optional<std::string> EnvironmentUtility::GetEnvironmentVariable(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    // Copies the text, so the result stays valid when the variable is changed later.
    return value ? std::optional<std::string>(value) : std::nullopt;
}

bool EnvironmentUtility::HasEnvironmentVariable(const std::string& name) {
    return !GetEnvironmentVariable(name).value_or("").empty();
}

void EnvironmentUtility::SetEnvironmentVariable(const std::string& name, const std::optional<std::string>& value) {
    // The 1 makes setenv overwrite an existing value. Removing a variable that is not set counts
    // as success.
    if ((value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str())) != 0) {
        throw EnvironmentException("Cannot set the environment variable '" + name + "'.");
    }
}

bool DeviceTimeChecker::IsDateTimeSetToAuto() {
    return Platform::Device::IsDateTimeAuto();
}

} // namespace VORN
