/*
 * Loads a small collection authored as YAML and checks its lookup by name and its gathering
 * settings. The fixture writes the templates and the collection that lists them, then loads it for
 * the tests to read.
 */
#include "content/gamedata/AssetCollection.h"
#include "core/Reflect.h"
#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace VORN::Tarnox {

class ThingCollection final : public AssetCollection<SceneObject> {};
VORN_REFLECT(ThingCollection, AssetCollection<SceneObject>) {}

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AssetCollections : public EngineTest {
protected:
    AssetCollections() {
        Author("things.templates.yaml", "{a: {}, b: {}, fallback: {}}");
        Author("collections.assets.yaml", R"(
things:
  type: ThingCollection
  loadedAssets: [a, b]
  defaultAsset: fallback
  configuration: {includeFolders: [world/things], excludeFolders: [world/things/old], sortOnReload: false}
)");
        Things = Assets::Load<ThingCollection>("things");
    }

    Ref<ThingCollection> Things;
};

TEST_F(AssetCollections, ANameThatIsNotListedGivesTheDefault) {
    struct Case {
        std::string_view Name;
        std::string_view Expected;
        bool Found;
    };
    // Names are matched exactly: "B" misses b, and "c" and the empty name are not listed, so these
    // three give fallback.
    for (const auto& [name, expected, found] : {Case{"b", "b", true}, Case{"B", "fallback", false},
                                                Case{"c", "fallback", false}, Case{"", "fallback", false}}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Things->GetAsset(name)->Name(), expected);
        Ref<SceneObject> asset;
        EXPECT_EQ(Things->TryGetAsset(name, asset), found);
        // The reference is filled with the default even when TryGetAsset returns false, so false
        // does not mean null.
        ASSERT_TRUE(asset);
        EXPECT_EQ(asset->Name(), expected);
    }
}

TEST_F(AssetCollections, TheGatheringSettingsAreReadButTheListStaysAsAuthored) {
    const AssetCollectionConfiguration& configuration = Things->Configuration;
    EXPECT_THAT(configuration.IncludeFolders, ElementsAre("world/things"));
    EXPECT_THAT(configuration.ExcludeFolders, ElementsAre("world/things/old"));
    EXPECT_FALSE(configuration.SortOnReload);
    // This setting and the next are not in the YAML, so their defaults show.
    EXPECT_FALSE(configuration.ClearOnReload);
    EXPECT_TRUE(configuration.UseIncludeAndExcludeFolders);
    // Gathering finds nothing here, so the count of 2 comes from the authored a and b; the default
    // is not counted.
    EXPECT_THAT(configuration.FindConfiguredAssetsOfType<SceneObject>(), IsEmpty());
    EXPECT_EQ(Things->Count(), 2);
}

} // namespace
} // namespace VORN::Tarnox
