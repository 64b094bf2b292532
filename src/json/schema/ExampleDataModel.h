/*
 * Sample model that brings together plain values, shared records and an ordered map with
 * enumeration keys, whose values are records themselves.
 */
#pragma once

#include "core/OrderedMap.h"
#include "core/Ref.h"
#include "json/schema/DictionaryContents.h"
#include "json/schema/ReferencedClass.h"
#include "json/schema/SubModel.h"

namespace VORN {

struct ExampleDataModel {
    std::string Title;
    int Number = 0;
    Shared<SubModel> CompositeDudeHolder;
    Shared<ReferencedClass> DudeReference;
    OrderedMap<MyFancyEnum, DictionaryContents> NamedThings;
};

} // namespace VORN
