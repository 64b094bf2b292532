#pragma once

#include "meta/rewards/widgets/IRewardWidget.h"
#include "meta/rewards/widgets/RewardItemWidget.h"
#include "records/economy/RewardItemData.h"
#include "ui/schemas/UIElementColorReceiver.h"

namespace VORN::Tarnox {

/// How a container writes a reward's name.
enum class NameDisplayMode : std::int32_t { None, HideName, ShowNameWithAmount, ShowRewardText, ShowOnlyAmount };

/// The picture of one kind of reward, made by `ModularRewardWidget` for each reward that it shows.
class ModularRewardContainer : public Component, public IRewardWidget {
public:
    /// The base finds the item visuals.
    void SetData(const RewardItemData& reward) override;
    void SetRenderElements(Ref<Camera>, Ref<Transform>) override {}
    void Cleanup() override {}

    const Ref<RichTextLocalized>& NameText() const { return _nameText; }
    NameDisplayMode GetNameDisplayMode() const { return _nameDisplayMode; }
    void SetNameDisplayMode(NameDisplayMode mode) { _nameDisplayMode = mode; }

protected:
    VORN_REFLECTED;

    /// Hides the name label for HideName and tells whether it did.
    bool HideNameIfAsked();
    void SetNameText(std::function<std::string()> text);

    Ref<RichTextLocalized> _nameText; ///< May be unset.
    Ref<Image> _iconImage;            ///< May be unset.
    Ref<UIItemVisualsSystem> _itemVisualsSystem;
    NameDisplayMode _nameDisplayMode = NameDisplayMode::None;
};

} // namespace VORN::Tarnox
