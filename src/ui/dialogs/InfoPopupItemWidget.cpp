/*
 * Copies one item's keys into the widgets of its row.
 */
#include "ui/dialogs/InfoPopupItemWidget.h"

#include "ui/images/ImageLoader.h"
#include "ui/text/RichTextLocalized.h"

namespace VORN::Tarnox {

void InfoPopupItemWidget::SetData(const InfoPopupItemData& data) {
    // Set both ways on each call, so a row filled a second time with a title shows it again.
    _title->Owner().SetActive(!data.TitleKey.empty());
    _title->SetKey(data.TitleKey);
    _description->SetKey(data.TextKey);
    _iconRoot->SetActive(!data.Icon.empty());
    _icon->Request(data.Icon);
}

VORN_REFLECT(InfoPopupItemWidget, Component) {
    FIELDS(_title, _description, _iconRoot, _icon);
}

} // namespace VORN::Tarnox
