#pragma once

#include "content/vantor/ClientIdentifier.h"
#include "content/vantor/DefaultVantorSettingsPlatform.h"
#include "content/vantor/GamedataIdentifier.h"
#include "foundation/settings/Settings.h"
#include "platform/Application.h"

namespace VORN::Vantor {

struct DefaultVantorSettings final : ISettingsMergable<DefaultVantorSettings> {
    static constexpr const char* DefaultHostname = "content.tarnox.example";

    /// A blank text, or the platform `Default`, replaces nothing.
    void MergeSettings(const DefaultVantorSettings& other) override;
    /// The rule for one field: `other` when it says something, else `current`.
    static std::string Merge(const std::string& current, const std::string& other);
    static DefaultVantorSettingsPlatform::Kind Merge(DefaultVantorSettingsPlatform::Kind current,
                                                     DefaultVantorSettingsPlatform::Kind other);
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

} // namespace VORN::Vantor
