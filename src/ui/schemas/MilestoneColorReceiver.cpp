/*
 * Colours a milestone's icon background by a chain of three calls: an id is looked up as a
 * ChallengeWidgetColorSchema, the schema is asked for its milestone part, and the part's colours
 * go to the image and gradient. ApplyDefaultColors joins at the last step with the receiver's own
 * data.
 */
#include "ui/schemas/MilestoneColorReceiver.h"

#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "ui/images/GradientImageEffect.h"
#include "ui/images/SquareRepeatImageEffect.h"
#include "ui/schemas/ChallengeWidgetColorSchema.h"
#include "ui/schemas/IMilestoneColorDataProvider.h"
#include "ui/schemas/MilestoneColorData.h"

namespace VORN::Tarnox {

void MilestoneColorReceiver::ApplySchema(const std::string& schemaID) {
    ApplySchemaObject(GetSchema<ChallengeWidgetColorSchema>(schemaID));
}

void MilestoneColorReceiver::ApplySchemaObject(const Shared<UIColorSchema>& schema) {
    if (!schema)
        return;
    // A cast across to the interface rather than to one schema type, so any schema that implements
    // it works here.
    if (const auto* provider = dynamic_cast<const IMilestoneColorDataProvider*>(schema.get()))
        return ApplyColorData(provider->GetMilestoneColorData());
    EngineLog::Error("schema " + schema->ID + " is not a MilestoneColorData provider");
}

void MilestoneColorReceiver::ApplyColorData(const Shared<ColorData>& data) {
    const Shared<MilestoneColorData> colors = data.As<MilestoneColorData>();
    // Also covers a schema whose ChallengeIcon is unset, and a receiver with no default colours:
    // the old colours stay.
    if (!colors)
        return;
    ApplyColor(_iconBrackground.Get(), colors->BgColor);
    ApplyGradients(_iconBackgroundGradient.Get(), colors->BgGradientTop, colors->BgGradientBottom);
}

void MilestoneColorReceiver::ApplyDefaultColors() {
    ApplyColorData(_defaultColorData);
}

VORN_REFLECT(MilestoneColorReceiver, UIElementColorReceiver) {
    FIELDS(_iconBackgroundGradient, _iconBrackground, _defaultColorData);
}

} // namespace VORN::Tarnox
