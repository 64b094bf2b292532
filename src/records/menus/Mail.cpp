#include "records/menus/Mail.h"

#include "core/Text.h"
#include "json/JsonAttributes.h"

#include <charconv>
#include <regex>

namespace VORN::Tarnox {

namespace {

/// Removes every occurrence of `tag` followed by `closing`; a tag that is not closed stays.
void RemoveClosed(std::string& body, const std::string& tag, std::string_view closing) {
    body = Replace(body, tag + std::string(closing), "");
}

std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

/// The value of "name=value": all after the first "=".
std::string_view ValueOf(std::string_view attribute) {
    const size_t equals = attribute.find('=');
    return equals == std::string_view::npos ? std::string_view() : attribute.substr(equals + 1);
}

} // namespace

void Mail::MarkAsRead() {
    IsRead = true;
    OnChanged.Raise();
}

void Mail::Process(std::string_view defaultLinkLabel) {
    if (Body.empty())
        return;
    std::smatch match;
    static const std::regex linkTag("<link=([^>]*)>([^<]*)");
    if (Link.empty() && LinkLabel.empty() && std::regex_search(Body, match, linkTag)) {
        Link = match[1];
        LinkLabel = match[2].length() > 0 ? match[2].str() : std::string(defaultLinkLabel);
        RemoveClosed(Body, match[0], "</link>");
    }
    static const std::regex pictureTag("<img ([^>]*)>([^<]*)");
    if (!HasImageReferences() && std::regex_search(Body, match, pictureTag)) {
        const std::vector<std::string> attributes = Split(match[1].str(), ' ');
        if (attributes.size() >= 3) {
            const auto width = WholeNumber(ValueOf(attributes[1]));
            const auto height = WholeNumber(ValueOf(attributes[2]));
            if (width && height)
                BodyImageReference = New<ImageReference>(
                    ImageReference{.URL = std::string(ValueOf(attributes[0])), .Width = *width, .Height = *height});
        }
        RemoveClosed(Body, match[0], "</img>");
    }
}

VORN_ENUM(MailSourceType, Local, Remote);
VORN_ENUM(MailReadStrategy, DeleteAfterRead, KeepUntilExpired, KeepAfterRead);

VORN_REFLECT(MailActor) {
    FIELD(UID, SerializedAs("uid"));
    FIELD(Name, SerializedAs("name"));
}
VORN_REFLECT(ImageReference) {
    FIELD(URL, SerializedAs("url"));
    FIELD(Key, SerializedAs("key"));
    FIELD(Width, SerializedAs("width"));
    FIELD(Height, SerializedAs("height"));
}
VORN_REFLECT(Mail) {
    FIELD(ID, SerializedAs("id"));
    FIELD(Sent, SerializedAs("sent"));
    FIELD(Expires, SerializedAs("expires"));
    FIELD(Sender, SerializedAs("sender"));
    FIELD(Receiver, SerializedAs("receiver"));
    FIELD(Header, SerializedAs("header"));
    FIELD(Body, SerializedAs("body"));
    FIELD(Link, SerializedAs("link"));
    FIELD(LinkLabel, SerializedAs("linkLabel"));
    FIELD(Attachments, SerializedAs("attachments"));
    FIELD(HeaderImageReference, SerializedAs("headerImage"));
    FIELD(BodyImageReference, SerializedAs("bodyImage"));
    FIELD(MailSourceType, SerializedAs("mailSourceType"));
    FIELD(InboxIcon, SerializedAs("inboxIcon"));
    FIELD(ReadStrategy, SerializedAs("mailReadStrategy"));
    FIELD(IsRead);
}

} // namespace VORN::Tarnox
