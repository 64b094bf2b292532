#pragma once

#include "content/vantor/VantorService.h"
#include "foundation/settings/ISettingsMergable.h"
#include "platform/Application.h"

namespace VORN::Vantor {

struct DefaultVantorSettingsPlatform {
    enum class Kind { Default, Android, IOS, Standalone };

    static constexpr Kind Current = Kind::Android;
    static std::string ToString(Kind kind);
};

struct DefaultVantorSettings final : ISettingsMergable<DefaultVantorSettings> {
    static constexpr const char* DefaultHostname = "content.tarnox.example";

    /// A blank text, or the platform `Default`, replaces nothing.
    void MergeSettings(const DefaultVantorSettings& other) override;
    ClientIdentifier MakeClientIdentifier() const;
    /// Empty when nothing is forced.
    GamedataIdentifier MakeForcedGamedataIdentifier() const;

    std::string Game;
    std::string Secret;
    std::string Version = Application::Version();
    DefaultVantorSettingsPlatform::Kind Platform = DefaultVantorSettingsPlatform::Current;
    std::string ForcedGamedataReference;   ///< A key or a symbolic reference.
    std::string PersistantPath = "vantor"; ///< In the player's data folder.
    std::string BuiltinPath = "vantor";    ///< In the built-in data.
    std::string HostnameManifests = DefaultHostname;
    std::string HostnameGamedata = DefaultHostname;
    std::string HostnameGamedataReferences = DefaultHostname;
};

/// Wires a service together; each call makes an independent one.
namespace DefaultVantorBuilder {

Shared<DefaultVantorService> FromLoadSettings(const Log& logger, Shared<Network::IHttpRequester> requester);
Shared<DefaultVantorService> FromSettings(const DefaultVantorSettings& settings, const Log& logger,
                                          Shared<Network::IHttpRequester> requester);

} // namespace DefaultVantorBuilder
} // namespace VORN::Vantor
