#pragma once

#include "core/DateTime.h"
#include "meta/store/widgets/ShopWidget.h"
#include "records/events/SeasonHuntData.h"

namespace VORN {
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

class EventCoinsMiniBar;
class RichTextLocalized;
class SeasonHunt;
class ViewportCatcher;
class VORNButton;

/// The offers page's section about the season's event coins: the featured city's season, the balance with its
/// countdown, and an info button to the explanation. Hidden outside a running season. It tells its page whether it is
/// in view, so that the top bar shows the balance while it is not.
class EventCoinsTopBarWidget final : public ShopWidget {
public:
    static constexpr const char* CityKey = "ui.hunts.citySeason";
    static constexpr const char* EventCoinsKey = "ui.eventCoins.name";
    static constexpr const char* ExpireInKey = "ui.eventCoins.expireIn";
    static constexpr const char* InfoViewId = "ui_event_coins_info_view";

    void BuildElement(Shared<Tarnox::ShopWidgetData> data, int index, LayoutCallback onUpdateLayout) override;
    bool ShouldShowWidget(const Tarnox::ShopWidgetData& data) override;
    void RefreshWidget() override;
    void SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot, Ref<Camera> orthoCamera,
                           Delegate<bool> onViewportCatcherChange) override;
    void OpenInfo();

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void OnDestroy() override;
    void OnDisable() override;

    Ref<EventCoinsMiniBar> _ecMiniBar;
    Ref<VORNButton> _infoButton;
    Ref<RichTextLocalized> _sectionTitle;
    Ref<RichTextLocalized> _expireInText;
    Ref<ViewportCatcher> _viewportCatcher; ///< May be unset.

    DateTime _expirationTime = DateTime::MinValue();
    Shared<SeasonHunt> _data;
    std::string _cityID;
    bool _inViewport = true;
};

} // namespace VORN::Tarnox
