#pragma once
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

// Every live component of type T in the loaded scenes (active scene first), in
// hierarchy order.
template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (Scene* scene : Engine::Instance().LoadedScenes())
        for (GameObject* root : scene->GetRootGameObjects())
            for (T* t : root->GetComponentsInChildren<T>(includeInactive))
                if (includeInactive || t->enabled())
                    out.push_back(t);
    return out;
}

template <class T> T* FindObjectOfType(bool includeInactive = false) {
    auto all = FindObjectsOfType<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

} // namespace engine
