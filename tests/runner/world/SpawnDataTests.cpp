#include "core/Exception.h"
#include "records/world/SpawnData.h"
#include "records/world/SpawnSetData.h"
#include "json/JsonApi.h"

#include <gmock/gmock.h>

namespace VORN::Tarnox {
namespace {

TEST(SpawnSetData, AMutatorsSetBlocksOthersWhereTheGameDatasDoesNot) {
    constexpr std::string_view Json =
        R"({"id": "set", "activationMode": "Chance", "spawnEntries": [{"spawnId": "key", "groups": ["Medium"]}]})";
    const auto fromGameData = JsonApi::Deserialize<SpawnSetData>(Json);
    const auto fromMutator = SpawnSetData::FromJsonDict(JsonDict::Deserialize(Json));
    EXPECT_TRUE(fromGameData->AllowsOtherSpawnSets);
    EXPECT_FALSE(fromMutator->AllowsOtherSpawnSets);

    fromMutator->AllowsOtherSpawnSets = true;
    EXPECT_EQ(JsonApi::Serialize(fromMutator), JsonApi::Serialize(fromGameData));
    EXPECT_THROW(SpawnSetData::FromJsonDict({{"activationMode", "always"}}), ArgumentException);
}

} // namespace
} // namespace VORN::Tarnox
