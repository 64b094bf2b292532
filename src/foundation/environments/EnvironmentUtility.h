#pragma once

#include "core/Exception.h"

#include <optional>
#include <string>

namespace VORN {

struct EnvironmentException : Exception {
    using Exception::Exception;
};

/// The variables that a build machine sets.
namespace EnvironmentVariables {

inline constexpr const char* BASE_XCODE_DEVELOPER_PATH = "BASE_XCODE_DEVELOPER_PATH";
inline constexpr const char* PATH = "PATH";
inline constexpr const char* BUILD_NUMBER = "BUILD_NUMBER";
inline constexpr const char* BUILD_ID = "BUILD_ID";
inline constexpr const char* BUILD_URL = "BUILD_URL";
inline constexpr const char* NODE_NAME = "NODE_NAME";
inline constexpr const char* JOB_NAME = "JOB_NAME";
inline constexpr const char* BUILD_TAG = "BUILD_TAG";
inline constexpr const char* JENKINS_URL = "JENKINS_URL";
inline constexpr const char* EXECUTOR_NUMBER = "EXECUTOR_NUMBER";
inline constexpr const char* JAVA_HOME = "JAVA_HOME";
inline constexpr const char* WORKSPACE = "WORKSPACE";
inline constexpr const char* SVN_REVISION = "SVN_REVISION";
inline constexpr const char* CVS_BRANCH = "CVS_BRANCH";
inline constexpr const char* GIT_COMMIT = "GIT_COMMIT";
inline constexpr const char* GIT_URL = "GIT_URL";
inline constexpr const char* GIT_BRANCH = "GIT_BRANCH";

} // namespace EnvironmentVariables

/// Questions about the process, for build tools.
namespace EnvironmentUtility {

inline constexpr int ActiveTargetPlatform = 1;
inline constexpr const char* ActiveTargetPlatformString = "android";

/// False unless a test host sets it.
inline bool IsRunningUnitTests = false;

/// Whether the command line contains "-batchmode".
bool IsBatchMode();
bool IsMainThread();

/// Nothing when it is not set.
std::optional<std::string> GetEnvironmentVariable(const std::string& name);
/// Whether it is set and not empty.
bool HasEnvironmentVariable(const std::string& name);
/// Nothing unsets it. Throws EnvironmentException for a bad name. Not safe while other threads read the environment.
void SetEnvironmentVariable(const std::string& name, const std::optional<std::string>& value);

inline std::optional<std::string> BuildNumber() {
    return GetEnvironmentVariable(EnvironmentVariables::BUILD_NUMBER);
}
inline std::optional<std::string> Workspace() {
    return GetEnvironmentVariable(EnvironmentVariables::WORKSPACE);
}
inline std::optional<std::string> Path() {
    return GetEnvironmentVariable(EnvironmentVariables::PATH);
}
inline std::optional<std::string> GitCommit() {
    return GetEnvironmentVariable(EnvironmentVariables::GIT_COMMIT);
}
inline std::optional<std::string> GitBranch() {
    return GetEnvironmentVariable(EnvironmentVariables::GIT_BRANCH);
}

} // namespace EnvironmentUtility

namespace DeviceTimeChecker {

/// Whether the device sets its clock by itself.
bool IsDateTimeSetToAuto();

} // namespace DeviceTimeChecker

} // namespace VORN
