/*
 * Turns the picks of five dropdowns into a model on the stage and a clip on the player. A
 * character pick refills the outfits and goes on to the outfit handler; an outfit, board or
 * upgrade pick builds a model id for ShowModel. ShowModel swaps the model and then applies the
 * current clip pick to the new one. The player poses the model but does not destroy it, so it must
 * let go before the model is replaced.
 */
#include "tools/debug/AnimPreviewerDriver.h"

#include "core/Reflect.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Pose.h"
#include "engine/assets/Assets.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Scene.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "tools/debug/AnimationPreviewer.h"

namespace VORN::Tarnox {

namespace {

constexpr const char* PreviewLayer = "Preview";

} // namespace

void AnimPreviewerDriver::Start() {
    namespace Selector = AnimPreviewerSelectorHelper;
    // Pairs each dropdown with its handler, so one loop subscribes them all and skips those that
    // are not set.
    const std::pair<Ref<FilteredDropdown>, void (AnimPreviewerDriver::*)(std::string)> wiring[] = {
        {_characters, &AnimPreviewerDriver::OnCharacterChanged},
        {_outfits, &AnimPreviewerDriver::OnOutfitChanged},
        {_boards, &AnimPreviewerDriver::OnBoardChanged},
        {_upgrades, &AnimPreviewerDriver::OnUpgradeChanged},
        {_clips, &AnimPreviewerDriver::OnClipChanged}};
    for (const auto& [dropdown, handler] : wiring) {
        if (dropdown)
            dropdown->OnSelectionChanged.Add(this, handler);
    }
    // Asking for the characters or the boards builds the shared lists. GetCharacterOutfits and
    // GetBoardUpgrades only read them and return nothing before that, so the ids must be fetched
    // first.
    if (_characters)
        _characters->Setup(Selector::GetCharactersList());
    if (_boards)
        _boards->Setup(Selector::GetBoardsList());
    if (_upgrades) {
        _upgrades->SetDefaultOption("none");
        _upgrades->Setup(Selector::GetBoardUpgrades(_boards ? _boards->CurrentSelection() : "")
                             .value_or(std::vector<std::string>{}));
    }
    if (_clips) {
        _clips->SetDefaultOption("none");
        _clips->Setup(Selector::GetAllCharacterAnimations({}));
    }
    // The first model is shown by calling the handler directly, after the clips are filled, since
    // ShowModel ends by reading the clip pick.
    if (_characters && !_characters->CurrentSelection().empty())
        OnCharacterChanged(_characters->CurrentSelection());
}

void AnimPreviewerDriver::OnDestroy() {
    for (const Ref<FilteredDropdown>& dropdown : {_characters, _outfits, _boards, _upgrades, _clips})
        if (dropdown)
            dropdown->OnSelectionChanged.RemoveAll(this);
    if (_player)
        _player->Dispose();
}

// An unknown character gives an empty outfit list. With no outfit selected, the chain ends here
// and the model on the stage stays.
void AnimPreviewerDriver::OnCharacterChanged(std::string character) {
    if (_outfits)
        _outfits->Setup(
            AnimPreviewerSelectorHelper::GetCharacterOutfits(character).value_or(std::vector<std::string>{}));
    if (_outfits && !_outfits->CurrentSelection().empty())
        OnOutfitChanged(_outfits->CurrentSelection());
}

void AnimPreviewerDriver::OnOutfitChanged(std::string outfit) {
    if (_characters)
        ShowModel(AnimPreviewerSelectorHelper::CharacterModelId(_characters->CurrentSelection(), outfit));
}

// Upgrades belong to one board, so a new board refills them and is first shown without one.
void AnimPreviewerDriver::OnBoardChanged(std::string board) {
    if (_upgrades) {
        _upgrades->SetDefaultOption("none");
        _upgrades->Setup(AnimPreviewerSelectorHelper::GetBoardUpgrades(board).value_or(std::vector<std::string>{}));
    }
    ShowModel(AnimPreviewerSelectorHelper::BoardModelId(board, {}));
}

void AnimPreviewerDriver::OnUpgradeChanged(std::string upgrade) {
    if (!_boards)
        return;
    ShowModel(AnimPreviewerSelectorHelper::BoardModelId(_boards->CurrentSelection(),
                                                        _upgrades && _upgrades->IsDefaultSelected() ? "" : upgrade));
}

void AnimPreviewerDriver::OnClipChanged(std::string clip) {
    if (!_player)
        return;
    // A board shown alone has no character: any clip of the shared set then serves.
    const std::string character = _characters ? _characters->CurrentSelection() : std::string();
    // The default option means no clip. That, an unknown clip name or a missing model all end in
    // Dispose, which stops the player.
    const Shared<AnimationClip> chosen = _clips && _clips->IsDefaultSelected() ? nullptr
                                         : character.empty()
                                             ? AnimPreviewerSelectorHelper::GetCharacterAnimationClip(clip)
                                             : AnimPreviewerSelectorHelper::GetCharacterAnimationClip(character, clip);
    if (chosen && _model)
        _player->Init(_model, chosen);
    else
        _player->Dispose();
}

// The order matters: the player holds a pose built on the old model's transform, so it is disposed
// before that model is destroyed. An id without an asset leaves the stage empty and logs a
// warning.
void AnimPreviewerDriver::ShowModel(const std::string& modelId) {
    if (_player)
        _player->Dispose();
    if (_model)
        Destroy(_model.Get());
    _model = nullptr;
    const Ref<SceneObject> original = Assets::Contains(modelId) ? Assets::TryLoad<SceneObject>(modelId) : nullptr;
    if (!original) {
        AppLegacyLoggers::Instance().Validation.WarningFormat("No model {0} to preview", modelId);
        return;
    }
    _model = Instantiate(original.Get(), _stage ? _stage.Get() : nullptr);
    _model->SetLayerRecursively(LayerMask::NameToLayer(PreviewLayer));
    // The player was disposed above, so the selected clip is started again, now on the new model.
    if (_clips && !_clips->CurrentSelection().empty())
        OnClipChanged(_clips->CurrentSelection());
}

VORN_REFLECT(AnimPreviewerDriver, Component) {
    FIELDS(_characters, _outfits, _boards, _upgrades, _clips, _player, _stage);
}

} // namespace VORN::Tarnox
