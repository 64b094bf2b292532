/*
 * Checks the animation preview tools piece by piece: the lists of characters, boards and clips,
 * the reading of ids from file names, the frame player, the camera presets, the filtered dropdown
 * and the screen capture. The fixture name is an alias of EngineTest, so those tests get a running
 * engine, while the file name test needs none and is a plain TEST. Lists, content ids and presets
 * are called directly; the player and the capture also need frames to be run between the calls.
 * The lists outlive a single test, so the test that reads them resets them first.
 */
#include "meta/crew/display/CharacterConfig.h"
#include "tools/debug/AnimPreviewerPlayer.h"
#include "tools/debug/AnimationPreviewer.h"
#include "tools/debug/AnimationPreviewerCameraPreset.h"
#include "tools/debug/AnimationPreviewerSettings.h"
#include "tools/debug/FilteredDropdown.h"
#include "tools/debug/ScreenCaptureController.h"

#include "engine/animation/AnimationClip.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "foundation/settings/RecordReader.h"
#include "platform/Files.h"
#include "support/EngineTest.h"
#include "tools/debug/DebugContentInjector.h"
#include "json/JsonApi.h"

#include <glm/gtc/quaternion.hpp>

namespace VORN::Tarnox {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Optional;
using AnimationPreviewer = EngineTest;

TEST_F(AnimationPreviewer, ListsTheOutfitsAndUpgradesOfThePackedModels) {
    namespace Selector = AnimPreviewerSelectorHelper;
    // The lists belong to the namespace and not to an object, so lists built earlier in the same
    // process would make the lookup below succeed. The reset makes the order of tests irrelevant.
    Selector::Reset();
    // Nothing is looked up before the lists are built.
    EXPECT_EQ(Selector::GetCharacterOutfits("brisk"), std::nullopt);
    // Asking for the list is what builds it: the same outfit lookup that gave nothing above gives
    // two outfits right after this call.
    EXPECT_THAT(Selector::GetCharactersList(), Contains("brisk"));
    EXPECT_THAT(Selector::GetCharacterOutfits("brisk"), Optional(ElementsAre("astro", "default")));
    // The chasers' and the shared models name no outfit, and are left out.
    EXPECT_EQ(Selector::GetCharacterOutfits("dog"), std::nullopt);
    EXPECT_THAT(Selector::GetBoardsList(), Contains("comet"));
    EXPECT_THAT(Selector::GetBoardUpgrades("comet"), Optional(ElementsAre("boosters")));
    // An empty id gives no value at all, which differs from a list without entries.
    EXPECT_EQ(Selector::GetBoardUpgrades(""), std::nullopt);
    EXPECT_THAT(Selector::GetAllCharacterAnimations({}), Contains("run"));
    EXPECT_NE(Selector::GetCharacterAnimationClip("run"), nullptr);

    // A character's own clips and configuration, by its id in any case.
    EXPECT_EQ(Selector::GetCharacterAnimationClip("Brisk", "run"), Selector::GetCharacterAnimationClip("run"));
    EXPECT_EQ(Selector::GetCharacterAnimationClip("brisk", "no_such_clip"), nullptr);
    // The clip "run" exists under the one-argument lookup, yet an id without a configuration gets
    // null: there is no fall back to the general clips.
    EXPECT_EQ(Selector::GetCharacterAnimationClip("dog", "run"), nullptr);
    EXPECT_THAT(Selector::GetCharacterAnimationsFor("brisk"), Contains("run"));
    EXPECT_THAT(Selector::GetCharacterAnimationsFor("dog"), testing::IsEmpty());
    // The id is matched in any case, but the configuration keeps its own lower-case spelling.
    const Shared<CharacterConfig> config = Selector::GetCharacterConfig("BRISK");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->CharacterId, "brisk");
    // An ASSERT, because the lines below index the second outfit and must not run on a shorter
    // list.
    ASSERT_EQ(config->Outfits.size(), 2u);
    EXPECT_EQ(config->Outfits[1].OutfitId, "default");
    EXPECT_TRUE(config->Outfits[1].Run && config->Outfits[1].Idle && config->Outfits[1].Menu);
    EXPECT_EQ(Selector::GetCharacterConfig("brisk"), config);
    EXPECT_EQ(Selector::GetCharacterConfig("dog"), nullptr);
}

TEST(AnimationPreviewerNames, AnIdIsReadBetweenTheFirstAndTheLastSeparator) {
    using namespace DebugContentInjector;
    // The first "_" ends "brisk" and the last one starts "model", which leaves "Astro", given back
    // in lower case.
    EXPECT_EQ(ExtractIdFromFileName("brisk_Astro_model.glb", "_"), "astro");
    // With one separator the first and the last are the same, so nothing lies between them. In
    // "a__b" there are two, but the text between them is empty, and that counts as no id too.
    EXPECT_EQ(ExtractIdFromFileName("dog_model.glb", "_"), std::nullopt);
    EXPECT_EQ(ExtractIdFromFileName("a__b", "_"), std::nullopt);
    EXPECT_EQ(ExtractBoardIdFromPath("board_comet_model.glb", BoardPrefix), "comet");
    // The prefix decides: an upgrade's file has the same shape as a board's, but does not begin
    // with the board prefix.
    EXPECT_EQ(ExtractBoardIdFromPath("upgrade_comet_boosters_model.glb", BoardPrefix), std::nullopt);
    // The character is the part before the first separator, in lower case.
    EXPECT_EQ(GetCharacterIdFromFile("Brisk_default_model.glb"), "brisk");
}

TEST_F(AnimationPreviewer, ThePlayerCountsFramesAndGoesToThoseItIsGiven) {
    const Ref<SceneObject> host = SceneObject::Create("Player");
    const Ref<AnimPreviewerPlayer> player = host->AddComponent<AnimPreviewerPlayer>();
    RunFrames();
    EXPECT_EQ(player->GetTotalFrames(), 0);
    EXPECT_EQ(player->GetCurrentTime(), 0);
    player->SetAnimationToFrame(3); // Nothing to play: nothing happens.

    auto clip = New<AnimationClip>();
    // The player counts 30 frames to a second, so a length of 1 gives the 30 frames expected
    // below.
    clip->Length = 1;
    player->Init(SceneObject::Create("Model"), clip);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(player->GetTotalFrames(), 30);
    // A slider at 12.9 stands on frame 12.
    player->SetAnimationToFrame(static_cast<int>(12.9f));
    EXPECT_EQ(player->GetCurrentFrame(), 12);
    // Going to a frame also pauses, so the step that follows moves from 12 to exactly 13.
    EXPECT_FALSE(player->IsPlaying());
    player->StepFrame();
    EXPECT_EQ(player->GetCurrentFrame(), 13);
    player->StopCharacterAnimation();
    EXPECT_EQ(player->GetCurrentFrame(), 0);

    // A clip of no length has no frames, and frame 5 of it is its start.
    auto empty = New<AnimationClip>();
    // A second Init on the same player replaces the model and the clip, with no Dispose in
    // between.
    player->Init(SceneObject::Create("Model"), empty);
    player->SetAnimationToFrame(5);
    EXPECT_EQ(player->GetCurrentFrame(), 0);
    EXPECT_EQ(player->GetCurrentTime(), 0);
    player->Dispose();
    EXPECT_FALSE(player->IsPlayable());
}

TEST_F(AnimationPreviewer, PresetsRefuseATakenNameAndAnEmptyRotationIsNone) {
    AnimationPreviewerSettings settings;
    // Fills in the defaults, among them two presets. The counts and the index further down build
    // on these two.
    settings.InitializeIfEmpty();
    EXPECT_EQ(settings.ResolutionWidth, 1920);
    EXPECT_EQ(settings.ResolutionHeight, 1090);
    ASSERT_EQ(settings.Presets.size(), 2u);
    const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    EXPECT_TRUE(settings.AddCameraPreset("Side", *camera));
    EXPECT_FALSE(settings.AddCameraPreset("Side", *camera));
    // Names are compared with their case, so "side" is free while "Side" is taken. With the two
    // defaults this makes 4 presets, and the refused calls add nothing.
    EXPECT_TRUE(settings.AddCameraPreset("side", *camera));
    EXPECT_FALSE(settings.AddCameraPreset("", *camera));

    settings.GetCameraPreset("Menu Menu - Main")->ApplySettings(*camera);
    const Quat rotation = camera->GetTransform().Rotation();
    // A unit quaternion with w at 1 has no x, y or z, so it turns nothing. A rotation left at four
    // zeros would show as w 0 here.
    EXPECT_NEAR(rotation.w, 1, 1e-5f);
    EXPECT_NEAR(camera->GetTransform().Position().z, -20, 1e-4f);
    EXPECT_EQ(camera->FieldOfView, 50);

    // What is saved reads back the same.
    AnimationPreviewerSettings read;
    ASSERT_TRUE(ReadRecord(JsonApi::Serialize(settings), read));
    EXPECT_EQ(read.Presets.size(), 4u);
    // Added presets go behind the two defaults, so "Side" is at index 2, and the order survives
    // the round trip.
    EXPECT_EQ(read.Presets[2].Name, "Side");
    EXPECT_EQ(read.CaptureName, "Default-Capture");
}

TEST_F(AnimationPreviewer, TheFilterKeepsTheDropdownWhenNothingMatches) {
    const Ref<FilteredDropdown> dropdown = SceneObject::Create("Dropdown")->AddComponent<FilteredDropdown>();
    // Without options there is no selection: the index is -1 and the text is empty.
    dropdown->Setup({});
    EXPECT_EQ(dropdown->CurrentSelectionIndex(), -1);
    EXPECT_EQ(dropdown->CurrentSelection(), "");

    std::vector<std::string> raised;
    // The listener is added before the options are set, so the later check on the raised names
    // also shows that neither the setup nor the filter without a match raised anything.
    dropdown->OnSelectionChanged.Add(dropdown.Get(), [&](std::string selection) { raised.push_back(selection); });
    dropdown->Setup({"run", "run_magnet", "idle"});
    dropdown->Filter("zzz");
    EXPECT_THAT(dropdown->CurrentOptions(), ElementsAre("run", "run_magnet", "idle"));
    dropdown->Filter("idle");
    EXPECT_THAT(dropdown->CurrentOptions(), ElementsAre("idle"));
    EXPECT_THAT(raised, ElementsAre("idle"));
    // Matches "run_magnet" and "idle" but not "run". The selected text stays the same while its
    // index moves from 0 to 1, and a changed index alone raises no event.
    dropdown->Filter("e");
    EXPECT_EQ(dropdown->CurrentSelectionIndex(), 1); // Still "idle", now after "run_magnet".
    EXPECT_THAT(raised, ElementsAre("idle"));
}

TEST_F(AnimationPreviewer, AnOverriddenCaptureWritesItsOwnNameAtItsOwnSize) {
    const Ref<SceneObject> host = Spawn("Camera: {}\nScreenCaptureController: {camera: $}\n");
    const Ref<ScreenCaptureController> capture = host->GetComponent<ScreenCaptureController>();
    RunFrames();
    const Platform::TemporaryFolder folder;
    AnimationPreviewerCameraPreset preset{.Name = "Close", .Position = SerializableVector3(Vec3(0, 2, -3)), .Fov = 30};
    // The overriding preset reaches the camera at once, which is why its field of view is checked
    // before a picture is taken.
    capture->OverwriteSetting("Still/one", folder.Path().string(), Vec2(64, 32), preset);
    EXPECT_EQ(host->GetComponent<Camera>()->FieldOfView, 30);
    capture->TakeScreenShot();
    // The call merely starts the capture; the picture needs frames to be run before it is on disk.
    EXPECT_TRUE(capture->IsCapturing());
    // The preview keeps the 2:1 shape of the 64 by 32 picture, here eight times as large. The file
    // itself keeps the width of 64.
    EXPECT_EQ(capture->PreviewSize(), Vec2(512, 256));
    RunFrames(3);
    EXPECT_FALSE(capture->IsCapturing());
    // The name passes the storage's rule for file names.
    const std::string png = Platform::ReadFile(folder.Path() / "Still_one.png");
    EXPECT_EQ(Bitmap::Measure(std::as_bytes(std::span(png))).Width, 64);
}

} // namespace
} // namespace VORN::Tarnox
