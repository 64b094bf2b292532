/*
 * Draws the title row of a store section from its cell. `BuildElement` copies the cell's three
 * text keys into fields, and the refresh and the tap handler work from those copies instead of
 * going back to the cell. The labels are given keys, while the two `Localized...` getters look the
 * text up on each call. The info button is subscribed to once and released in `OnDestroy`.
 */
#include "meta/store/widgets/HeaderWidgets.h"

#include "core/Format.h"
#include "core/Reflect.h"
#include "meta/base/tooltips/GenericTooltipData.h"
#include "meta/base/tooltips/TooltipData.h"
#include "meta/base/tooltips/TooltipManager.h"
#include "meta/economy/season/SeasonStatus.h"
#include "records/AppManagers.h"
#include "records/economy/ShopData.h"
#include "records/economy/ShopWidgetData.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/text/RichTextLocalized.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

void SectionHeaderWidget::BuildElement(Shared<Tarnox::ShopWidgetData> data, int index, LayoutCallback onUpdateLayout) {
    if (!data)
        return;
    // Read the cell before the base call below, which takes `data` by move and leaves it empty.
    _headlineTextKey = data->Text;
    _descriptionTextKey = data->Description;
    _tooltipTextKey = data->Tooltip;
    _showInfo = !_tooltipTextKey.empty();
    // The flag is set only when there is a button, and a second build finds it true, so rebuilding
    // the tile adds no second handler.
    if (_infoButton && !std::exchange(_infoBound, true))
        _infoButton->OnClick.Add(this, &SectionHeaderWidget::HandleInfoClick);
    ShopWidget::BuildElement(std::move(data), index, std::move(onUpdateLayout));
}

void SectionHeaderWidget::RefreshWidget() {
    UpdateHeader();
    if (_infoButton)
        _infoButton->Owner().SetActive(_showInfo);
    if (_descriptionText) {
        // An empty key hides the label and leaves its old text in place.
        _descriptionText->Owner().SetActive(!_descriptionTextKey.empty());
        if (!_descriptionTextKey.empty())
            _descriptionText->SetKey(_descriptionTextKey);
    }
}

void SectionHeaderWidget::UpdateHeader() {
    if (_headerText)
        _headerText->SetKey(_headlineTextKey);
}

std::string SectionHeaderWidget::LocalizedHeadline() const {
    return AppManagers::Localization().GetString(_headlineTextKey);
}

std::string SectionHeaderWidget::LocalizedDescription() const {
    return AppManagers::Localization().GetString(_descriptionTextKey);
}

void SectionHeaderWidget::HandleInfoClick() {
    if (!_tooltipAnchor)
        return;
    Transform& container = _cooltipContainer ? *_cooltipContainer : *_tooltipAnchor;
    auto data = New<GenericTooltipData>();
    data->LocalizedText = TooltipLocalesRaw(_tooltipTextKey);
    data->Anchor = TooltipArrowAnchor::TopRight;
    AppManagers::Tooltips().ForceShowTooltip(TooltipIdentifier::GenericDismissable, *_tooltipAnchor, container, data);
}

void SectionHeaderWidget::OnDestroy() {
    ShopWidget::OnDestroy();
    if (_infoButton)
        _infoButton->OnClick.RemoveAll(this);
}

VORN_REFLECT(SectionHeaderWidget, ShopWidget) {
    FIELDS(_headerText, _descriptionText, _infoButton, _tooltipAnchor, _cooltipContainer, _headlineTextKey,
           _descriptionTextKey, _tooltipTextKey, _showInfo);
}

} // namespace VORN::Tarnox
