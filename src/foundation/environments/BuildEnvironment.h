#pragma once

#include "core/Type.h"
#include "foundation/environments/BuildOptions.h"

#include <optional>
#include <vector>

namespace VORN::Build {

/// What the two kinds of environment record share. The build tools write them, and read most of their fields.
struct BaseEnvironment {
    /// A record at its defaults, to be filled from a file.
    template <class T>
    static Shared<T> CreateDummyEnvironment() {
        return New<T>();
    }

    std::string Id;
    int Priority = 0; ///< Its rank among those of its kind.
    bool BuiltInEnvironment = false;
    std::string EnvironmentScriptingDefine; ///< The compile-time symbol of builds in this environment.
};

/// Development, pre-release or release: the debug switches and the build options.
struct ClientEnvironment : BaseEnvironment {
    static constexpr const char* ClientEnvironmentIdDevelopment = "development";
    static constexpr const char* ClientEnvironmentIdPreRelease = "prerelease";
    static constexpr const char* ClientEnvironmentIdRelease = "release";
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
    bool WaitForManagedDebugger = false;
    bool DevelopmentModeEnabled = false;
    CompressionType Compression = CompressionType::Default();
    std::vector<std::string> AdditionalScriptingDefines;
    AndroidMinificationType AndroidMinification = AndroidMinificationType::None();
};

/// The channel that a build is distributed through: its signing, identifiers and name.
class BuildEnvironment : public BaseEnvironment {
public:
    static constexpr const char* BuildEnvironmentIdEnterprise = "enterprise";
    static constexpr const char* BuildEnvironmentIdAdHoc = "adhoc";
    static constexpr const char* BuildEnvironmentIdStore = "store";
    static constexpr const char* BuildEnvironmentIdDefault = BuildEnvironmentIdEnterprise;
    static constexpr const char* DefaultProductName = "VORN Template Game";
    static constexpr const char* DefaultAppleProvisioningProfile = "Vorn Template Game";
    static constexpr const char* DefaultXCodeVersion = "LATEST";
    static constexpr const char* DefaultApplicationIdentifier = "com.vorngames.template";

    static Shared<BuildEnvironment> CreateEnterpriseEnvironment(Shared<Build::ClientEnvironment> client);
    static Shared<BuildEnvironment> CreateAdHocEnvironment(Shared<Build::ClientEnvironment> client);
    static Shared<BuildEnvironment> CreateStoreEnvironment(Shared<Build::ClientEnvironment> client);

    /// Empty until one is set or matched.
    const Shared<Build::ClientEnvironment>& ClientEnvironment() const { return _loadedEnvironment; }
    /// Also takes over its id.
    void SetClientEnvironment(Shared<Build::ClientEnvironment> client);
    /// Takes `client` only when it has the id that this record names.
    void TryMatchClientEnvironmentId(Shared<Build::ClientEnvironment> client);

    std::string XCodeVersion() const { return _xcodeVersion.empty() ? DefaultXCodeVersion : _xcodeVersion; }
    /// Its own symbol, then the client environment's.
    std::vector<std::string> AllScriptingDefines() const;
    std::string ScriptingDefineString() const { return Join(AllScriptingDefines(), ","); }
    std::string ToString() const;

    std::string ClientEnvironmentId;
    Build::AndroidSigning AndroidSigning;
    std::optional<Build::IOSSigning> IOSSigning;
    std::string AmazonApplicationIdentifier = DefaultApplicationIdentifier;
    std::string AndroidApplicationIdentifier = DefaultApplicationIdentifier;
    std::string IOSApplicationIdentifier = DefaultApplicationIdentifier;
    std::string TVOSApplicationIdentifier = DefaultApplicationIdentifier;
    std::string MACOSApplicationIdentifier = DefaultApplicationIdentifier;
    std::string IOSProvisioningProfileName = DefaultAppleProvisioningProfile;
    std::string TVOSProvisioningProfileName = DefaultAppleProvisioningProfile;
    std::string MACOSProvisioningProfileName = DefaultAppleProvisioningProfile;
    std::string ProductName = DefaultProductName;
    bool EnableAndroidSymbolsGeneration = false;

private:
    VORN_REFLECTED;

    std::string _xcodeVersion;
    Shared<Build::ClientEnvironment> _loadedEnvironment;
};

} // namespace VORN::Build
