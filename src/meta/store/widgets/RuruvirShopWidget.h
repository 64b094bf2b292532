#pragma once

#include "meta/store/widgets/ProductWidget.h"
#include "meta/store/widgets/ShopWidget.h"
#include "records/crew/CharacterOutfitIdentifier.h"

namespace VORN::Tarnox {

class CharacterRenderImage;
class ImageLoader;

/// The first-purchase character of the character data, while the player does not own it. A tap opens the popup that
/// offers it; the tile sells nothing itself.
class RuruvirShopWidget final : public ShopWidget {
public:
    /// The character data's first-purchase character, in its default outfit; `None` when it names none.
    static CharacterOutfitIdentifier RuruvirCharacter();
    /// Its product, the one that the character's default outfit is unlocked by; null without one.
    static Shared<Tarnox::ProductData> RuruvirProduct();
    /// True too when the character data names no such character: there is nothing to offer then.
    static bool IsRuruvirOwned();
    /// A screen's offer of the character: shown exactly while it is not owned, its tile (a `ShopWidget` on the
    /// element, if any) bound to the character's product once.
    static void UpdateOffer(SceneObject& offer);

    bool ShouldShowWidget(const Tarnox::ShopWidgetData& data) override;
    void SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot, Ref<Camera> orthoCamera,
                           Delegate<bool> onViewportCatcherChange) override;
    void CleanupElement() override;
    void RefreshWidget() override;
    /// Opens "ui_buy_ruruvir_popup_view".
    void HandleOnClickButton();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    VORN_REFLECTED;
    Ref<CharacterRenderImage> _characterRenderImage; ///< May be unset.
    Ref<ImageLoader> _portraitLoader;                ///< The character's product icon, where no camera draws it.
    Ref<VORNButton> _button;                         ///< Opens the popup; may be unset.
};

} // namespace VORN::Tarnox
