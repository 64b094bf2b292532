#pragma once

#include "engine/scene/Component.h"
#include "records/economy/Currency.h"
#include "records/events/CalendarModel.h"
#include "ui/navigation/Slice.h"
#include "ui/schemas/UIElementColorReceiver.h"

#include <climits>
#include <string>

namespace VORN {
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

/// Paints the calendar popup's header, body text and completed overlay from a `CalendarWidgetColorSchema`.
class CalendarWidgetColorReceiver final : public UIElementColorReceiver {
public:
    void ApplySchema(const std::string& schemaID) override;
    void ApplySchemaObject(const Shared<UIColorSchema>& schema) override;

private:
    VORN_REFLECTED;

    Ref<UIElementColorReceiver> _header;
    Ref<TextLabel> _bodyText;
    Ref<UIElementColorReceiver> _completedOverlay;
};

} // namespace VORN::Tarnox
