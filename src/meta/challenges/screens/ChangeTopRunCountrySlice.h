#pragma once

#include "meta/menus/settings/SettingsSlice.h"
#include "ui/navigation/Slice.h"

namespace VORN::Tarnox {

class ImageLoader;
class UIAnimation;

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

/// Where the player picks the country of the tournament: the current one with its flag, and a button for each country
/// of the game data. A choice waits for the next week's group, and every tap says so.
class ChangeTopRunCountrySlice : public Slice {
public:
    void PrepareShow() override;
    void HandleOnSelectCountry(const std::string& country);

private:
    VORN_REFLECTED;

    /// Marks every button anew.
    void RefreshElements();

    Ref<TextLabel> _currentCountryLabel;
    Ref<TopRunCountryButtonWidget> _topRunCountryButtonWidget;
    Ref<Transform> _widgetRoot;
    Ref<UIAnimation> _warningAnimation;
    Ref<ImageLoader> _selectedCountryIcon;
    std::vector<Ref<TopRunCountryButtonWidget>> _buttons;
};

} // namespace VORN::Tarnox
