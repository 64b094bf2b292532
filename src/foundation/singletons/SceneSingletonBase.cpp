/*
 * Creates scene singletons, lets them claim the slot of their type and settles the conflict when a
 * second instance appears. Provide builds an instance from a template or through a callback;
 * BaseInitialization then keeps its root across scenes and fills the slot. If another instance
 * holds the slot, DestroyNewMeOrOldInstance decides which one stays. Slots are passed in by
 * reference because each singleton type owns one, while this code serves them all.
 */
#include "foundation/singletons/SceneSingletonBase.h"

#include "core/Exception.h"
#include "core/Text.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "foundation/singletons/SceneSingletonManager.h"
#include "foundation/singletons/TemplatePathAttribute.h"

namespace VORN {
namespace {

const Log& Logger() {
    return AppLegacyLoggers::Instance().Singletons;
}
} // namespace

Ref<SceneObject> SceneSingletonBase::InstantiateSceneObjectFromPath(std::string_view path) {
    constexpr std::string_view Extension = ".template.yaml";
    // The test ignores case, but the cut is made on the original text: "ui/Hud.template.yaml"
    // becomes "ui/Hud", and the full path is kept for the warning.
    if (ToLower(path).ends_with(Extension)) {
        const std::string_view given = std::exchange(path, path.substr(0, path.size() - Extension.size()));
        Logger().WarningFormat(
            "Singleon.InstantiateFromPath({1}) The path of '{1}' has been automatically corrected to "
            "path '{0}' for proper functionality. Please it yourself and recompile.",
            path, given);
    }
    // Looks up the last segment alone, so "ui/Hud" loads "Hud". Without a slash, rfind gives npos,
    // and adding 1 wraps it to 0, which keeps the whole path.
    if (const Ref<SceneObject> original = Assets::TryLoad<SceneObject>(path.substr(path.rfind('/') + 1))) {
        return Instantiate(original);
    }
    Logger().ErrorFormat(
        "Singleton.InstantiateFromPath({0}) Path is not valid. It must name a template in the assets folder.", path);
    return nullptr;
}

SceneSingletonBase* SceneSingletonBase::Provide(Slot& slot, const Type& type,
                                                FunctionRef<SceneSingletonBase*()> construct) {
    if (const auto* attribute = type.FindInherited<TemplatePathAttribute>()) {
        // The new component is expected to claim the slot as it is created, so the slot is checked
        // next rather than the returned object.
        if (!InstantiateSceneObjectFromPath(attribute->Path)) {
            Logger().ErrorFormat("Singleton<{0}>.Instance - the template '{1}' was not found.", type.FullName,
                                 attribute->Path);
        } else if (!slot) {
            Logger().ErrorFormat("Singleton<{0}>.Instance - the template '{1}' holds no {0}.", type.FullName,
                                 attribute->Path);
        }
    } else if (SceneSingletonBase* made = construct(); !made) {
        Logger().ErrorFormat("Singleton<{0}>.Instance - invoked Construct but didn't return a {0}", type.FullName);
    } else if (!slot) {
        // It was made on an inactive object, so it has not claimed the place itself.
        SetInstance(slot, made);
        // The slot already holds this object, so Initialization sees no rival and just completes
        // the setup.
        made->BaseInitialization(slot);
    }
    return slot;
}

void SceneSingletonBase::BaseInitialization(Slot& slot) {
    // Lets a repeated call pass quietly, such as OnCreate running on an object that Provide has
    // already initialized.
    if (_isSingletonInitializing || _isInitialized) {
        return;
    }
    _isSingletonInitializing = true;
    Initialization(slot);
    SubclassInitialize();
    _isSingletonInitializing = false;
}

void SceneSingletonBase::Initialization(Slot& slot) {
    if (_isInitialized) {
        Logger().WarningFormat("Initialization() called 2+ times on the same object {0}", ToString());
        return;
    }
    // Set before the work starts, so that a nested call does not begin it again.
    _isInitialized = true;
    // The component may sit on a child, so the root is kept and the hierarchy with it.
    KeepAcrossScenes(GetTransform().Root().Owner());
    if (slot && slot.Get() != this) {
        DestroyNewMeOrOldInstance(slot);
        return;
    }
    slot = this;
    // From here on the holder counts as unsaved, so a later instance will replace it.
    SetIsSavedInHierarchy(false);
}

void SceneSingletonBase::SetInstance(Slot& slot, SceneSingletonBase* value) {
    if (!value) {
        slot = nullptr;
        return;
    }
    // Setting the present holder again must neither throw nor register it twice.
    if (slot.Get() == value) {
        return;
    }
    if (slot) {
        throw InvalidOperationException(
            Format("Attempting to set the {0}.Instance it has already been set.", value->TypeName()));
    }
    slot = value;
    SceneSingletonManager::Instance().RegisterSingleton(*value);
}

void SceneSingletonBase::DestroyNewMeOrOldInstance(Slot& slot) {
    SceneSingletonManager& manager = SceneSingletonManager::Instance();
    // The newcomer gives way only when the holder is saved and it is not. In the other three
    // combinations, equal ones included, it replaces the holder.
    if (slot->IsSavedInHierarchy() && !IsSavedInHierarchy()) {
        manager.UnregisterAndDestroySingleton(*this);
        return;
    }
    manager.UnregisterAndDestroySingleton(*slot);
    // Emptied first, because SetInstance throws if the slot still holds another object.
    SetInstance(slot, nullptr);
    SetInstance(slot, this);
}

void SceneSingletonBase::OnDestroy() {
    // Makes ToString stop reading the ID and the owner's flags.
    IsDestroyed = true;
    SceneSingletonManager::Instance().UnregisterSingleton(*this);
}

bool SceneSingletonBase::IsSavedInHierarchy() const {
    // A dead component counts as unsaved. A live one does so only when the full HideAndDontSave
    // mask is set; part of it is not enough.
    return IsAlive() && (Owner().HideFlags & HideAndDontSave) != HideAndDontSave;
}

void SceneSingletonBase::SetIsSavedInHierarchy(bool saved) {
    // Saving clears just the mask's bits and keeps the others, while unsaving replaces the flags
    // with the mask.
    Owner().HideFlags = saved ? Owner().HideFlags & ~HideAndDontSave : HideAndDontSave;
}

std::string_view SceneSingletonBase::TypeName() const {
    // Looks up the dynamic type, so a derived singleton reports its own name; an unregistered type
    // falls back to that of Component.
    const Type* described = TypeRegistry::Find(typeid(*this));
    return described ? described->Name : TypeOf<Component>().Name;
}

std::string SceneSingletonBase::ToString() const {
    const Type* described = TypeRegistry::Find(typeid(*this));
    const Type& type = described ? *described : TypeOf<Component>();
    // Handled before the other formats, since those need a live component.
    if (!IsAlive() || IsDestroyed) {
        return Format("[{0} (IsDestroyed={1})]", type.Name, IsDestroyed);
    }
    if (const auto* attribute = type.FindInherited<TemplatePathAttribute>()) {
        return Format("[{0} (ID={1}, IsSavedInHierarchy={2}, Path={3})]", type.Name, ID(), IsSavedInHierarchy(),
                      attribute->Path);
    }
    return Format("[{0} (ID={1}, IsSavedInHierarchy={2})]", type.Name, ID(), IsSavedInHierarchy());
}

} // namespace VORN
