#pragma once

#include "core/Reflect.h"

namespace VORN {

// Small records to try such tooling on.

enum class MyFancyEnum { None, Many, Something, Foo };

class DictionaryContents {
    VORN_REFLECTED;
    float _myFloat = 0;

public:
    MyFancyEnum PublicEnumAliasedAndInt = MyFancyEnum::None;
    MyFancyEnum AsString = MyFancyEnum::None;
};

} // namespace VORN
