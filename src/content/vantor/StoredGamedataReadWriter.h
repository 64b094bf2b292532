/*
 * Declares the store that answers, fills and prunes the local copy of gamedata. The class holds no
 * state but its two storages, so what it has is decided by the files alone and lasts as long as
 * they do.
 */
#pragma once

#include "content/vantor/GamedataIdentifier.h"
#include "content/vantor/GamedataObjectIdentifier.h"
#include "content/vantor/IGamedataReadWritePruner.h"
#include "foundation/storage/FileStorage.h"

namespace VORN::Vantor {

/// The cache. Only checked bytes are written, and always whole, so reads do not check again.
class StoredGamedataReadWriter final : public IGamedataReadWritePruner {
public:
    StoredGamedataReadWriter(Shared<IStorage> manifestStorage, Shared<IStorage> objectStorage)
        : _manifestStorage(std::move(manifestStorage)), _objectStorage(std::move(objectStorage)) {}

    // Hash `ab12` and name `Units` give `ab12-Units`. Versions of an object with different hashes
    // thus lie side by side, and sets that share an unchanged object share its file. Changing the
    // form orphans what is already stored.
    static std::string ObjectKey(const GamedataObjectIdentifier& identifier) {
        return identifier.Hash + "-" + identifier.Name;
    }

    Task<std::string> ReadManifest(GamedataIdentifier identifier, CancellationToken ct) override;
    Task<std::string> ReadObject(GamedataObjectIdentifier identifier, CancellationToken ct) override;
    void OpenObject(const GamedataObjectIdentifier& identifier) const override;
    bool Lacks(const GamedataIdentifier& identifier) const override;
    bool Lacks(const GamedataObjectIdentifier& identifier) const override;
    Task<> WriteManifest(GamedataIdentifier identifier, std::string data, CancellationToken ct) override;
    Task<> WriteObject(GamedataObjectIdentifier identifier, std::string data, CancellationToken ct) override;
    Task<> PruneManifests(std::vector<GamedataIdentifier> keepIdentifiers, CancellationToken ct) override;
    Task<> PruneObjects(std::vector<GamedataObjectIdentifier> keepIdentifiers, CancellationToken ct) override;

private:
    // Two storages, since pruning keeps only the listed keys: in a common one, pruning manifests
    // would delete the objects too.
    Shared<IStorage> _manifestStorage;
    Shared<IStorage> _objectStorage;
};

} // namespace VORN::Vantor
