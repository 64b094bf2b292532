#pragma once

#include "meta/menus/settings/SettingsButtonWidget.h"
#include "meta/menus/settings/SettingsSlice.h"
#include "ui/navigation/Slice.h"
#include "ui/scrolling/UIRecycleScrolling.h"

namespace VORN::Tarnox {

class ImageLoader;

/// A country's button: its flag and name, the check box of the current country, and the markers of a pending choice
/// and of the country it leaves.
class TopRunCountryButtonWidget : public SettingsButtonWidget {
public:
    /// The flag of a listed country, else the generic one.
    void SetCountrySprite(const std::string& country);
    void SetPending(bool pending);
    void SetLastSelection(bool value);

private:
    VORN_REFLECTED;

    Ref<SceneObject> _pendingImage;
    Ref<SceneObject> _lastSelectionImage;
    Ref<ImageLoader> _countryIconLoader;
};

} // namespace VORN::Tarnox
