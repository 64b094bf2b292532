/*
 * A selectable control whose clicks reach listeners through one event, OnClick.
 */
#pragma once

#include "engine/ui/controls/Selectable.h"

namespace VORN {

class Button : public Selectable {
public:
    Button() : Selectable(0.94f) {}
    void OnPointerClick(const PointerEventData& pointer) override;

    EngineEvent<> OnClick;
};

} // namespace VORN
