#pragma once

// The idioms that nearly every game source uses. Sources still include what they need.
#include "core/DateTime.h"
#include "core/Event.h"
#include "core/OrderedMap.h"
#include "core/Reflect.h"
#include "core/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/EngineEvent.h"
