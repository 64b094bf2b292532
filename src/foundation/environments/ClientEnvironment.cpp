/*
 * Creates the three built-in client records and turns a client record into its scripting defines
 * or a readable dump. The factories set the base values through BuiltIn and leave the other fields
 * at their defaults, except that pre-release and release also pass through Minified.
 * BuildEnvironment places its own symbol in front of the defines listed here.
 */
#include "foundation/environments/ClientEnvironment.h"

#include "core/Format.h"
#include "core/Reflect.h"

namespace VORN::Build {
namespace {

// Changes the shared record itself and returns the same one, so it is meant for a record that was
// just created.
Shared<ClientEnvironment> Minified(Shared<ClientEnvironment> client) {
    client->AndroidMinification = AndroidMinificationType::ProGuard();
    return client;
}

} // namespace

Shared<ClientEnvironment> ClientEnvironment::CreateDevelopmentEnvironment() {
    // Sets just the id, priority and symbol. The debug switches stay false in this record too, so
    // whoever wants them on has to set them.
    return BuiltIn<ClientEnvironment>(ClientEnvironmentIdDevelopment, 10, "CLIENT_DEVELOPMENT");
}

Shared<ClientEnvironment> ClientEnvironment::CreatePreReleaseEnvironment() {
    return Minified(BuiltIn<ClientEnvironment>(ClientEnvironmentIdPreRelease, 20, "CLIENT_PRERELEASE"));
}

Shared<ClientEnvironment> ClientEnvironment::CreateReleaseEnvironment() {
    return Minified(BuiltIn<ClientEnvironment>(ClientEnvironmentIdRelease, 30, "CLIENT_RELEASE"));
}

std::vector<std::string> ClientEnvironment::AllScriptingDefines() const {
    // Works on a copy, so the record's own list does not grow with each call. With the additional
    // symbols A and B, the release record gives CLIENT_RELEASE, A, B.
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
    // The debugger wait is printed only when script debugging is on, even if the field is set.
    if (ScriptDebugging) {
        text += Line("Wait For Managed Debugger", WaitForManagedDebugger);
    }
    text += Line("Compression", Compression);
    text += Line("Development Mode Enabled", DevelopmentModeEnabled);
    text += Line("Android Minification", AndroidMinification);
    // The heading is printed even when the list is empty. Each symbol then gets its own line after
    // a tab.
    text += "Additional Scripting Defines:\n";
    for (const std::string& define : AdditionalScriptingDefines) {
        text += '\t' + define + '\n';
    }
    return text;
}

// The base is named as well as the type, since the id, priority and symbol are declared there.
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

} // namespace VORN::Build
