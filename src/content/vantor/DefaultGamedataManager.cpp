/*
 * Keeps a local cache of gamedata sets and loads sets from it. Load, Pull and Prune first resolve
 * the identifier, then obtain the manifest, and from it derive the objects to work on. Load reads
 * the cache before the shipped copy; Pull fills the cache, asking the shipped copy before the
 * service; Prune hands the cache the set to keep. Cache entries that cannot be read do not stop a
 * pull: they are fetched and written again.
 */
#include "content/vantor/DefaultGamedataManager.h"

#include "content/vantor/GamedataManifestObject.h"
#include "content/vantor/GamedataSet.h"
#include "content/vantor/NotfoundException.h"
#include "content/vantor/VantorJson.h"
#include "foundation/logging/Log.h"

namespace VORN::Vantor {
namespace {

// Unset names select every object of the manifest, while a set but empty list selects none. Named
// objects come in the order asked for, and a name given twice is listed twice.
std::vector<GamedataObjectIdentifier> ObjectsOf(const GamedataSet& set, const ObjectNames& names = {}) {
    std::vector<GamedataObjectIdentifier> objects;
    const auto add = [&](const std::string& name, const GamedataManifestObject& entry) {
        objects.push_back({set.Identifier.Game, set.Identifier.Key, name, entry.Filename, entry.Key});
    };
    if (!names) {
        for (const auto& [name, entry] : set.Manifest.Objects)
            add(name, entry);
        return objects;
    }
    for (const std::string& name : *names) {
        // The list is built whole before the first load is started, so an unknown name fails
        // without reading any object.
        const GamedataManifestObject* entry = set.Manifest.Objects.Find(name);
        if (!entry)
            throw ValidationException("Gamedata set does not contain object: " + name);
        add(name, *entry);
    }
    return objects;
}
} // namespace

// The pointers stored and builtin are copied, not moved, because the two prioritized readers
// initialized after them still need both.
DefaultGamedataManager::DefaultGamedataManager(Log logger, Shared<IGamedataResolver> resolver,
                                               Shared<IGamedataReadWritePruner> stored,
                                               Shared<IGamedataReaderStatic> builtin, Shared<IGamedataReader> remote)
    : _logger(std::move(logger)), _resolver(std::move(resolver)), _stored(stored), _static(builtin),
      _loader({stored, builtin}), _source({builtin, remote}) {}

Task<std::pair<GamedataSet, GamedataObjects>>
DefaultGamedataManager::Load(GamedataIdentifier identifier, ObjectNames objectNames, CancellationToken ct) {
    // From here on the resolved identifier counts, since its game and key go into the identifier
    // of each object.
    GamedataSet set{co_await _resolver->Resolve(identifier, ct)};
    set.Manifest = co_await LoadManifest(set.Identifier, ct);

    std::vector<Task<GamedataObject>> loads;
    for (const GamedataObjectIdentifier& object : ObjectsOf(set, objectNames))
        loads.push_back(LoadObject(object, ct));
    // Waits on copies of the tasks; the originals are read below, which keeps the results in the
    // order of ObjectsOf.
    co_await WhenAll({loads.begin(), loads.end()});

    GamedataObjects objects;
    std::ranges::transform(loads, std::back_inserter(objects), &Task<GamedataObject>::Result);
    co_return {std::move(set), std::move(objects)};
}

Task<GamedataSet> DefaultGamedataManager::Pull(GamedataIdentifier identifier, CancellationToken ct) {
    GamedataSet set{co_await _resolver->Resolve(identifier, ct)};
    set.Manifest = co_await PullManifest(set.Identifier, ct);

    const auto siblings = CancellationSource::Linked({ct});
    // Runs on every way out. After the first fault it cancels the pulls still running, without
    // touching the caller's own token.
    const Finally stopTheRest([&] { siblings.Cancel(); });
    std::vector<AnyTask> pulls;
    for (const GamedataObjectIdentifier& object : ObjectsOf(set))
        pulls.push_back(PullObject(object, siblings.Token()));
    co_await WhenAllOrFirstFault(std::move(pulls));
    co_return set;
}

Task<> DefaultGamedataManager::Prune(GamedataIdentifier identifier, CancellationToken ct) {
    GamedataSet set{co_await _resolver->Resolve(identifier, ct)};
    std::vector kept{set.Identifier};
    try {
        set.Manifest = co_await LoadManifest(set.Identifier, ct);
    } catch (const UnavailableException&) {
        // With nothing kept and a manifest that is still empty, both prune calls below get empty
        // lists, just as in ClearCache. Another kind of exception leaves before anything is
        // pruned.
        kept.clear();
    }
    co_await WhenAll({_stored->PruneManifests(kept, ct), _stored->PruneObjects(ObjectsOf(set), ct)});
}

Task<> DefaultGamedataManager::ClearCache(CancellationToken ct) {
    return WhenAll({_stored->PruneManifests({}, ct), _stored->PruneObjects({}, ct)});
}

Task<GamedataManifest> DefaultGamedataManager::LoadManifest(GamedataIdentifier identifier, CancellationToken ct) {
    try {
        co_return Validated::Deserialize<GamedataManifest>(co_await _loader.ReadManifest(identifier, ct));
    } catch (const std::exception& error) {
        _logger.ErrorFormat("Failing loading gamedata manifest: {0}, error was: {1}", identifier, error);
        throw;
    }
}

Task<GamedataObject> DefaultGamedataManager::LoadObject(GamedataObjectIdentifier identifier, CancellationToken ct) {
    try {
        co_return {identifier, co_await _loader.ReadObject(identifier, ct)};
    } catch (const std::exception& error) {
        _logger.ErrorFormat("Failing loading gamedata object: {0}, error was: {1}", identifier, error);
        throw;
    }
}

Task<GamedataManifest> DefaultGamedataManager::PullManifest(GamedataIdentifier identifier, CancellationToken ct) {
    if (!_stored->Lacks(identifier)) {
        try {
            co_return Validated::Deserialize<GamedataManifest>(co_await _stored->ReadManifest(identifier, ct));
        } catch (...) {
            // Does not rethrow: a stored manifest that cannot be read or parsed is replaced from
            // the sources below.
            WarnOfStored("manifest", identifier.ToString(), std::current_exception());
        }
    }
    try {
        const std::string json = co_await _source.ReadManifest(identifier, ct);
        // Must succeed before the write, so a manifest that does not parse is not stored.
        GamedataManifest manifest = Validated::Deserialize<GamedataManifest>(json);
        co_await _stored->WriteManifest(identifier, json, ct);
        co_return manifest;
    } catch (...) {
        if (!ct.IsCancellationRequested())
            _logger.ErrorFormat("Failed reading gamedata manifest from sources: {0}", identifier);
        throw;
    }
}

Task<> DefaultGamedataManager::PullObject(GamedataObjectIdentifier identifier, CancellationToken ct) {
    if (!_stored->Lacks(identifier)) {
        try {
            // Only whether this throws matters; the opened object is dropped. Objects stored by an
            // earlier, interrupted pull are thus not fetched again.
            _stored->OpenObject(identifier);
            co_return;
        } catch (...) {
            WarnOfStored("object", identifier.ToString(), std::current_exception());
        }
    }
    try {
        co_await _stored->WriteObject(identifier, co_await _source.ReadObject(identifier, ct), ct);
    } catch (const std::exception& error) {
        // Siblings cancelled after the first fault stay quiet, so the log shows the failure that
        // caused it.
        if (!ct.IsCancellationRequested())
            _logger.ErrorFormat("Failed reading source object: {0}, error was: {1}", identifier, error);
        throw;
    }
}

void DefaultGamedataManager::WarnOfStored(std::string_view what, const std::string& identifier,
                                          const std::exception_ptr& error) const {
    // Nothing stored is the usual case before a first pull, so it is not worth a warning.
    if (IsException<NotfoundException>(error))
        return;
    _logger.WarningFormat(IsException<ValidationException>(error)
                              ? "Stored gamedata {0} was invalid: {1}, error was: {2}"
                              : "No stored gamedata {0} available: {1}, error was: {2}",
                          what, identifier, ExceptionMessage(error));
}

} // namespace VORN::Vantor
