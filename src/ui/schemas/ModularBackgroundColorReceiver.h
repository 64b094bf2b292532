/*
 * Declares the receiver for a modular background; it overrides the schema calls but not
 * ApplyColorData, since its colours sit in the schema itself.
 */
#pragma once

#include "ui/schemas/UIElementColorReceiver.h"

namespace VORN::Tarnox {

class ModularBackgroundColorReceiver : public UIElementColorReceiver {
public:
    void ApplySchema(const std::string& schemaID) override;
    void ApplySchemaObject(const Shared<UIColorSchema>& schema) override;

private:
    VORN_REFLECTED;

    Ref<Graphic> _background;
    Ref<Graphic> _glow;
    Ref<Graphic> _rays;
    Ref<Graphic> _secondRays;
};

} // namespace VORN::Tarnox
