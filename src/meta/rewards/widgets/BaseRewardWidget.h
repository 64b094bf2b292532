#pragma once

#include "engine/scene/Component.h"
#include "meta/rewards/widgets/IRewardWidget.h"
#include "records/economy/Currency.h"

namespace VORN {
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

/// A reward picture with an amount label.
class BaseRewardWidget : public Component, public IRewardWidget {
public:
    const Ref<TextLabel>& NumberText() const { return _numberText; }

protected:
    VORN_REFLECTED;

    Ref<TextLabel> _numberText; ///< May be unset.
};

} // namespace VORN::Tarnox
