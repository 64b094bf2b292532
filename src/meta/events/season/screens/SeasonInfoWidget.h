#pragma once

#include "engine/scene/Component.h"
#include "ui/navigation/Slice.h"

namespace VORN::Tarnox {

class RichTextLocalized;

/// A tip: a header and a description, each by its key.
class SeasonInfoWidget : public Component {
public:
    virtual void Init(std::string headerKey, std::string descKey);

private:
    VORN_REFLECTED;

    Ref<RichTextLocalized> _headerText;
    Ref<RichTextLocalized> _descriptionText;
};

} // namespace VORN::Tarnox
