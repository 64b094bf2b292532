#pragma once

#include "core/Type.h"

// Marks on fields that shape a property panel. The game only stores them.

namespace VORN {

/// Shows the field only while another property has the reference value, or one of them.
struct VisibleIfAttribute : Attribute {
    explicit VisibleIfAttribute(std::string path, bool reference = true)
        : ConditionPropertyPath(std::move(path)), ReferenceBool(reference) {}
    VisibleIfAttribute(std::string path, int reference) : VisibleIfAttribute(std::move(path), std::vector{reference}) {}
    VisibleIfAttribute(std::string path, std::vector<int> references)
        : ConditionPropertyPath(std::move(path)), ReferenceInt(std::move(references)) {}

    std::string ConditionPropertyPath;
    bool ReferenceBool = false;
    std::vector<int> ReferenceInt;
};

/// A note above the field.
struct InspectorHelpBoxAttribute : Attribute {
    enum class MessageTypes { None, Info, Warning, Error };

    InspectorHelpBoxAttribute(std::string text, MessageTypes messageType)
        : Text(std::move(text)), MessageType(messageType) {}

    std::string Text;
    MessageTypes MessageType;
};

/// Shows the panel of the asset that the field refers to in place.
struct EmbedEditorAttribute : Attribute {};

/// Shows an enumeration as a set of flags.
struct FlagEnumCustomDrawer : Attribute {};

} // namespace VORN
