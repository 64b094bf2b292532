#pragma once

#include "engine/animation/Tween.h"
#include "foundation/common/CacheBehavior.h"
#include "ui/schemas/UIElementColorReceiver.h"
#include <functional>
#include <vector>

namespace VORN {

class Animation;
class Camera;
class Image;
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

class AdsButtonWidget;
class ChallengeInstanceData;
class ImageLoader;
class ModularRewardWidget;
class ProfileImageLoaderWidget;
class ProgressBar;
class RichTextLocalized;
struct ChallengeMetaPlayer;
struct RewardItemData;
struct RewardTierData;

/// The colours of one tier: its segment of the progress bar and its claim label.
class ChallengeTierColorSchemaReceiver : public UIElementColorReceiver {
public:
    void ApplySchema(const std::string& schemaID) override;
    void ApplyColorData(const Shared<ColorData>& data) override;

private:
    VORN_REFLECTED;

    Ref<Image> _progressBarFill;
    Ref<Image> _progressBarOverlay;
    Ref<TextLabel> _claimText;
};

} // namespace VORN::Tarnox
