/*
 * Puts a dressed runner into a started run, so that tests can steer him and ask what his graphics
 * show. SetUp fills the global game data and profile first, then creates the runner, loads an
 * outfit and plays through the start transition. Load changes the outfit through the same profile
 * and waits for the result that the loading callback stores in Loads. Clip and Shows read the
 * outcome from the live animator and the transform tree.
 */
#pragma once

#include "RunnerTest.h"
#include "content/assets/AssetManager.h"
#include "content/gamedata/GameDataManager.h"
#include "content/gamedata/TarnoxGameData.h"
#include "engine/scene/FrameLoop.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "records/crew/BoardsInventoryModel.h"
#include "records/crew/CharactersInventoryModel.h"
#include "runner/character/effects/CharacterEffectsController.h"
#include "runner/character/graphics/CharacterGraphicsController.h"
#include "runner/character/graphics/CharacterPropsController.h"
#include "runner/session/Hoverboard.h"
#include "json/JsonApi.h"

namespace VORN::Tarnox {

/// The shipped runner with his graphics, in a run.
class GraphicsTest : public RunnerTest {
protected:
    void SetUp() override {
        GameDataManager::Instance().SetDataObject(
            JsonApi::Deserialize<TarnoxGameData>(
                R"({"boards": {"boards": {"manta": {"id": "manta"}, "comet": {"id": "comet"}}}, "lootboxes": {}, "loottables": {}, "characters": {}, "products": {}, "shop": {}, "challenges": {}, "scheduler": {}})"),
            "", false);
        AppManagers::Profiles().Current = New<ProfileModel>();
        AppManagers::Profiles().Current->Boards->SelectedBoard = "default";
        FrameLoop::Add(FramePhase::EndOfFrame, {this, [] { AssetManager::Instance().Update(); }});
        SetUpRunner("run_character");
        Graphics = Runner->Graphics();
        Figure = Graphics->ModelGraphics();
        // Must be subscribed before the first Load, whose wait ends when this callback has stored
        // a result.
        Graphics->OnLoadingDone.Add(this, [this](bool loaded) { Loads.push_back(loaded); });
        ASSERT_TRUE(Load("brisk"));
        Assets::Load<BoolVariable>("IsInPlayState")->SetValue(true);
        Graphics->PrepareForRun(New<Hoverboard>(Assets::Load<HoverboardAnimationData>("board_animations")));
        Play(Graphics->OnStartRunTransition() + 0.1f);
        Begin();
    }

    bool Load(const std::string& character, const std::string& outfit = "default") {
        AppManagers::Profiles().Current->Characters->SelectedCharacter = {character, outfit};
        // Without this, the wait below would end at once on the previous outcome.
        Loads.clear();
        Graphics->ReloadCharacter();
        // False both when the load reports failure and when no report comes in time.
        return RunUntil([&] { return !Loads.empty(); }) && Loads.back();
    }

    /// The clip that covers all others.
    std::string Clip() const {
        const Animator& animator = *Figure->Animator();
        std::vector<AnimatorClipInfo> clips;
        for (int layer = animator.LayerCount() - 1; layer >= 0; --layer) {
            animator.GetCurrentClips(layer, clips);
            for (const AnimatorClipInfo& clip : clips) {
                // The product is the share that reaches the pose: a clip at 0.6 on a layer at 0.8
                // gives 0.48 and is passed over. An even cross-fade can therefore yield an empty
                // name.
                if (clip.Weight * animator.GetLayerWeight(layer) > 0.5f)
                    return clip.Clip->Name();
            }
        }
        return "";
    }

    /// Whether an instance of that template is active on the runner.
    bool Shows(std::string_view name) const {
        // Instances carry a suffix such as "(Clone)", so only the beginning of the name is
        // compared.
        return std::ranges::any_of(Runner->GetComponentsInChildren<Transform>(),
                                   [&](const Transform* part) { return part->Name().starts_with(name); });
    }

    Ref<CharacterGraphicsController> Graphics;
    Ref<CharacterGraphics> Figure;
    std::vector<bool> Loads;
};

} // namespace VORN::Tarnox
