/*
 * Keeps the bytes of each matching file as one asset holding a plain string, with no parsing or
 * format check.
 */
#include "engine/assets/TextAsset.h"

#include "core/Reflect.h"
#include "engine/assets/Assets.h"

namespace VORN {
namespace {

void ImportText(AssetImport& import) {
    import.Add(New<TextAsset>(import.ReadBytes()));
}

const AssetImporter importers[] = {{".json", &ImportText}, {".txt", &ImportText}, {".bytes", &ImportText}};

} // namespace

VORN_REFLECT(TextAsset, Object) {
    FIELD(Text);
}

} // namespace VORN
