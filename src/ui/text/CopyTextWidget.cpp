/*
 * Copies once in `Start`, then leaves itself enabled only with a source label and `_dynamic` set,
 * so that `Update` repeats the copy.
 */
#include "ui/text/CopyTextWidget.h"

#include "core/Reflect.h"
#include "engine/ui/text/TextLabel.h"

namespace VORN::Tarnox {

void CopyTextWidget::Start() {
    _label = GetComponent<TextLabel>();
    Update();
    SetEnabled(_referenceLabel && _dynamic);
}

void CopyTextWidget::Update() {
    if (_referenceLabel)
        _label->SetText(_referenceLabel->Text());
}
VORN_REFLECT(CopyTextWidget, Component) {
    FIELDS(_referenceLabel, _dynamic);
}

} // namespace VORN::Tarnox
