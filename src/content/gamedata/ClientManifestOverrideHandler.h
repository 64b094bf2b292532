#pragma once

#include "content/gamedata/ClientManifestOverride.h"
#include "content/gamedata/MutableClientManifestOverride.h"
#include "content/vantor/ClientManifest.h"
#include "core/Ref.h"

#include <memory>

namespace VORN {
class FileStorage;
}

namespace VORN::Tarnox {

/// Stores an override. This build never loads or applies one.
class ClientManifestOverrideHandler {
public:
    static constexpr const char* StorageFolder = "vantor";
    static constexpr const char* StorageFilename = "manifestoverride";

    ClientManifestOverrideHandler();
    ~ClientManifestOverrideHandler();

    Shared<ClientManifestOverride> LoadOverride(bool forceReload) const { return nullptr; }
    Vantor::ClientManifest OverrideManifest(Vantor::ClientManifest manifest) const { return manifest; }
    /// Null until one is saved.
    const Shared<ClientManifestOverride>& Override() const { return _clientManifestOverride; }
    /// A failed write is only logged.
    void SaveOverride(const MutableClientManifestOverride& edited);

private:
    FileStorage& PersistentDataStorage();

    Shared<ClientManifestOverride> _clientManifestOverride;
    std::unique_ptr<FileStorage> _persistentDataStorage; ///< Made at the first save.
};

} // namespace VORN::Tarnox
