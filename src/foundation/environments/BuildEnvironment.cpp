/*
 * Creates the three distribution records, ties a build record to its client record, and turns the
 * pair into scripting defines and a readable dump. Each factory takes its base values from BuiltIn
 * and passes the record through Signed, which links the client and sets the signing. The link is
 * held twice: as an id, which is a reflected field, and as the loaded record, which is not. A
 * record filled from its fields therefore knows only the id until TryMatchClientEnvironmentId
 * supplies the record, and until then the client's defines are missing.
 */
#include "foundation/environments/BuildEnvironment.h"

#include "core/Format.h"
#include "core/Reflect.h"
#include "foundation/environments/AndroidSigning.h"

namespace VORN::Build {

namespace {

// `client` must not be null, since SetClientEnvironment reads its id. The record passed in is
// changed in place and handed back.
Shared<BuildEnvironment> Signed(Shared<BuildEnvironment> build, Shared<ClientEnvironment> client,
                                AndroidSigning android, IOSSigning ios) {
    build->SetClientEnvironment(std::move(client));
    build->AndroidSigning = std::move(android);
    build->IOSSigning = std::move(ios);
    return build;
}

} // namespace

Shared<BuildEnvironment> BuildEnvironment::CreateEnterpriseEnvironment(Shared<Build::ClientEnvironment> client) {
    // BuiltIn assigns only the base part, so the product name, identifiers and profile names keep
    // the defaults of the class.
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
    // Of the three built-in records only this one turns symbols on, as the field defaults to
    // false.
    store->EnableAndroidSymbolsGeneration = true;
    return store;
}

void BuildEnvironment::SetClientEnvironment(Shared<Build::ClientEnvironment> client) {
    // The id is copied before the move, because `client` is empty afterwards and could no longer
    // be read.
    ClientEnvironmentId = client->Id;
    _loadedEnvironment = std::move(client);
}

// A null client or one with another id changes nothing, so a record linked earlier stays. The ids
// are compared exactly, so case counts.
void BuildEnvironment::TryMatchClientEnvironmentId(Shared<Build::ClientEnvironment> client) {
    if (client && client->Id == ClientEnvironmentId) {
        _loadedEnvironment = std::move(client);
    }
}

// A store build linked to the built-in release client gives BUILD_STORE, then CLIENT_RELEASE. With
// no client loaded the list holds just this record's symbol.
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
    // Prints the id of the loaded record, not ClientEnvironmentId, so a client that was named but
    // not matched shows as empty.
    text += Line("Client Environment Id", _loadedEnvironment ? _loadedEnvironment->Id : "");
    text += Line("Android Distribution", AndroidSigning);
    text += Line("iOS Signing", IOSSigning);
    // Goes through the getter, so an empty version prints as LATEST and stays that way in the
    // record.
    text += Line("XCode Version", XCodeVersion());
    text += Line("Enable Android Symbols Generation", EnableAndroidSymbolsGeneration);
    return text;
}

VORN_REFLECT(BuildEnvironment, BaseEnvironment) {
    // Only the client's id is a field. The version is bound to the raw member and bypasses the
    // getter, so it can be empty here.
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
