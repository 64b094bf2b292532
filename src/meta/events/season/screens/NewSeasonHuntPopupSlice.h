#pragma once

#include "ui/navigation/Slice.h"

namespace VORN::Tarnox {

class ISeasonHuntManager;
class ImageLoader;
class PriceDisplay;
class RichTextLocalized;
class SeasonHuntTokenImageLoader;
class UITimeUpdater;
class VORNButton;
struct PurchaseEventData;

/// The first visit of a season's screen: the featured city, by name and picture.
class NewSeasonHuntPopupSlice final : public Slice {
public:
    void PrepareShow() override;

private:
    VORN_REFLECTED;

    Ref<RichTextLocalized> _cityText;
    Ref<ImageLoader> _imageLoader; ///< May be unset.
    std::string _cityId;
};

} // namespace VORN::Tarnox
