#pragma once

#include "meta/economy/currency/FlyingSpriteListener.h"
#include "ui/navigation/Slice.h"

namespace VORN::Tarnox {

class RichTextLocalized;
class UITimeUpdater;
class VORNButton;

/// The screen that explains event coins ("ui_event_coins_info_view"), with the time left to spend them.
class TutorialEventCoins final : public Slice {
public:
    static constexpr const char* HeadlineKey = "ui.eventCoins.name";
    static constexpr const char* InfoText1Key = "ui.eventCoins.aboutEventCoins_01";
    static constexpr const char* InfoText2Key = "ui.eventCoins.aboutEventCoins_02";
    static constexpr const char* InfoText3Key = "ui.eventCoins.aboutEventCoins_03";

    void PrepareShow() override;
    void Hide() override;
    void Close();

private:
    VORN_REFLECTED;

    Ref<RichTextLocalized> _headlineText;
    Ref<RichTextLocalized> infoText1;
    Ref<RichTextLocalized> infoText2;
    Ref<RichTextLocalized> infoText3;
    Ref<VORNButton> _closeButton; ///< May be unset.
    Ref<UITimeUpdater> _timer;    ///< May be unset.
};

} // namespace VORN::Tarnox
