#pragma once

#include "meta/store/widgets/ShopWidget.h"

namespace VORN::Tarnox {

class RichTextLocalized;
class VORNButton;

/// The title of a section of a store page, with its description and an info button that shows the cell's tooltip.
class SectionHeaderWidget : public ShopWidget {
public:
    /// Nothing without a cell.
    void BuildElement(Shared<Tarnox::ShopWidgetData> data, int index, LayoutCallback onUpdateLayout) override;
    void RefreshWidget() override;
    virtual void UpdateHeader();
    void HandleInfoClick();

    std::string LocalizedHeadline() const;
    std::string LocalizedDescription() const;

protected:
    void OnDestroy() override;

    Ref<RichTextLocalized> _headerText;
    std::string _headlineTextKey;

private:
    VORN_REFLECTED;
    Ref<RichTextLocalized> _descriptionText; ///< May be unset.
    Ref<VORNButton> _infoButton;             ///< May be unset.
    Ref<Transform> _tooltipAnchor;           ///< Without one the info button shows nothing.
    Ref<Transform> _cooltipContainer;        ///< The tooltip's container; the anchor when unset.
    std::string _descriptionTextKey, _tooltipTextKey;
    bool _showInfo = false;
    bool _infoBound = false;
};

} // namespace VORN::Tarnox
