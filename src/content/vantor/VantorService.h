#pragma once

#include "content/vantor/ClientExperiment.h"
#include "content/vantor/GamedataObject.h"
#include "content/vantor/GamedataSet.h"
#include "content/vantor/IClientManifestManager.h"
#include "content/vantor/IGamedataManager.h"
#include "content/vantor/IGamedataResolver.h"
#include "content/vantor/StateManager.h"

namespace VORN::Vantor {

/// Where the game data in use comes from. A later one takes precedence.
enum class GamedataOrigin { Static, Pinned, Override };

/// The front of content delivery. An update takes three steps: `UpdateManifest` learns of a newer set,
/// `StageGamedataUpdate` downloads it, and `ApplyGamedataUpdate` pins it for the next `LoadGamedata`.
/// Nothing is retried. Main thread only, and one operation at a time.
class DefaultVantorService : public std::enable_shared_from_this<DefaultVantorService> {
public:
    struct Configuration {
        GamedataIdentifier ForcedGamedataReference; ///< Takes the place of the set that the manifest names.
    };
    struct ManifestUpdate {
        ClientManifest Manifest;
        bool UpdateAvailable = false;
    };
    struct CurrentGamedata {
        std::string Key;
        ClientExperiment Experiment;
        GamedataOrigin Origin = GamedataOrigin::Static;
    };
    struct LoadedGamedata {
        ClientExperiment Experiment;
        GamedataOrigin Origin = GamedataOrigin::Static;
        GamedataSet Set;
        GamedataObjects Objects;
    };

    DefaultVantorService(Log logger, const ClientIdentifier& clientIdentifier,
                         Shared<IClientManifestManager> manifestManager, Shared<IGamedataManager> gamedataManager,
                         Shared<IGamedataResolver> gamedataResolver, DefaultStateManager stateManager,
                         Configuration configuration);

    /// Of the last load; the default and an empty one before it.
    const ClientExperiment& ExperimentLoaded() const { return _experimentLoaded; }
    const GamedataIdentifier& GamedataLoaded() const { return _gamedataLoaded; }

    /// The stored manifest, else the built-in one.
    Task<ClientManifest> LoadManifest(CancellationToken ct = {});
    /// Empty where no manifest is published for this client.
    Task<std::optional<ManifestUpdate>> UpdateManifest(CancellationToken ct = {});
    Task<GamedataSet> StageGamedataUpdate(CancellationToken ct = {});
    Task<> ApplyGamedataUpdate(CancellationToken ct = {});

    Task<GamedataObjects> LoadGamedata(ObjectNames objectNames = {}, CancellationToken ct = {});
    Task<LoadedGamedata> LoadGamedataWithMetaInformation(ObjectNames objectNames = {}, CancellationToken ct = {});
    Task<CurrentGamedata> ReadCurrentGamedataKey(CancellationToken ct = {});
    /// Empty in place of any failure.
    Task<GamedataIdentifier> ReadCurrentGamedataIdentifier(CancellationToken ct = {});

    /// Chooses the manifest that is asked for. It is the loaded experiment only once its data is applied and loaded.
    Task<> SetExperiment(ClientExperiment experiment, CancellationToken ct = {});
    Task<> ClearExperiment(CancellationToken ct = {});
    Task<> ClearOverride(CancellationToken ct = {});
    /// Whether an update was ever applied or an override is set.
    bool HasStoredGamedata();
    /// Forgets the override, the pin and the cache, after they turned out damaged: the built-in set is current again.
    Task<> RevertToBuiltinGamedata(CancellationToken ct = {});

private:
    Log _logger;
    ClientIdentifier _identifier;
    Shared<IClientManifestManager> _manifestManager;
    Shared<IGamedataManager> _gamedataManager;
    Shared<IGamedataResolver> _gamedataResolver;
    DefaultStateManager _stateManager;
    ClientExperiment _experimentTarget;
    ClientExperiment _experimentLoaded;
    ClientExperiment _experimentStaged;
    GamedataIdentifier _gamedataForced;
    GamedataIdentifier _gamedataLatest; ///< The newest set known to exist.
    GamedataIdentifier _gamedataStaged;
    GamedataIdentifier _gamedataLoaded;
};

} // namespace VORN::Vantor
