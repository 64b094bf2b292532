#include "json/schema/ValidatedDataContainer.h"

#include "json/JsonAttributes.h"

namespace VORN {

VORN_REFLECT(ValidatedDataContainer::ValidatedData) {
    FIELDS(DataType, DataAssetName);
}

VORN_REFLECT(ValidatedDataContainer, DataAsset) {
    FIELD(DataSources);
}

VORN_ENUM(MyFancyEnum, None, Many, Something, Foo);

VORN_REFLECT(ReferencedClass) {
    FIELDS(DudeName, MyDudeness);
}

VORN_REFLECT(SubModel) {
    FIELD(ManyDudes);
}

VORN_REFLECT(DictionaryContents) {
    FIELDS(_myFloat, PublicEnumAliasedAndInt);
    FIELD(AsString, EnumAsString());
}

VORN_REFLECT(ExampleDataModel) {
    FIELDS(Title, Number, CompositeDudeHolder, DudeReference, NamedThings);
}

VORN_REFLECT(ExternalReferenceExampleDataModel) {
    FIELDS(DudeReference, ManyStrings);
}

} // namespace VORN
