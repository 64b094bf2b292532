#include "content/gamedata/GameDataManager.h"

#include "engine/scene/FrameLoop.h"

#include <utility>

namespace VORN::Tarnox {

GameDataManager& GameDataManager::Instance() {
    static GameDataManager& instance = *new GameDataManager; // Never destroyed: other statics may read it at exit.
    // A game that ends takes its data along, so that the next one in this process installs its own.
    static bool freedAtShutdown = false;
    if (!std::exchange(freedAtShutdown, true)) {
        FrameLoop::DestroyAtShutdown([] {
            Free();
            freedAtShutdown = false;
        });
    }
    return instance;
}

void GameDataManager::SetDataObject(Shared<ITarnoxDataProvider> dataObject, std::string dataHash, bool isRemoteData) {
    GamedataHash = std::move(dataHash);
    _dataObject = std::move(dataObject);
    IsRemoteGamedata = isRemoteData;
    _dataObject->RegisterReferences();
}

} // namespace VORN::Tarnox
