/*
 * Carries a title and a description as an attribute; both strings are taken by value and moved in.
 */
#pragma once

#include <string>

#include "core/Attributed.h"

namespace VORN {

/// Texts for editing tools.
struct SettingsPresentationAttribute : Attribute {
    SettingsPresentationAttribute(std::string title, std::string description)
        : Title(std::move(title)), Description(std::move(description)) {}

    std::string Title;
    std::string Description;
};

} // namespace VORN
