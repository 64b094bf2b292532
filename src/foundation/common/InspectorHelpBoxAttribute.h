#pragma once

#include <string>

#include "core/Attributed.h"

namespace VORN {

/// A note above the field.
struct InspectorHelpBoxAttribute : Attribute {
    enum class MessageTypes { None, Info, Warning, Error };

    InspectorHelpBoxAttribute(std::string text, MessageTypes messageType)
        : Text(std::move(text)), MessageType(messageType) {}

    std::string Text;
    MessageTypes MessageType;
};

} // namespace VORN
