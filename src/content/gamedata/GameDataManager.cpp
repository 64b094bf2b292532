#include "content/gamedata/GameDataManager.h"

namespace VORN::Tarnox {

GameDataManager& GameDataManager::Instance() {
    static GameDataManager& instance = *new GameDataManager; // Never destroyed: other statics may read it at exit.
    return instance;
}

void GameDataManager::SetDataObject(Shared<ITarnoxDataProvider> dataObject, std::string dataHash, bool isRemoteData) {
    GamedataHash = std::move(dataHash);
    _dataObject = std::move(dataObject);
    IsRemoteGamedata = isRemoteData;
    _dataObject->RegisterReferences();
}

} // namespace VORN::Tarnox
