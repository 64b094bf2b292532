/*
 * Paints the four layers of a modular background from one ModularBackgroundColorSchema. An id is
 * first looked up and then takes the same path as a schema passed in directly.
 */
#include "ui/schemas/ModularBackgroundColorReceiver.h"

#include "core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "ui/images/GradientImageEffect.h"
#include "ui/images/SquareRepeatImageEffect.h"
#include "ui/schemas/ModularBackgroundColorSchema.h"

namespace VORN::Tarnox {

void ModularBackgroundColorReceiver::ApplySchema(const std::string& schemaID) {
    ApplySchemaObject(GetSchema<ModularBackgroundColorSchema>(schemaID));
}

void ModularBackgroundColorReceiver::ApplySchemaObject(const Shared<UIColorSchema>& schema) {
    const auto colors = schema.As<ModularBackgroundColorSchema>();
    // Null here means no schema or one that does not cast; either way the layers keep their
    // colours and nothing is logged.
    if (!colors)
        return;
    ApplyColor(_background, colors->Background);
    ApplyColor(_glow, colors->Glow);
    ApplyColor(_rays, colors->Rays);
    ApplyColor(_secondRays, colors->Rays_02);
}
VORN_REFLECT(ModularBackgroundColorReceiver, UIElementColorReceiver) {
    FIELDS(_background, _glow, _rays, _secondRays);
}

} // namespace VORN::Tarnox
