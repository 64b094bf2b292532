#pragma once

#include "engine/scene/Component.h"
#include "runner/session/RunHintListener.h"

namespace VORN::Tarnox {

class UIAnimation;

/// The animated picture of a hint.
class RunHintVisualController final : public Component {
public:
    /// Goes on to idle once it has appeared.
    void Show(Delegate<> callback = {});
    void Hide(Delegate<> callback);

private:
    VORN_REFLECTED;

    Ref<UIAnimation> _uiAnimation;
    std::string _showAnimationName;
    std::string _idleAnimationName;
    std::string _hideAnimationName;
};

} // namespace VORN::Tarnox
