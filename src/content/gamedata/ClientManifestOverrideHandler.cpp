#include "content/gamedata/ClientManifestOverrideHandler.h"

#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "foundation/logging/LogChannels.h"
#include "foundation/storage/FileStorage.h"
#include "platform/Folders.h"
#include "json/JsonApi.h"

namespace VORN::Tarnox {

void ClientManifestOverrideHandler::SaveOverride(const MutableClientManifestOverride& edited) {
    _clientManifestOverride = New<ClientManifestOverride>(ClientManifestOverride{edited});
    try {
        FileStorage storage(Platform::Folders::Persistent() / StorageFolder,
                            LogChannels::Engine("storage", LogLevel::Error | LogLevel::Warning | LogLevel::Info));
        storage.WriteTransactional(StorageFilename, Convert::ToStream(JsonApi::Serialize(*_clientManifestOverride)));
    } catch (...) {
        EngineLog::Error(DescribeException(std::current_exception()));
    }
}

} // namespace VORN::Tarnox
