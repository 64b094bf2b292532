#pragma once

#include "engine/scene/Component.h"
#include <string>

namespace VORN {

class Camera;
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

class AddedMultiplierWidget;
class CharacterRenderImage;
class HoverboardRenderImage;
class RichTextLocalized;
class UITimeIndicator;
class VORNButton;
struct RewardItemData;
struct TemporaryMultiplierData;

/// A daily event's name on two labels: the words before its last space, then the last word.
class DailyEventNameWidget final : public Component {
public:
    void SetEventText(std::string eventId);
    /// "Terrific Tuesday" gives "Terrific" and "Tuesday"; a name without a space is whole on both.
    static std::pair<std::string, std::string> SplitName(std::string_view name);

private:
    VORN_REFLECTED;

    Ref<RichTextLocalized> _firstLabel;
    Ref<RichTextLocalized> _secondLabel; ///< May be unset.
    std::string _eventId;
};

} // namespace VORN::Tarnox
