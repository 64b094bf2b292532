#pragma once

#include "core/OrderedMap.h"
#include "engine/scene/Object.h"
#include "foundation/reflection/TypeDiscovery.h"

namespace VORN {

/// Tells schema tooling which record types to validate, and which assets hold their data.
class ValidatedDataContainer final : public DataAsset {
public:
    struct ValidatedData {
        SerializableSystemType DataType;
        std::string DataAssetName;
    };

    std::vector<ValidatedData> DataSources;
};

// Small records to try such tooling on.

enum class MyFancyEnum { None, Many, Something, Foo };

struct ReferencedClass {
    std::string DudeName;
    float MyDudeness = 0;
};

struct SubModel {
    std::vector<Shared<ReferencedClass>> ManyDudes;
};

class DictionaryContents {
    VORN_REFLECTED;
    float _myFloat = 0;

public:
    MyFancyEnum PublicEnumAliasedAndInt = MyFancyEnum::None;
    MyFancyEnum AsString = MyFancyEnum::None;
};

struct ExampleDataModel {
    std::string Title;
    int Number = 0;
    Shared<SubModel> CompositeDudeHolder;
    Shared<ReferencedClass> DudeReference;
    OrderedMap<MyFancyEnum, DictionaryContents> NamedThings;
};

struct ExternalReferenceExampleDataModel {
    Shared<ReferencedClass> DudeReference;
    std::vector<std::string> ManyStrings;
};

} // namespace VORN
