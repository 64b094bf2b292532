#pragma once

#include <functional>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "foundation/common/CacheBehavior.h"
#include "ui/schemas/UIElementColorReceiver.h"

namespace VORN::Tarnox {

class ImageLoader;
class ProfileImageLoaderWidget;
struct ChallengeMetaPlayer;

/// One player's marker beside the tiers: a picture, an optional decoration and a tooltip root.
class ChallengePlayerWidget : public Component {
public:
    using TooltipCallback = std::function<void(const Shared<ChallengeMetaPlayer>&, Ref<Transform>)>;

    void BuildWidget(Shared<ChallengeMetaPlayer> metaPlayer, TooltipCallback showToolTip,
                     const std::string& decorationImage);
    void ShowPlayer();
    void ShowDecoration(const std::string& decorationImage);
    /// The marker's button.
    void ToggleTooltip();

    const Shared<ChallengeMetaPlayer>& Player() const { return _player; }

    /// Shows the player's tooltip at the marker's root; set by `BuildWidget`, may be empty.
    TooltipCallback OnToolTip;

private:
    VORN_REFLECTED;

    void OnEnable() override;

    Ref<ProfileImageLoaderWidget> _imageLoaderWidget;
    Ref<SceneObject> _tooltipRoot;
    Ref<SceneObject> _decorationRoot;
    Ref<ImageLoader> _decorationImageLoader;
    Shared<ChallengeMetaPlayer> _player;
};

} // namespace VORN::Tarnox
