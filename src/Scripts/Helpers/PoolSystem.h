#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Template.h"
#include "engine/Transform.h"

// A keyed pool of idle instances, oldest first. Instances that were destroyed while out of
// the pool or waiting in it (a scene load, a destroyed parent) are dropped, never handed out.
template <class T> class PoolSystem : public engine::Component {
public:
    // The oldest idle instance under the key, or null when there is none.
    T* GetIntanceFromPool(const std::string& key) {
        auto it = _pool.find(key);
        if (it == _pool.end())
            return nullptr;
        auto& queue = it->second;
        while (!queue.empty()) {
            engine::Ref<T> instance = queue.front();
            queue.erase(queue.begin());
            if (instance)
                return instance.get();
        }
        return nullptr;
    }

    // A new copy of the template at the scene root; null (logged) when its root has no T.
    T* CreateInstance(const engine::Template& prefab) {
        engine::GameObject* copy = engine::Instantiate(prefab);
        T* instance = copy ? copy->GetComponent<T>() : nullptr;
        if (copy && !instance) {
            engine::Log::Error("The template " + prefab.name() + " cannot be pooled here");
            engine::Object::Destroy(copy);
        }
        return instance;
    }

    // Appends the instance to the key's queue; nothing else about it changes.
    void ReturnInstanceToPool(const std::string& key, T* instance) {
        if (!instance || !instance->IsAlive())
            return;
        _pool[key].emplace_back(instance);
    }

    // The oldest idle instance under the key, shown again as the last child of `parent`;
    // null when there is none.
    T* ShowIdle(const std::string& key, engine::Transform* parent) {
        T* idle = GetIntanceFromPool(key);
        if (!idle)
            return nullptr;
        engine::Transform* t = idle->transform();
        if (t->parent() != parent)
            t->SetParent(parent, false);
        t->SetAsLastSibling();
        idle->gameObject()->SetActive(true);
        return idle;
    }

    // Hides the instance and keeps it under the key.
    void Hide(const std::string& key, T* instance) {
        if (!instance || !instance->IsAlive())
            return;
        instance->gameObject()->SetActive(false);
        ReturnInstanceToPool(key, instance);
    }

    // Idle instances under the key that still exist.
    int PooledCount(const std::string& key) const {
        auto it = _pool.find(key);
        if (it == _pool.end())
            return 0;
        int count = 0;
        for (const auto& instance : it->second)
            if (instance)
                ++count;
        return count;
    }

protected:
    // A few entries per key, taken from the front: a vector keeps its room, so a pool
    // in steady use allocates nothing.
    std::map<std::string, std::vector<engine::Ref<T>>, std::less<>> _pool;
};
