/*
 * Gives each engine object its number and its two shared life flags, and routes static destroy and
 * keep requests to the Engine. Requests to destroy do nothing for a null object or when no engine
 * exists.
 */
#include "engine/Object.h"

namespace engine {
namespace {
int NextInstanceId() {
    static int next = 0;
    return ++next;
}
} // namespace

Object::Object()
    : _instanceId(NextInstanceId()), _alive(std::make_shared<bool>(true)),
      _exists(std::make_shared<bool>(true)) {}

// Handles and tokens can outlive the object, so the flags sit in shared memory; lowering both here
// also covers objects that are deleted without MarkDead.
Object::~Object() {
    *_alive = false;
    *_exists = false;
}

} // namespace engine

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace engine {

void Object::Destroy(Object* object, float delay) {
    if (object && Engine::Exists())
        Engine::Instance().QueueDestroy(object, delay);
}

void Object::DestroyImmediate(Object* object) {
    if (object && Engine::Exists())
        Engine::Instance().DestroyNow(object);
}

void Object::DontDestroyOnLoad(Object* object) {
    if (!object || !object->IsAlive())
        return;
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (!go)
        if (auto* c = dynamic_cast<Component*>(object))
            go = c->gameObject();
    if (!go)
        return;
    if (go->transform()->parent()) {
        Log::Warning("DontDestroyOnLoad only works for root objects ('" + go->name() + "')");
        return;
    }
    Engine::Instance().KeepAcrossLoads(go);
}

} // namespace engine
