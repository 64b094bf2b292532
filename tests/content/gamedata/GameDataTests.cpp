/*
 * Checks the game data shipped with the game, the manager that hands it out and a region lookup.
 * The shipped manifest leads to one file per section; the sections are joined into one document,
 * read into TarnoxGameData by reflection and written back to see what was dropped. The manager is
 * a shared instance, so its tests install or free the data themselves before they ask for it.
 */
#include "content/gamedata/GameDataManager.h"
#include "content/gamedata/GeneralData.h"
#include "content/gamedata/TarnoxGameData.h"
#include "core/Text.h"
#include "records/AppCore.h"
#include "records/ads/AdPlacementsDataCollection.h"
#include "records/ads/DailyVideoPlacement.h"
#include "records/content/KeyReference.h"
#include "records/content/TypedKeyReferences.h"
#include "records/crew/BoardData.h"
#include "records/crew/CharacterData.h"
#include "records/events/HuntData.h"
#include "records/events/MissionsData.h"
#include "records/run/RunConfigurationData.h"
#include "json/JsonApi.h"
#include "json/JsonList.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace VORN::Tarnox {
namespace {

JsonValue ReadShipped(const std::string& fileName) {
    std::ostringstream text;
    // The temporary stream lives until the end of this statement, long enough for its whole buffer
    // to be copied.
    text << std::ifstream(AppCore::StreamingAssetsPath() + "/vantor/gamedata/" + fileName).rdbuf();
    JsonValue json = JsonApi::DeserializeDom(text.str());
    EXPECT_TRUE(json.AsDict()) << fileName;
    return json;
}

JsonDict ReadShippedSections() {
    const JsonDict manifest = JsonDict::Deserialize(ReadShipped("manifest.json").ToString());
    JsonDict sections;
    // The manifest maps a section name to an object whose filename is authored in any case; the
    // file is looked up in lower case.
    for (const auto& [name, object] : manifest.GetDict("objects"))
        sections[name] = ReadShipped(ToLower(object.AsDict()->GetString("filename")));
    return sections;
}

/// The reader skips what it does not know, so a misspelt key or name shows only as something lost on the way back.
void ExpectNothingLost(const JsonValue& authored, const JsonValue& written, const std::string& path) {
    // Walks both documents side by side and compares names and list lengths, not the values at the
    // leaves. A failed ASSERT ends only the current call, so sibling members are still checked.
    if (const JsonDict* members = authored.AsDict()) {
        ASSERT_TRUE(written.AsDict()) << path;
        for (const auto& [name, value] : *members) {
            // A name may be missing from the written side if its authored value is zero, an empty
            // string or "None"; anything else counts as lost.
            if (const JsonValue* kept = written.AsDict()->Find(name))
                ExpectNothingLost(value, *kept, path + "." + name);
            else if (value.ToDouble() != 0.0 && value != JsonValue("") && value != JsonValue("None"))
                ADD_FAILURE() << path << "." << name << " is not read";
        }
    } else if (const JsonList* items = authored.AsList()) {
        ASSERT_TRUE(written.AsList() && written.AsList()->size() == items->size()) << path;
        for (size_t i = 0; i < items->size(); ++i)
            ExpectNothingLost((*items)[i], (*written.AsList())[i], path + "[" + std::to_string(i) + "]");
    }
}

TEST(ShippedGameData, HasEverySectionAndNoKeyThatIsNotRead) {
    const JsonValue sections = ReadShippedSections();
    // The comparison below walks only what was authored, so this count is what catches a field
    // that has no section.
    EXPECT_EQ(sections.AsDict()->size(), TypeOf<TarnoxGameData>().Fields.size());
    const auto data = JsonApi::ReflectionDeserializeDom<TarnoxGameData>(sections);
    ExpectNothingLost(sections, JsonApi::ReflectionSerializeDom(data), "");
}

TEST(ShippedGameData, HoldsWhatTheGameReliesOn) {
    const auto data = JsonApi::ReflectionDeserializeDom<TarnoxGameData>(ReadShippedSections());
    ASSERT_FALSE(data->HasNullData());
    // KeyReference::Get takes no data object, so the data must be installed in the shared manager
    // before the lookups below.
    GameDataManager::Instance().SetDataObject(data, "hash", false);

    EXPECT_FALSE(data->General()->NewProfileRewards.empty());
    EXPECT_TRUE(KeyReference<CharacterData>::Get("brisk"));
    EXPECT_FALSE(data->Missions()->RepeatableSets.empty());
    EXPECT_TRUE(data->Hunts()->WordHunt->TimeSlot());
    EXPECT_TRUE(data->AdPlacements()->DailyVideoPlacement->RewardLootTable());
    EXPECT_GT(data->RunConfiguration()->ReviveCosts->ReviveTime, 0);
}

TEST(GameDataManager, OnlyTheEarlySectionsMayBeAskedForBeforeInstallation) {
    // An earlier test may have left data installed. Without it, General answers null, while Hunts
    // throws.
    GameDataManager::Free();
    EXPECT_FALSE(GameDataManager::Instance().General());
    EXPECT_THROW(GameDataManager::Instance().Hunts(), NullReferenceException);
}

TEST(GeneralData, FindsARegionsTierInAnyCase) {
    GeneralData general;
    EXPECT_EQ(general.GetRegionTier("us"), -1);
    general.RegionTiers = {{"us", "ca"}, {"de"}};
    // Tiers count from 1 in list order, so "de" in the second list gives 2. A region in no list,
    // or an empty table, gives -1.
    EXPECT_EQ(general.GetRegionTier("DE"), 2);
    EXPECT_EQ(general.GetRegionTier("fr"), -1);
}

} // namespace
} // namespace VORN::Tarnox
