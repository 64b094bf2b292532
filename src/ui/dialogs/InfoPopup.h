/*
 * Declares the slice that presents one `InfoPopupData`: title, title image, speech bubble and a
 * list of rows. The rows are of type `InfoPopupItemWidget`, which fills itself from one item at a
 * time.
 */
#pragma once

#include "ui/dialogs/InfoPopupData.h"
#include "ui/dialogs/InfoPopupItemWidget.h"
#include "ui/dialogs/InfoPopupStateInfo.h"
#include "ui/navigation/Slice.h"

namespace VORN::Tarnox {

class ImageLoader;

class RichTextLocalized;

/// A titled sheet of explanations.
class InfoPopup : public Slice {
public:
    void PrepareShow() override;
    void Populate(const InfoPopupData& data);

private:
    VORN_REFLECTED;

    Ref<RichTextLocalized> _title;
    Ref<ImageLoader> _titleImage;
    Ref<SceneObject> _speechBubble;
    Ref<RichTextLocalized> _speechBubbleText;
    Ref<Transform> _rows;
    Ref<InfoPopupItemWidget> _rowTemplate;
};

} // namespace VORN::Tarnox
