/*
 * Ends objects' lives in two stages. A request waits in one list until a flush finds it due, or is
 * carried out on the spot; either way the object is dismantled first, and memory handed over for
 * burial stays in a second list that the flush empties last.
 */
#include "engine/scene/Object.h"

#include "core/EngineLog.h"
#include "core/Exception.h"
#include "core/Reflect.h"
#include "core/Time.h"
#include "engine/scene/Cloner.h"

#include <atomic>
#include <vector>

namespace VORN {
namespace {

struct Doomed {
    Ref<Object> object;
    double due;
};

std::atomic<int> lastInstanceId = 0;
std::vector<Doomed> doomed;
std::vector<std::shared_ptr<Object>> graveyard;

} // namespace

// Counts down from zero, so the first object made gets -1.
Object::Object() : _instanceId(--lastInstanceId) {}

void Object::Dismantle() {
    EndLifetime();
}

void Object::Bury(std::shared_ptr<Object> object) {
    graveyard.push_back(std::move(object));
}

void Destroy(Object* object, float delay) {
    if (object)
        doomed.push_back({object, Time::Now() + delay});
}

void DestroyImmediate(Object* object) {
    // The flag is set before the call, so destroying the object again from its own farewell
    // callback does nothing.
    if (object && !std::exchange(object->_dismantling, true))
        object->Dismantle();
}

void FlushDestroyed() {
    // By index, since a farewell callback may doom more.
    for (size_t i = 0; i < doomed.size(); ++i) {
        if (doomed[i].due <= Time::Now())
            DestroyImmediate(doomed[i].object);
    }
    std::erase_if(doomed, [](const Doomed& entry) { return !entry.object; });
    while (!graveyard.empty()) {
        // Moved out before the pop, because its destructor may bury more and change the list.
        const std::shared_ptr<Object> last = std::move(graveyard.back());
        graveyard.pop_back();
    }
}

std::shared_ptr<Object> CloneAsset(Object& original) {
    const std::shared_ptr<Object> copy = Cloner::CreateLike(original);
    Cloner().CopyFields(original, *copy);
    copy->SetName(original.Name() + "(Clone)");
    if (auto* asset = dynamic_cast<DataAsset*>(copy.get()))
        asset->OnEnable();
    return copy;
}

void DataAsset::Dismantle() {
    Guarded([this] { OnDisable(); });
    Object::Dismantle();
}

VORN_REFLECT(Object) {
    type.Abstract();
}
VORN_REFLECT(DataAsset, Object) {}

} // namespace VORN
