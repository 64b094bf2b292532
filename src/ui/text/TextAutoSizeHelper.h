#pragma once

#include "core/Event.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "engine/ui/input/PointerEvents.h"

namespace VORN {
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

/// Fits a label's font size once for each text and then freezes it.
class TextAutoSizeHelper : public Component {
public:
    /// When a label wants refitting, for authored data to say; the helper itself refits on each call.
    enum class UpdateType { Disabled, TextChange, NumberChange };

    void SetText(std::string_view text);
    void SetVisible(bool visible);
    /// For a counting number: the size is that of as many zeros, so it changes only with the length.
    void SetRapidNumberText(std::string_view text);

private:
    VORN_REFLECTED;

    TextLabel& Label();
    void Resize();

    Ref<TextLabel> _label; ///< Left empty, the one on this object.
    std::string _padText;
};

} // namespace VORN::Tarnox
