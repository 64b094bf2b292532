#include "foundation/environments/BuildEnvironment.h"

#include "core/Format.h"
#include "core/Reflect.h"

namespace VORN::Build {
namespace {

template <class T>
Shared<T> BuiltIn(const char* id, int priority, const char* define) {
    auto environment = New<T>();
    static_cast<BaseEnvironment&>(*environment) = {id, priority, true, define};
    return environment;
}

Shared<ClientEnvironment> Minified(Shared<ClientEnvironment> client) {
    client->AndroidMinification = AndroidMinificationType::ProGuard();
    return client;
}

Shared<BuildEnvironment> Signed(Shared<BuildEnvironment> build, Shared<ClientEnvironment> client,
                                AndroidSigning android, IOSSigning ios) {
    build->SetClientEnvironment(std::move(client));
    build->AndroidSigning = std::move(android);
    build->IOSSigning = std::move(ios);
    return build;
}

std::string Line(std::string_view label, const FormatArgument& value) {
    return Format("{0}: {1}\n", label, value);
}

} // namespace

Shared<ClientEnvironment> ClientEnvironment::CreateDevelopmentEnvironment() {
    return BuiltIn<ClientEnvironment>(ClientEnvironmentIdDevelopment, 10, "CLIENT_DEVELOPMENT");
}

Shared<ClientEnvironment> ClientEnvironment::CreatePreReleaseEnvironment() {
    return Minified(BuiltIn<ClientEnvironment>(ClientEnvironmentIdPreRelease, 20, "CLIENT_PRERELEASE"));
}

Shared<ClientEnvironment> ClientEnvironment::CreateReleaseEnvironment() {
    return Minified(BuiltIn<ClientEnvironment>(ClientEnvironmentIdRelease, 30, "CLIENT_RELEASE"));
}

std::vector<std::string> ClientEnvironment::AllScriptingDefines() const {
    std::vector<std::string> defines = AdditionalScriptingDefines;
    defines.insert(defines.begin(), EnvironmentScriptingDefine);
    return defines;
}

std::string ClientEnvironment::ToString() const {
    std::string text = Line("Id", Id);
    text += Line("Environment Scripting Define", EnvironmentScriptingDefine);
    text += Line("Priority", Priority);
    text += Line("iOS Architecture", IOSArchitecture);
    text += Line("Scripting Implementation", ScriptingImplementation);
    text += Line("Show Debug Menu", ShowDebugMenu);
    text += Line("Show Debug Labels", ShowDebugLabels);
    text += Line("Script Debugging", ScriptDebugging);
    if (ScriptDebugging) {
        text += Line("Wait For Managed Debugger", WaitForManagedDebugger);
    }
    text += Line("Compression", Compression);
    text += Line("Development Mode Enabled", DevelopmentModeEnabled);
    text += Line("Android Minification", AndroidMinification);
    text += "Additional Scripting Defines:\n";
    for (const std::string& define : AdditionalScriptingDefines) {
        text += '\t' + define + '\n';
    }
    return text;
}

Shared<BuildEnvironment> BuildEnvironment::CreateEnterpriseEnvironment(Shared<Build::ClientEnvironment> client) {
    return Signed(BuiltIn<BuildEnvironment>(BuildEnvironmentIdEnterprise, 10, "BUILD_ENTERPRISE"), std::move(client),
                  AndroidSigning::Development(), IOSSigning::EnterpriseSigning());
}

Shared<BuildEnvironment> BuildEnvironment::CreateAdHocEnvironment(Shared<Build::ClientEnvironment> client) {
    return Signed(BuiltIn<BuildEnvironment>(BuildEnvironmentIdAdHoc, 20, "BUILD_ADHOC"), std::move(client),
                  AndroidSigning::Development(), IOSSigning::AdHocSigning());
}

Shared<BuildEnvironment> BuildEnvironment::CreateStoreEnvironment(Shared<Build::ClientEnvironment> client) {
    auto store = Signed(BuiltIn<BuildEnvironment>(BuildEnvironmentIdStore, 30, "BUILD_STORE"), std::move(client),
                        AndroidSigning::Upload(), IOSSigning::StoreSigning());
    store->EnableAndroidSymbolsGeneration = true;
    return store;
}

void BuildEnvironment::SetClientEnvironment(Shared<Build::ClientEnvironment> client) {
    ClientEnvironmentId = client->Id;
    _loadedEnvironment = std::move(client);
}

void BuildEnvironment::TryMatchClientEnvironmentId(Shared<Build::ClientEnvironment> client) {
    if (client && client->Id == ClientEnvironmentId) {
        _loadedEnvironment = std::move(client);
    }
}

std::vector<std::string> BuildEnvironment::AllScriptingDefines() const {
    auto defines = _loadedEnvironment ? _loadedEnvironment->AllScriptingDefines() : std::vector<std::string>();
    defines.insert(defines.begin(), EnvironmentScriptingDefine);
    return defines;
}

std::string BuildEnvironment::ToString() const {
    std::string text = Line("Id", Id);
    text += Line("Product Name", ProductName);
    text += Line("Application Id - iOS", IOSApplicationIdentifier);
    text += Line("Application Id - tvOS", TVOSApplicationIdentifier);
    text += Line("Application Id - macOS", MACOSApplicationIdentifier);
    text += Line("Application Id - Google Play Store", AndroidApplicationIdentifier);
    text += Line("Application Id - Amazon", AmazonApplicationIdentifier);
    text += Line("IOS Provisioning Profile Name", IOSProvisioningProfileName);
    text += Line("TVOS Provisioning Profile Name", TVOSProvisioningProfileName);
    text += Line("MACOS Provisioning Profile Name", MACOSProvisioningProfileName);
    text += Line("Environment Scripting Define", EnvironmentScriptingDefine);
    text += Line("Priority", Priority);
    text += Line("Client Environment Id", _loadedEnvironment ? _loadedEnvironment->Id : "");
    text += Line("Android Distribution", AndroidSigning);
    text += Line("iOS Signing", IOSSigning);
    text += Line("XCode Version", XCodeVersion());
    text += Line("Enable Android Symbols Generation", EnableAndroidSymbolsGeneration);
    return text;
}

VORN_REFLECT(BaseEnvironment) {
    type.Abstract()
        .Field("id", &BaseEnvironment::Id)
        .Field("priority", &BaseEnvironment::Priority)
        .Field("builtInEnvironment", &BaseEnvironment::BuiltInEnvironment)
        .Field("environmentScriptingDefine", &BaseEnvironment::EnvironmentScriptingDefine);
}

VORN_REFLECT(ClientEnvironment, BaseEnvironment) {
    type.Field("iOSArchitecture", &ClientEnvironment::IOSArchitecture)
        .Field("scriptingImplementation", &ClientEnvironment::ScriptingImplementation)
        .Field("showDebugMenu", &ClientEnvironment::ShowDebugMenu)
        .Field("showDebugLabels", &ClientEnvironment::ShowDebugLabels)
        .Field("scriptDebugging", &ClientEnvironment::ScriptDebugging)
        .Field("waitForManagedDebugger", &ClientEnvironment::WaitForManagedDebugger)
        .Field("developmentModeEnabled", &ClientEnvironment::DevelopmentModeEnabled)
        .Field("compression", &ClientEnvironment::Compression)
        .Field("additionalScriptingDefines", &ClientEnvironment::AdditionalScriptingDefines)
        .Field("androidMinification", &ClientEnvironment::AndroidMinification);
}

VORN_REFLECT(BuildEnvironment, BaseEnvironment) {
    type.Field("clientEnvironment", &BuildEnvironment::ClientEnvironmentId)
        .Field("androidSigning", &BuildEnvironment::AndroidSigning)
        .Field("iosSigning", &BuildEnvironment::IOSSigning)
        .Field("xcodeVersion", &BuildEnvironment::_xcodeVersion)
        .Field("amazonApplicationIdentifier", &BuildEnvironment::AmazonApplicationIdentifier)
        .Field("androidApplicationIdentifier", &BuildEnvironment::AndroidApplicationIdentifier)
        .Field("iosApplicationIdentifier", &BuildEnvironment::IOSApplicationIdentifier)
        .Field("tvosApplicationIdentifier", &BuildEnvironment::TVOSApplicationIdentifier)
        .Field("macosApplicationIdentifier", &BuildEnvironment::MACOSApplicationIdentifier)
        .Field("iosProvisioningProfileName", &BuildEnvironment::IOSProvisioningProfileName)
        .Field("tvosProvisioningProfileName", &BuildEnvironment::TVOSProvisioningProfileName)
        .Field("macosProvisioningProfileName", &BuildEnvironment::MACOSProvisioningProfileName)
        .Field("productName", &BuildEnvironment::ProductName)
        .Field("enableAndroidSymbolsGeneration", &BuildEnvironment::EnableAndroidSymbolsGeneration);
}

} // namespace VORN::Build
