#pragma once

#include "foundation/environments/AndroidSigning.h"
#include "foundation/environments/ClientEnvironment.h"
#include "foundation/environments/IOSSigning.h"

#include <optional>
#include <vector>

namespace VORN::Build {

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

    /// An empty version becomes the latest, which the record then holds.
    const std::string& XCodeVersion() const {
        if (_xcodeVersion.empty()) {
            _xcodeVersion = DefaultXCodeVersion;
        }
        return _xcodeVersion;
    }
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

    mutable std::string _xcodeVersion;
    Shared<Build::ClientEnvironment> _loadedEnvironment;
};

} // namespace VORN::Build
