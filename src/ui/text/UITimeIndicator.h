#pragma once

#include "core/DateTime.h"
#include "core/Event.h"
#include "engine/scene/Component.h"
#include "ui/text/TimeFormatter.h"

namespace VORN {
class Image;
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

class RichTextLocalized;

/// Shows the time left whenever its owner says so.
class UITimeIndicator : public Component {
public:
    void SetTargetTime(DateTime endTime);
    void SetTimeSpan(TimeSpan span);
    void SetColor(Color background);
    /// The clock images take the text's colour.
    void SetColor(Color background, Color text);
    /// Nothing changes unless both are HTML colours.
    void SetColor(const std::string& backgroundRGB, const std::string& textRGB);

private:
    VORN_REFLECTED;

    void OnEnable() override;
    void OnDisable() override;
    void Show();

    Ref<Image> _backgroundImage;
    Ref<TextLabel> _textField; ///< Written when there is no localized text.
    Ref<RichTextLocalized> _localizedText;
    std::string _prefixKey;
    std::vector<Ref<Image>> _clockImages;
    bool _usesLocalTime = false;

    std::optional<SimpleTimeData> _shown;
};

} // namespace VORN::Tarnox
