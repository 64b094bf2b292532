#pragma once

#include "engine/scene/Component.h"
#include "tools/debug/AnimPreviewerPlayer.h"
#include "tools/debug/FilteredDropdown.h"

#include <string>

namespace VORN::Tarnox {

/// Wires the choices to the player: a character with an outfit, or a board with an upgrade, and a clip.
class AnimPreviewerDriver : public Component {
protected:
    void Start() override;
    void OnDestroy() override;

private:
    VORN_REFLECTED;

    void OnCharacterChanged(std::string character);
    void OnOutfitChanged(std::string outfit);
    void OnBoardChanged(std::string board);
    void OnUpgradeChanged(std::string upgrade);
    void OnClipChanged(std::string clip);
    void ShowModel(const std::string& modelId);

    Ref<FilteredDropdown> _characters;
    Ref<FilteredDropdown> _outfits;
    Ref<FilteredDropdown> _boards;
    Ref<FilteredDropdown> _upgrades;
    Ref<FilteredDropdown> _clips;
    Ref<AnimPreviewerPlayer> _player;
    Ref<Transform> _stage; ///< Where the model stands.
    Ref<SceneObject> _model;
};

} // namespace VORN::Tarnox
