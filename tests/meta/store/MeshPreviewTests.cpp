/*
 * Drives the previews of a reward screen by handing products to one controller and watching which
 * widget turns on and what it loads. The fixture supplies a small set of game data, writes the
 * view and its slice as assets, opens the view and looks up the parts the tests need. Characters
 * and boards arrive some frames after they are asked for, so a test checks the loading state at
 * once and then waits for a callback or for the board's controller. The tests also cover repeated
 * requests, cleaning up and an unknown board.
 */
#include "content/gamedata/GameDataManager.h"
#include "content/gamedata/TarnoxGameData.h"
#include "engine/scene/Scene.h"
#include "meta/crew/display/MenuCharacter.h"
#include "meta/crew/preview/MeshBoardPreview.h"
#include "meta/crew/preview/MeshCharacterPreview.h"
#include "meta/crew/preview/MeshPreview.h"
#include "meta/store/widgets/MeshPreviewController.h"
#include "meta/store/widgets/MeshTokenBoostPreview.h"
#include "records/economy/ProductData.h"
#include "records/economy/RewardItemData.h"
#include "support/LogCapture.h"
#include "ui/ScreenTest.h"
#include "ui/images/RenderImage.h"
#include "json/JsonApi.h"

namespace VORN::Tarnox {
namespace {

using testing::Contains;
using testing::HasSubstr;

// The three previews of a reward screen, all hidden until a product asks for one. The studio lies apart from the UI,
// where only the preview camera looks.
constexpr const char* PreviewSlice = R"({preview_slice: {template: ui_slice, Slice: ,
  MeshPreviewController: {characterWidget: $CharacterWidget, boardWidget: $BoardWidget, tokenBoostWidget: $TokenWidget,
                          renderCamera: $PreviewCamera},
  children: {
    Studio: {position: [5000, 0, 0], children: {
      PreviewCamera: {position: [0, 6, -24], Camera: {depth: -10, clear: Nothing, cullingMask: [], bendAndFog: false, fieldOfView: 50}},
      Models: }},
    $Safe: {children: {
      CharacterWidget: {active: false, rect: {pos: [-250, 0], size: [480, 720]},
        MeshCharacterPreview: {graphicsParent: $Models, modelRoot: $CharacterModelRoot, renderImage: $},
        CharacterRenderImage: {renderImage: $CharacterImage, characterModelRoot: $CharacterHolder,
                               characterModel: $CharacterHolder/Character, thinkingOverlay: $CharacterThinking},
        children: {CharacterImage: {rect: fill, RenderImage: }, CharacterThinking: {active: false, rect: [80, 80], Image: },
                   CharacterModelRoot: , CharacterHolder: {children: {Character: {template: menu_character}}}}},
      BoardWidget: {active: false, rect: {pos: [250, 0], size: [480, 720]},
        MeshBoardPreview: {graphicsParent: $Models, modelRoot: $BoardModelRoot, renderImage: $},
        HoverboardRenderImage: {renderImage: $BoardImage, boardModelRoot: $BoardHolder, thinkingOverlay: $BoardThinking},
        children: {BoardImage: {rect: fill, RenderImage: }, BoardThinking: {active: false, rect: [80, 80], Image: },
                   BoardModelRoot: , BoardHolder: {layer: 3DUI}}},
      TokenWidget: {active: false, rect: [300, 300], MeshTokenBoostPreview: {tokenImageLoader: $, multiplierWidget: $Factor},
        SeasonHuntTokenImageLoader: ,
        children: {Factor: {MultiplierUpgradeWidget: {textLocalized: $Label, graphics: $Pill, modifierSubType: SeasonToken},
                            children: {Pill: {Image: }, Label: {TextLabel: , RichTextLocalized: }}}}}}}}}})";

// Wraps one reward item in a product, as the controller is given products. Types other than
// Character and Hoverboard become an Upgrade product, so a Currency item does too. The id is the
// item's with a suffix: "token_multiplier_low" gives "token_multiplier_low_product".
Shared<ProductData> Product(RewardType type, std::string item) {
    const auto product = New<ProductData>();
    // Has to come before the item string is moved into the reward item below, after which its
    // content can't be relied on.
    product->Id = item + "_product";
    product->ProductType = type == RewardType::Character    ? ProductType::Character
                           : type == RewardType::Hoverboard ? ProductType::Hoverboard
                                                            : ProductType::Upgrade;
    product->Items = {New<RewardItemData>(type, std::move(item))};
    return product;
}

class MeshPreviews : public ScreenTest {
protected:
    // The order matters: the game data is set and both assets are written before the view opens,
    // and the controller is found before the first call of Named, which searches below it.
    MeshPreviews() {
        // The data knows two boards, "default" and "manta", so any other board id, such as
        // "hovercraft", is an unknown one to the tests.
        GameDataManager::Instance().SetDataObject(
            JsonApi::Deserialize<TarnoxGameData>(
                R"({"boards": {"boards": {"default": {"id": "default"}, "manta": {"id": "manta"}}}, "lootboxes": {},
                    "loottables": {}, "characters": {}, "products": {}, "shop": {}, "challenges": {}, "scheduler": {}})"),
            "", false);
        Author("crew_preview.assets.yaml", "{preview: {base: ui_screen_view_base, sliceConfigList: preview_slice}}");
        Author("crew_preview_slice.templates.yaml", PreviewSlice);
        Open("preview");
        controller = Scene::FindComponent<MeshPreviewController>();
        characterWidget = Named("CharacterWidget");
        boardWidget = Named("BoardWidget");
        tokenWidget = Named("TokenWidget");
        character = characterWidget->GetComponent<CharacterRenderImage>();
        board = boardWidget->GetComponent<HoverboardRenderImage>();
        // Counts finished loads, which lets a test tell a reload from an outfit that simply stayed
        // in place.
        character->OnCharacterLoaded.Add([this](Ref<MenuCharacter>) { ++characterLoads; });
    }

    // Includes inactive parts, since the three widgets start switched off and could not be found
    // otherwise. The first part of that name wins, and a name that is not below the controller
    // gives null.
    Ref<SceneObject> Named(std::string_view name) const {
        for (const Ref<Transform>& part : controller->GetComponentsInChildren<Transform>(true)) {
            if (part->Name() == name)
                return &part->Owner();
        }
        return nullptr;
    }

    void Show(RewardType type, std::string item) { controller->ShowFromRewardItem(*Product(type, std::move(item))); }

    // Reads the widget's own switch and leaves its parents out of account, as it is this switch
    // that the slice sets to false at the start.
    bool Active(const Ref<SceneObject>& widget) const { return widget->ActiveSelf(); }

    Ref<MeshPreviewController> controller;
    Ref<SceneObject> characterWidget, boardWidget, tokenWidget;
    Ref<CharacterRenderImage> character;
    Ref<HoverboardRenderImage> board;
    int characterLoads = 0;
};

TEST_F(MeshPreviews, EachItemTypeShowsItsOwnWidgetAndOthersNone) {
    // Both become Upgrade products, as does the token booster further down, which does show a
    // widget. The product type alone therefore does not decide it.
    Show(RewardType::Upgrade, "score_booster");
    Show(RewardType::Currency, "Coins");
    EXPECT_FALSE(Active(characterWidget) || Active(boardWidget) || Active(tokenWidget));

    Show(RewardType::Character, "nimble");
    EXPECT_TRUE(Active(characterWidget));
    // Must be read before any frame runs: the load finishes in a later frame, and the flag drops
    // with it.
    EXPECT_TRUE(character->IsLoading());
    game.WaitUntil("nimble", [&] { return characterLoads == 1; });
    EXPECT_FALSE(character->IsLoading());
    // The item names no outfit, and the identifier comes out with "default" filled in.
    EXPECT_EQ(character->CurrentCharacter(), CharacterOutfitIdentifier::FromIDs("nimble", "default"));
    const Ref<RenderImage> image = characterWidget->GetComponentInChildren<RenderImage>();
    EXPECT_TRUE(image->Enabled());
    // Compares addresses, so the image has to show this very instance and not just a character of
    // the same outfit.
    EXPECT_EQ(image->Target().Get(), &character->Character()->Owner());
    // The model went into the studio, before the preview camera.
    EXPECT_TRUE(character->Character()->GetTransform().IsChildOf(&Named("Models")->GetTransform()));

    Show(RewardType::Hoverboard, "manta.glider");
    EXPECT_TRUE(Active(boardWidget));
    // The board has no load counter here; its controller, null until the board is there, marks the
    // end of the load.
    game.WaitUntil("manta", [&] { return board->BoardController() != nullptr; });
    EXPECT_EQ(board->CurrentBoard().ToString(), "manta.glider");
    // The holder is authored on the layer 3DUI, and the loaded board must have taken that layer
    // over from it.
    EXPECT_EQ(board->BoardController()->Owner().Layer(), Named("BoardHolder")->Layer());
    EXPECT_EQ(boardWidget->GetComponentInChildren<RenderImage>()->Target().Get(), &board->BoardController()->Owner());

    Show(RewardType::Upgrade, "token_multiplier_low");
    EXPECT_TRUE(Active(tokenWidget));
    EXPECT_EQ(tokenWidget->GetComponent<MeshTokenBoostPreview>()->ProductId(), "token_multiplier_low_product");
    // The booster's factor shows though the player holds no such modifier.
    EXPECT_TRUE(Named("Pill")->ActiveInHierarchy());
    // No show turns another widget off.
    EXPECT_TRUE(Active(characterWidget) && Active(boardWidget));
}

TEST_F(MeshPreviews, TheSameOutfitDoesNotReloadUntilCleanedUp) {
    // Names the outfit in full, so that the short form below has to be recognised as the same
    // identifier: "nimble" and "nimble.default" are equal.
    Show(RewardType::Character, "nimble.default");
    game.WaitUntil("nimble", [&] { return characterLoads == 1; });
    Show(RewardType::Character, "nimble"); // An empty outfit is the default one.
    EXPECT_FALSE(character->IsLoading());
    // Gives a load that started by mistake time to finish and raise the count to 2.
    game.Frames(10);
    EXPECT_EQ(characterLoads, 1);

    // Cleaning up sets the current outfit back to None. The next request for the same outfit then
    // differs from the current one and loads again, which the second load proves.
    character->Cleanup();
    EXPECT_EQ(character->CurrentCharacter(), CharacterOutfitIdentifier::None);
    // The image component stays in place but is disabled, so no picture of the removed character
    // is left on the widget.
    EXPECT_FALSE(characterWidget->GetComponentInChildren<RenderImage>(true)->Enabled());
    Show(RewardType::Character, "nimble.default");
    EXPECT_TRUE(character->IsLoading());
    game.WaitUntil("nimble again", [&] { return characterLoads == 2; });
}

TEST_F(MeshPreviews, ABoardIsShownAgainOnlyFromAnInstanceAndAnUnknownOneLeavesItIdle) {
    Show(RewardType::Hoverboard, "manta");
    game.WaitUntil("manta", [&] { return board->BoardController() != nullptr; });
    // Keeps the first instance to compare with: an equal controller after the second show means
    // the board was not built anew.
    const Ref<BoardController> shown = board->BoardController();
    // The upgrade left out in "manta" is the default one, so this asks for the board that is
    // already shown.
    Show(RewardType::Hoverboard, "manta.default");
    game.Frames(5);
    EXPECT_EQ(board->BoardController(), shown);

    // Asked twice while it loads, the board still arrives once.
    Show(RewardType::Hoverboard, "default");
    Show(RewardType::Hoverboard, "default");
    game.WaitUntil("default", [&] { return board->BoardController() != nullptr; });
    game.Frames(5);
    EXPECT_EQ(board->CurrentBoard().ToString(), "default");
    // Counts instances below the holder, so both a second copy of the default board and a manta
    // left behind would show up as 2.
    EXPECT_EQ(Named("BoardHolder")->GetComponentsInChildren<BoardController>().size(), 1u);

    // Made before the request, so that the line logged during it is captured.
    LogCapture log;
    Show(RewardType::Hoverboard, "hovercraft");
    EXPECT_THAT(log.Lines, Contains(HasSubstr("hovercraft")));
    // No frame runs between the request and these checks: an unknown id is turned down within the
    // call. The widget ends up with no board, no load under way, no overlay and a disabled image,
    // though another board was shown before.
    EXPECT_EQ(board->CurrentBoard(), BoardUpgradeIdentifier::None);
    EXPECT_FALSE(board->IsLoading());
    EXPECT_FALSE(Named("BoardThinking")->ActiveSelf());
    EXPECT_FALSE(boardWidget->GetComponentInChildren<RenderImage>(true)->Enabled());
}

} // namespace
} // namespace VORN::Tarnox
