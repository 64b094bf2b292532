/*
 * Lets callers load and unload the environments without depending on the concrete handler.
 */
#pragma once

namespace VORN::Build {

class IEnvironmentHandler {
public:
    virtual ~IEnvironmentHandler() = default;
    virtual void LoadEnvironments() = 0;
    virtual void UnloadBuildEnvironment() = 0;
};

} // namespace VORN::Build
