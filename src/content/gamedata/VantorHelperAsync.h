#pragma once

#include "content/gamedata/ClientManifestOverrideHandler.h"
#include "content/vantor/ClientExperiment.h"
#include "content/vantor/GamedataObject.h"
#include "core/Event.h"
#include "core/Task.h"
#include "foundation/logging/Log.h"
#include "json/JsonValue.h"

namespace VORN::Platform {
class HttpClient;
}
namespace VORN::Vantor {
class DefaultVantorService;
}

namespace VORN::Tarnox {

class GamedataReferenceIdentifier;
class TarnoxGameData;

/// The game's one entry to content delivery. At start-up it fetches the client manifest, brings the newest game data
/// into place and parses it, while the rest of the start-up goes on. No failure of the network or of what is stored
/// stops it: in the end it falls back on what ships with the game. Main thread only.
class VantorHelperAsync {
public:
    /// The backend's key in the manifest's services.
    static constexpr const char* MetaService = "tarnox-prod";

    static VantorHelperAsync& Instance();

    /// Once, before anything else.
    void Initialize(Shared<Platform::HttpClient> httpClient);
    /// Starts the load. Nobody need await it: `DataVersionFileLoaded` and `DataReady` tell how far it has come.
    Task<> SetupManifestAndLoadGameData(std::string experiment, std::string variant);
    /// Builds the record and installs it in `GameDataManager`, once `DataReady` holds. The parsed files go then: the
    /// record is all that the game reads, and a second call, with nothing loaded since, leaves it installed.
    void DeserializedAndApplyFirstTimeData();
    /// Null, with nothing installed, when a required section is missing.
    Shared<TarnoxGameData> DeserializeAndApply(const JsonValue& dict) const;
    /// Loads the current set again and installs it; null when that fails.
    Task<Shared<TarnoxGameData>> ReloadAndApplyGameData();
    /// Stops the downloads.
    void Teardown() const { _refreshCancellationToken.Cancel(); }

    bool DataVersionFileLoaded() const { return Manifest != nullptr; }
    bool DataReady() const { return !_gamedataObjects.IsNull() || _isApplied; }
    /// The backend's base address; empty when the manifest names none. Needs the manifest.
    std::string MetaServiceUrl() const;
    /// The key of the set that was loaded last.
    std::string GetGameDataHash() const;
    GamedataReferenceIdentifier GetGamedataReferenceIdentifier() const;

    Shared<Platform::HttpClient> HttpClient;
    Shared<Vantor::ClientManifest> Manifest; ///< Null until it is loaded.
    Event<> OnManifestLoaded;                ///< As soon as `Manifest` is set, before the game data loads.
    Vantor::ClientExperiment Experiment;     ///< That of the parsed data.
    Tarnox::ClientManifestOverrideHandler ClientManifestOverrideHandler;

private:
    Task<> SetupClientManifest(Vantor::ClientExperiment experiment);
    Task<> UpdateGameData();
    Task<> LoadInitialGameData();
    /// These give nothing, and a null value, after a failure that they have reported.
    Task<std::optional<Vantor::GamedataObjects>> LoadGameData();
    Task<Shared<JsonValue>> LoadAndParseGameData();
    Task<Shared<JsonValue>> ParseRawData(Vantor::GamedataObjects dataset);
    Task<Shared<TarnoxGameData>> DeserializeGameDataAndApply(Vantor::GamedataObjects dataset);

    Shared<Vantor::DefaultVantorService> _service;
    CancellationSource _refreshCancellationToken;
    bool _dataUpdatedNeeded = false;
    JsonValue _gamedataObjects; ///< By name; null until there are some, and again once they are installed.
    bool _isApplied = false;    ///< Whether the record of the loaded files is installed.
    Log _logger;
};

} // namespace VORN::Tarnox
