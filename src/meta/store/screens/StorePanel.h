#pragma once

#include "ui/navigation/TabbedPanel.h"

namespace VORN {
class AnimatorController;
} // namespace VORN

namespace VORN::Tarnox {

class MenuCharacter;
class RenderImage;

/// A tab of the store screen, which may show a character behind its page. The screen owns it; main thread only.
class StorePanel : public TabbedPanel {
public:
    enum class UnloadBehaviour { DontUnload, UnloadOnDisable, UnloadOnDestroy };

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    VORN_REFLECTED;
    void OnOutfitLoadSuccess();

    Ref<RenderImage> _renderImage;
    Ref<MenuCharacter> _menuCharacter; ///< Without one the tab shows no character.
    Shared<AnimatorController> _decorationAnimator;
    std::string _characterBundle; ///< The character's id.
    std::string _outfitId = "default";
    UnloadBehaviour _unloadCharacterBehaviour = UnloadBehaviour::DontUnload;
};

} // namespace VORN::Tarnox
