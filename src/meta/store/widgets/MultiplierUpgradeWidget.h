#pragma once

#include "engine/scene/Component.h"
#include "records/powers/ModifierData.h"

namespace VORN::Tarnox {

class RichTextLocalized;
class UITimeUpdater;
struct ProductData;

/// The x-factor of a run multiplier and its time left: of the modifier that the player holds, or of a product on
/// offer once `ForceShowProduct` is called. Main thread only.
class MultiplierUpgradeWidget final : public Component {
public:
    /// Shows that product's factor from now on, whatever the player holds.
    void ForceShowProduct(std::string_view productId, ModifierSubType subType);
    void SetState(bool on);
    /// The factor on show, truncated.
    int ShownValue() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    VORN_REFLECTED;
    void Show();
    void UpdateState();

    Ref<RichTextLocalized> _textLocalized;
    Ref<SceneObject> _graphics;
    Ref<SceneObject> _background;      ///< May be unset.
    Ref<UITimeUpdater> _timeIndicator; ///< May be unset.
    bool _autoShow = true;
    bool _forceEnabled = false; ///< Shows the text even without such a modifier.
    ModifierSubType _modifierSubType = ModifierSubType::Coin;
    Shared<ProductData> _overrideProduct;
    bool _listening = false;
    bool _shownOnce = false;
};

} // namespace VORN::Tarnox
