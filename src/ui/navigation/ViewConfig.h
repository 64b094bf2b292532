#pragma once

#include "engine/scene/Object.h"
#include "ui/navigation/SliceConfig.h"

namespace VORN::Tarnox {

class BaseViewBackground;
class DefaultNavigationContextBase;
class TransitionConfig;

enum class ViewOcclusion { None, Popup, FullScreen };

enum class TopBarElementsVisibility {
    None = 0,
    ShowSettings = 1,
    ShowCurrencies = 2,
    ShowEventCoins = 4,
    ShowMultiplier = 8
};

constexpr bool HasFlag(TopBarElementsVisibility elements, TopBarElementsVisibility flag) {
    return (static_cast<int>(elements) & static_cast<int>(flag)) != 0;
}

/// A screen: the slices that are shown together, and how they come, go and cover what is below. Its asset id is the
/// view's id.
class ViewConfig : public DataAsset {
public:
    ViewOcclusion Occlusion = ViewOcclusion::None; ///< `Popup` dims what is below.
    bool HidePrevious = true; ///< The slices below are destroyed while this view is up, and made anew on going back.
    bool BlockInteractionDuringTransition = true;
    Ref<TransitionConfig> ShowTransitionConfig;
    Ref<TransitionConfig> HideTransitionConfig;
    std::vector<SliceConfig> SliceConfigList; ///< Back to front; their names must differ.
    Ref<BaseViewBackground> CustomBackground; ///< A template, shown just under the slices.
    bool TopBarVisible = false;
    TopBarElementsVisibility TopBarElements = TopBarElementsVisibility::None;
    std::vector<Ref<DefaultNavigationContextBase>> DefaultContexts;
    /// One of the developers' tools: refused, with a log line, unless the game was started with `--debug`.
    bool DebugOnly = false;
};

} // namespace VORN::Tarnox
