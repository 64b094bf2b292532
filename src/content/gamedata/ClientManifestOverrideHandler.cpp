#include "content/gamedata/ClientManifestOverrideHandler.h"

#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "foundation/logging/LogChannels.h"
#include "foundation/storage/FileStorage.h"
#include "platform/Folders.h"
#include "json/JsonApi.h"

namespace VORN::Tarnox {

ClientManifestOverrideHandler::ClientManifestOverrideHandler() = default;
ClientManifestOverrideHandler::~ClientManifestOverrideHandler() = default;

FileStorage& ClientManifestOverrideHandler::PersistentDataStorage() {
    if (!_persistentDataStorage) {
        _persistentDataStorage = std::make_unique<FileStorage>(
            Platform::Folders::Persistent() / StorageFolder,
            LogChannels::Engine("storage", LogLevel::Error | LogLevel::Warning | LogLevel::Info));
    }
    return *_persistentDataStorage;
}

void ClientManifestOverrideHandler::SaveOverride(const MutableClientManifestOverride& edited) {
    _clientManifestOverride = New<ClientManifestOverride>(edited);
    try {
        PersistentDataStorage().WriteTransactional(StorageFilename,
                                                   Convert::ToStream(JsonApi::Serialize(*_clientManifestOverride)));
    } catch (...) {
        EngineLog::Error(DescribeException(std::current_exception()));
    }
}

} // namespace VORN::Tarnox
