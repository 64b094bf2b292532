#pragma once

#include <functional>

#include "ui/text/BaseLocalized.h"

namespace VORN::Tarnox {

/// The usual localized label. A written backslash and n in its text is a line break.
class RichTextLocalized : public BaseLocalized {
public:
    static constexpr std::string_view EscapedBreakLine = "\\n"; ///< As a table may write a line break.
    static constexpr std::string_view UnescapedBreakLine = "\n";

protected:
    void SetLocalizedText(std::string value) override;
};

} // namespace VORN::Tarnox
