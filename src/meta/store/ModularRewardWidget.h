#pragma once

#include "core/OrderedMap.h"
#include "engine/scene/Component.h"

namespace VORN {
class Image;
class Sprite;
} // namespace VORN

namespace VORN::Tarnox {

struct RewardItemData;
class RichTextLocalized;

/// Shows one reward: its icon and what it is.
// TODO(store): the amounts, backgrounds and models of the other kinds of reward.
class ModularRewardWidget : public Component {
public:
    void SetData(const RewardItemData& reward);

private:
    VORN_REFLECTED;

    Ref<Image> _icon;
    Ref<RichTextLocalized> _name;                   ///< May be unset.
    OrderedMap<std::string, Shared<Sprite>> _icons; ///< By reward id; others take the icon of their type.
};

} // namespace VORN::Tarnox
