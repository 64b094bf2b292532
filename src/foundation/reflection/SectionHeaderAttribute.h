/*
 * Holds a header's text and its size; when no size is given it is `SizeDefault`, which equals
 * `SizeH3`, 12.
 */
#pragma once

#include <string>

#include "core/Attributed.h"

namespace VORN {

struct SectionHeaderAttribute : Attribute {
    static constexpr int SizeH1 = 18;
    static constexpr int SizeH2 = 16;
    static constexpr int SizeH3 = 12;
    static constexpr int SizeDefault = SizeH3;

    explicit SectionHeaderAttribute(std::string text, int size = SizeDefault) : Text(std::move(text)), Size(size) {}

    std::string Text;
    int Size;
};

} // namespace VORN
