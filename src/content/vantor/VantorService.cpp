/*
 * Decides which set of game data a client loads and moves it to a newer one, leaving downloads to
 * the managers and small lasting records to the state manager. An update passes in memory from the
 * latest known set to the staged one, and lasts only once the pin is written. Loading reads that
 * pin back from state, not from the members. Staging therefore needs a latest set, which a
 * configuration, a manifest or a load provides, and applying needs a staged one. The experiment
 * follows the data along the same path, from target to staged to pin to loaded.
 */
#include "content/vantor/VantorService.h"

#include "content/vantor/ClientExperiment.h"
#include "content/vantor/GamedataReference.h"
#include "content/vantor/GamedataSet.h"
#include "content/vantor/PinnedGamedata.h"

namespace VORN::Vantor {
namespace {

constexpr const char* ExperimentState = "experiment";
constexpr const char* PinnedState = "pinned";
constexpr const char* OverrideState = "override"; ///< Only ever put there by hand.

} // namespace

// The variant is stripped because each manifest request adds that of the target experiment, which
// is read back from state here. The order of the members in the class matters: `_stateManager`
// must be ready before that read, and `_gamedataLatest` copies `_gamedataForced` because the
// configuration's value has been moved away by then.
DefaultVantorService::DefaultVantorService(Log logger, const ClientIdentifier& clientIdentifier,
                                           Shared<IClientManifestManager> manifestManager,
                                           Shared<IGamedataManager> gamedataManager,
                                           Shared<IGamedataResolver> gamedataResolver, DefaultStateManager stateManager,
                                           Configuration configuration)
    : _logger(std::move(logger)), _identifier(clientIdentifier.WithoutVariant()),
      _manifestManager(std::move(manifestManager)), _gamedataManager(std::move(gamedataManager)),
      _gamedataResolver(std::move(gamedataResolver)), _stateManager(std::move(stateManager)),
      _experimentTarget(_stateManager.Read<ClientExperiment>(ExperimentState)),
      _gamedataForced(std::move(configuration.ForcedGamedataReference)), _gamedataLatest(_gamedataForced) {}

Task<ClientManifest> DefaultVantorService::LoadManifest(CancellationToken ct) {
    ClientManifest manifest = co_await _manifestManager->Load(_identifier.WithVariant(_experimentTarget.Variant), ct);
    // Fills in the latest set only while none is known, so a forced set or the result of an
    // earlier update stays.
    if (GamedataIdentifier::IsNullOrEmpty(_gamedataLatest) && !IsBlank(manifest.Gamedata))
        _gamedataLatest = {_identifier.Game, manifest.Gamedata};
    co_return manifest;
}

Task<std::optional<DefaultVantorService::ManifestUpdate>> DefaultVantorService::UpdateManifest(CancellationToken ct) {
    // The state files and the download use different folders: read the data in use while the manifest arrives.
    Task<GamedataIdentifier> reading = ReadCurrentGamedataIdentifier(ct);
    std::optional<ClientManifest> pulled =
        co_await _manifestManager->Pull(_identifier.WithVariant(_experimentTarget.Variant), ct);
    // Awaited before the check for an absent manifest, so that the read has finished on that path
    // too.
    const GamedataIdentifier current = co_await reading;
    if (!pulled)
        co_return std::nullopt;
    ClientManifest manifest = std::move(*pulled);

    GamedataIdentifier wanted;
    // A forced reference is resolved first, so that the comparison below is between two concrete
    // sets.
    if (!GamedataIdentifier::IsNullOrEmpty(_gamedataForced))
        wanted = co_await _gamedataResolver->Resolve(_gamedataForced, ct);
    else if (!manifest.Gamedata.empty())
        wanted = {_identifier.Game, manifest.Gamedata};
    // Keeps the forced reference as configured, not what it resolved to. With nothing forced and
    // no set in the manifest this becomes empty, and staging then throws.
    _gamedataLatest = GamedataIdentifier::IsNullOrEmpty(_gamedataForced) ? wanted : _gamedataForced;
    // With key "a" in use, a manifest that names "b" gives true and one that names "a" gives
    // false. If the current key could not be read, `current` is empty and any wanted set counts as
    // an update.
    co_return ManifestUpdate{std::move(manifest), !GamedataIdentifier::IsNullOrEmpty(wanted) && wanted != current};
}

Task<GamedataSet> DefaultVantorService::StageGamedataUpdate(CancellationToken ct) {
    if (GamedataIdentifier::IsNullOrEmpty(_gamedataLatest))
        throw VantorException("No pending gamedata update");
    if (_gamedataLatest == _gamedataStaged)
        throw VantorException("Update is already staged");

    // The members change only after the pull succeeds, so a failed download leaves an earlier
    // staged set in place.
    GamedataSet set = co_await _gamedataManager->Pull(_gamedataLatest, ct);
    _gamedataStaged = set.Identifier;
    _experimentStaged = _experimentTarget;
    // The set may come in another variant than the one asked for. The experiment is then recorded
    // with the default variant.
    if (set.Manifest.Variant() != _experimentTarget.Variant)
        _experimentStaged.Variant = DefaultVariant;
    co_return set;
}

Task<> DefaultVantorService::ApplyGamedataUpdate(CancellationToken ct) {
    if (GamedataIdentifier::IsNullOrEmpty(_gamedataStaged))
        throw VantorException("No staged gamedata update");

    // The pin carries the client version, and `ReadCurrentGamedataKey` passes over it under any
    // other: data applied by version 1.0 is not picked up from the pin by 1.1.
    const PinnedGamedata pin{_identifier.Version, _gamedataStaged.Key, _experimentStaged};
    // Written before pruning, so that a failed write stops here with the old pin and its data
    // untouched. The staged set is kept then, and the call can be repeated.
    co_await _stateManager.Write(PinnedState, pin, ct);
    try {
        // The new pin already holds at this point, so a failure to prune is logged and the update
        // still counts as applied.
        co_await _gamedataManager->Prune(_gamedataStaged, ct);
    } catch (...) {
        _logger.WarningFormat("failed pruning gamedata while apply update for: {0}", _gamedataStaged);
        _logger.Exception(std::current_exception());
    }
    _experimentStaged = {};
    _gamedataStaged = {};
}

Task<GamedataObjects> DefaultVantorService::LoadGamedata(ObjectNames objectNames, CancellationToken ct) {
    co_return (co_await LoadGamedataWithMetaInformation(std::move(objectNames), ct)).Objects;
}

Task<DefaultVantorService::LoadedGamedata>
DefaultVantorService::LoadGamedataWithMetaInformation(ObjectNames objectNames, CancellationToken ct) {
    const CurrentGamedata current = co_await ReadCurrentGamedataKey(ct);
    const GamedataIdentifier identifier{_identifier.Game, current.Key};
    // An override is not staged by this class, so its data is pulled before the load.
    if (current.Origin == GamedataOrigin::Override)
        co_await _gamedataManager->Pull(identifier, ct);
    auto [set, objects] = co_await _gamedataManager->Load(identifier, std::move(objectNames), ct);

    // Reached only after a successful load; a failed one leaves the previous set and experiment
    // reported as loaded.
    _gamedataLoaded = set.Identifier;
    _experimentLoaded = current.Experiment;
    if (GamedataIdentifier::IsNullOrEmpty(_gamedataLatest))
        _gamedataLatest = set.Identifier;
    co_return {current.Experiment, current.Origin, std::move(set), std::move(objects)};
}

// Tries the sources from the highest precedence down and takes the first that has a key. Only a
// pin brings an experiment with it; the other two report a default one.
Task<DefaultVantorService::CurrentGamedata> DefaultVantorService::ReadCurrentGamedataKey(CancellationToken ct) {
    if (const auto forced = co_await _stateManager.Read<GamedataReference>(OverrideState, {}, ct);
        !forced.Reference.empty())
        co_return {forced.Reference, {}, GamedataOrigin::Override};
    if (const auto pin = co_await _stateManager.Read<PinnedGamedata>(PinnedState, {}, ct);
        pin.Version == _identifier.Version && !pin.Key.empty())
        co_return {pin.Key, pin.Experiment, GamedataOrigin::Pinned};

    std::string key = co_await _gamedataManager->ReadManifestKey(ct);
    if (key.empty())
        throw UnavailableException("No gamedata key available");
    co_return {std::move(key), {}, GamedataOrigin::Static};
}

Task<GamedataIdentifier> DefaultVantorService::ReadCurrentGamedataIdentifier(CancellationToken ct) {
    try {
        co_return {_identifier.Game, (co_await ReadCurrentGamedataKey(ct)).Key};
    } catch (const std::exception&) {
        // `UpdateManifest` relies on this empty result to go on when the current data cannot be
        // determined.
        co_return {};
    }
}

Task<> DefaultVantorService::SetExperiment(ClientExperiment experiment, CancellationToken ct) {
    // Set before the write, so the next manifest request uses the new variant whatever becomes of
    // the write. The staged and loaded experiments stay as they are.
    _experimentTarget = std::move(experiment);
    return _stateManager.Write(ExperimentState, _experimentTarget, ct);
}

Task<> DefaultVantorService::ClearExperiment(CancellationToken ct) {
    _experimentTarget = ClientExperiment::Default();
    return _stateManager.Clear(ExperimentState, ct);
}

Task<> DefaultVantorService::ClearOverride(CancellationToken ct) {
    return _stateManager.Clear(OverrideState, ct);
}

bool DefaultVantorService::HasStoredGamedata() {
    // Looks at the key alone, so a pin from another client version counts here although loading
    // passes over it.
    return !_stateManager.Read<PinnedGamedata>(PinnedState).Key.empty() ||
           !_stateManager.Read<GamedataReference>(OverrideState).Reference.empty();
}

// Only stored data is cleared. The members keep their values, so `GamedataLoaded` names the former
// set until the next load.
Task<> DefaultVantorService::RevertToBuiltinGamedata(CancellationToken ct) {
    return WhenAll({ClearOverride(ct), _stateManager.Clear(PinnedState, ct), _gamedataManager->ClearCache(ct)});
}

} // namespace VORN::Vantor
