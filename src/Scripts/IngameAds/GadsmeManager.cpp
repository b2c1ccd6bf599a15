/*
 * Creates the manager on first request and passes cameras through to the Gadsme SDK. The instance
 * lives in a slot held by the engine, and is made again if that slot is found empty.
 */
#include "Scripts/IngameAds/GadsmeManager.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "sdk/InGameAds/Gadsme.h"

namespace {
struct GadsmeManagerSlot {
    engine::Ref<GadsmeManager> instance;
};
} // namespace

GadsmeManager* GadsmeManager::Instance() {
    auto& slot = engine::Engine::Instance().System<GadsmeManagerSlot>();
    if (!slot.instance) {
        auto* go = engine::GameObject::Create("GadsmeManager");
        slot.instance = go->AddComponent<GadsmeManager>();
        engine::Object::DontDestroyOnLoad(go);
    }
    return slot.instance.get();
}

void GadsmeManager::UpdateMainCamera(engine::Object* newCamera) {
    // The camera is set before Init, so the SDK already has one when it starts.
    sdk::Gadsme::SetMainCamera(newCamera);
    if (!isInited) {
        sdk::Gadsme::Init();
        isInited = true;
    }
}
