/*
 * Hands its own object to the named spawn pool in Start, so that pool must have registered itself
 * by then, which it does in its OnCreate. If the name is unknown, a warning is logged and the
 * object stays unpooled.
 */
#include "foundation/pooling/PreRuntimePoolItem.h"

#include "core/Reflect.h"
#include "engine/render/effects/ParticleSystem.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "foundation/pooling/PoolManager.h"

namespace VORN {

void PreRuntimePoolItem::Start() {
    if (const Ref<SpawnPool> pool = PoolManager::Pools.TryGetValue(poolName)) {
        pool->Add(GetTransform(), templateName, despawnOnStart, !doNotReparent);
        return;
    }
    AppLegacyLoggers::Instance().PoolManager.WarningFormat(
        "PreRuntimePoolItem Error ('{0}'): No pool with the name '{1}' exists! Add a SpawnPool to the scene, or create "
        "one in code.",
        Name(), poolName);
}

VORN_REFLECT(PreRuntimePoolItem, Component) {
    FIELDS(poolName, templateName, despawnOnStart, doNotReparent);
}

} // namespace VORN
