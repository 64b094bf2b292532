#pragma once

#include "core/Event.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "engine/ui/input/PointerEvents.h"
#include "ui/text/DescriptionTextPair.h"

namespace VORN {
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

class DescriptionTextPairContainer : public Component {
public:
    /// An empty sub text hides its label for good.
    void SetTexts(const DescriptionTextPair& pair);

private:
    VORN_REFLECTED;

    Ref<TextLabel> _mainLabel;
    Ref<TextLabel> _subLabel;
};

} // namespace VORN::Tarnox
