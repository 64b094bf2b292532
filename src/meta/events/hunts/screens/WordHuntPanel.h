#pragma once

#include <optional>
#include <string>
#include <vector>

#include "meta/events/hunts/screens/WordHuntDayRewardWidget.h"
#include "ui/navigation/TabbedPanel.h"

namespace VORN::Tarnox {

class WordHuntStateWidget;

/// The word hunt's tab: today's word, its time and reward, and a widget for each day of the streak.
class WordHuntPanel final : public TabbedPanel {
public:
    /// Refreshes the hunt and shows it again.
    void Show();

private:
    VORN_REFLECTED;

    void OnEnable() override;
    /// A new day's word shows its day of the streak.
    void Update() override;

    Ref<WordHuntStateWidget> _wordHuntStateWidget;
    std::vector<Ref<WordHuntDayRewardWidget>> _rewardWidgets; ///< One for each streak day shown.
    std::optional<std::string> _shownWord;
};

} // namespace VORN::Tarnox
