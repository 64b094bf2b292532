#pragma once

#include "meta/store/promotions/PromotionPopupBanner.h"

#include <string>

namespace VORN::Tarnox {

class RichTextLocalized;
class UITimeIndicator;

/// The banner of a promotion linked to a live event that raises the score: the event's name and description, and
/// the time until it ends. Hidden while the event is not on.
class ScoreBonusEventBanner final : public PromotionPopupBanner {
public:
    void SetData(const Shared<PromotionData>& promotion) override;

private:
    VORN_REFLECTED;

    Ref<UITimeIndicator> _timeIndicator;           ///< May be unset.
    Ref<RichTextLocalized> _eventNameLabel;        ///< May be unset.
    Ref<RichTextLocalized> _eventDescriptionLabel; ///< May be unset.
    std::string _defaultNameKey;                   ///< For an event without a name of its own.
    std::string _defaultDescriptionKey;            ///< For an event without a description of its own.
    std::string _eventName, _eventDescription;
};

} // namespace VORN::Tarnox
