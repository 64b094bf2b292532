/*
 * Holds the settings of a client build on top of the shared environment fields. A fresh record has
 * all debug switches off and no minification, and the factories change little beyond the base
 * values. A build record refers to one of these by id and appends its defines to its own.
 */
#pragma once

#include <string>
#include <vector>

#include "foundation/environments/AndroidMinificationType.h"
#include "foundation/environments/BaseEnvironment.h"
#include "foundation/environments/CompressionType.h"
#include "foundation/environments/ScriptingImplementationType.h"

namespace VORN::Build {

/// Development, pre-release or release: the debug switches and the build options.
struct ClientEnvironment : BaseEnvironment {
    static constexpr const char* ClientEnvironmentIdDevelopment = "development";
    static constexpr const char* ClientEnvironmentIdPreRelease = "prerelease";
    static constexpr const char* ClientEnvironmentIdRelease = "release";
    // An alias of the development id, so it follows when that constant changes.
    static constexpr const char* ClientEnvironmentIdDefault = ClientEnvironmentIdDevelopment;

    static Shared<ClientEnvironment> CreateDevelopmentEnvironment();
    static Shared<ClientEnvironment> CreatePreReleaseEnvironment();
    static Shared<ClientEnvironment> CreateReleaseEnvironment();

    /// Its own symbol, then the additional ones.
    std::vector<std::string> AllScriptingDefines() const;
    std::string ToString() const;

    iOSArchitectureEnum IOSArchitecture = iOSArchitectureEnum::Universal;
    ScriptingImplementationType ScriptingImplementation = ScriptingImplementationType::Default();
    bool ShowDebugMenu = false;
    bool ShowDebugLabels = false;
    bool ScriptDebugging = false;
    // ToString leaves this out while ScriptDebugging is false.
    bool WaitForManagedDebugger = false;
    bool DevelopmentModeEnabled = false;
    CompressionType Compression = CompressionType::Default();
    // Kept without the record's own symbol, which AllScriptingDefines puts in front.
    std::vector<std::string> AdditionalScriptingDefines;
    // The pre-release and release factories replace this with ProGuard.
    AndroidMinificationType AndroidMinification = AndroidMinificationType::None();
};

} // namespace VORN::Build
