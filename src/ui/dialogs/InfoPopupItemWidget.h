#pragma once

#include "records/menus/InfoPopupItemData.h"
#include "ui/navigation/Slice.h"

namespace VORN::Tarnox {

class ImageLoader;

class RichTextLocalized;

/// One row of an `InfoPopup`; it hides the title and the icon that its item lacks.
class InfoPopupItemWidget : public Component {
public:
    void SetData(const InfoPopupItemData& data);

private:
    VORN_REFLECTED;

    Ref<RichTextLocalized> _title;
    Ref<RichTextLocalized> _description;
    Ref<SceneObject> _iconRoot;
    Ref<ImageLoader> _icon;
};

} // namespace VORN::Tarnox
