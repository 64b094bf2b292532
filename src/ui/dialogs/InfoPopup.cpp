/*
 * Builds the payload of an info popup and fills the popup from it. A caller makes the state with
 * one of the Build functions, and PrepareShow later reads it back as the payload and passes its
 * data to Populate, which sets the texts and image and creates a row per item.
 */
#include "ui/dialogs/InfoPopup.h"

#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "ui/images/ImageLoader.h"
#include "ui/text/RichTextLocalized.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

Shared<InfoPopupStateInfo> InfoPopupStateInfo::Build(std::string titleKey, std::string imageId,
                                                     std::vector<InfoPopupItemData> items) {
    const auto info = New<InfoPopupStateInfo>();
    info->PopupData = {
        .TitleTextKey = std::move(titleKey), .TitleImageId = std::move(imageId), .Items = std::move(items)};
    return info;
}

// Wraps each key in an item that has only its text set, then calls the overload above. Neither
// overload sets a speech bubble key, so the bubble stays hidden.
Shared<InfoPopupStateInfo> InfoPopupStateInfo::Build(std::string titleKey, std::string imageId,
                                                     const std::vector<std::string>& textKeys) {
    std::vector<InfoPopupItemData> items;
    for (const std::string& key : textKeys)
        items.push_back({.TextKey = key});
    return Build(std::move(titleKey), std::move(imageId), std::move(items));
}

void InfoPopup::PrepareShow() {
    Slice::PrepareShow();
    // With no payload of this type the popup is left unfilled.
    if (const auto info = Payload<InfoPopupStateInfo>())
        Populate(info->PopupData);
}

void InfoPopup::Populate(const InfoPopupData& data) {
    _title->SetKey(data.TitleTextKey);
    _titleImage->Owner().SetActive(!data.TitleImageId.empty());
    _titleImage->Request(data.TitleImageId);
    _speechBubble->SetActive(!data.SpeechBubbleTextKey.empty());
    _speechBubbleText->SetKey(data.SpeechBubbleTextKey);
    // Only an unset list is an error; an empty one gives a popup without rows. The title and
    // bubble are already filled by then.
    if (!data.Items)
        return EngineLog::Error("No popup items defined for info popup " + data.TitleTextKey);
    for (const InfoPopupItemData& item : *data.Items)
        Instantiate(_rowTemplate, _rows)->SetData(item);
}

VORN_REFLECT(InfoPopupData) {
    // The quoted names are given apart from the member names, so renaming a member need not change
    // them.
    FIELD(TitleTextKey, SerializedAs("titleTextKey"));
    FIELD(SpeechBubbleTextKey, SerializedAs("speechBubbleTextKey"));
    FIELD(TitleImageId, SerializedAs("titleImageId"));
    FIELD(Items, SerializedAs("items"));
}

VORN_REFLECT(InfoPopup, Slice) {
    FIELDS(_title, _titleImage, _speechBubble, _speechBubbleText, _rows, _rowTemplate);
}

} // namespace VORN::Tarnox
