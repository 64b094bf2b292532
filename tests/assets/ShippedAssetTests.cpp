/*
 * Loads the shipped assets according to their kind and turns an exception into a recorded failure,
 * so that one broken asset does not hide those after it.
 */
#include "support/EngineTest.h"

namespace VORN {

using ShippedAssets = EngineTest;

TEST_F(ShippedAssets, AllLoad) {
    for (const std::string& id : Assets::Ids()) {
        const std::string kind = Assets::KindOf(id);
        try {
            if (kind == "scene")
                DestroyImmediate(Assets::BuildScene(id));
            else if (kind == "asset" || kind == "template" || kind == ".glb" || kind == ".png" || kind == ".ogg")
                Assets::LoadAll(id);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

} // namespace VORN
