#pragma once

#include "ui/navigation/TabbedPanel.h"
#include "ui/navigation/TabbedSlice.h"

namespace VORN::Tarnox {

/// The hunts screen, "ui_season_hunt_view": the season, the word hunt and the daily event, in tabs of that order. Its
/// tab index is always the view's own (season 0, word hunt 1, daily event 2), also while the season has no tab; a
/// screen opened without one starts on the season, or on the word hunt when the season has no tab or no data.
class HuntsSlice final : public TabbedSlice {
public:
    static constexpr int SeasonTabIndex = 0;
    static constexpr int WordHuntTabIndex = 1;
    static constexpr int DailyEventTabIndex = 2;

    void PrepareShow() override;
    bool HasSeasonTab() const { return _seasonPanel != nullptr; }

protected:
    void OnCreate() override;
    void HandleTabSelected(int index) override;

private:
    VORN_REFLECTED;

    /// The radio group's index of a view's tab index, and back.
    int ButtonIndex(int tabIndex) const;
    int TabIndex(int buttonIndex) const;

    Ref<SceneObject> _seasonTab;   ///< The season's button; hidden while there is no season panel.
    Ref<TabbedPanel> _seasonPanel; ///< May be unset.
    Ref<TabbedPanel> _wordHuntPanel;
    Ref<TabbedPanel> _dailyEventPanel;
};

} // namespace VORN::Tarnox
