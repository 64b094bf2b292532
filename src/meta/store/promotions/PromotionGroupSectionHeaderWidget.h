#pragma once

#include "core/DateTime.h"
#include "meta/store/widgets/HeaderWidgets.h"

namespace VORN::Tarnox {

class UITimeUpdater;

/// The header above a promotion group on the offers page: its title and a countdown to the earliest end among the
/// group's promotions; once they are over (or, when so set, all bought) an expired look instead.
class PromotionGroupSectionHeaderWidget final : public SectionHeaderWidget {
public:
    static constexpr const char* CountDownTextKey = "ui.eventShop.endsIn";

    bool ShouldShowWidget(const Tarnox::ShopWidgetData& /*data*/) override { return true; }
    void RefreshWidget() override;

    /// The minimum while the group has no end.
    DateTime CurrentExpirationTime() const { return _currentExpirationTime; }
    bool IsExpired() const { return _expired; }

private:
    VORN_REFLECTED;
    void UpdateExpirationTime();
    void ShowRunning();
    void ShowExpired();
    void OnDestroy() override;

    Ref<UITimeUpdater> _timeIndicator;
    Ref<SceneObject> _timerContainerRoot, _expiredOffersRoot, _titleGroup; ///< Each may be unset.
    bool _showExpiredWhenAllAreOwned = false;
    std::vector<DateTime> _expirationTimes; ///< Only cleared.
    DateTime _currentExpirationTime = DateTime::MinValue();
    bool _expired = false;
};

} // namespace VORN::Tarnox
