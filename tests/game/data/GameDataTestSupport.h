#pragma once
#include <memory>

#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/Infrastructure/ICoroutineRunner.h"
#include "Scripts/Infrastructure/IUpdateEventSource.h"
#include "Scripts/MyServices/SaveReadData/LocalDataService.h"
#include "Scripts/MyServices/SaveReadData/PersistentLocalDataService.h"
#include "Scripts/MyServices/StaticData/ResourceStaticDataService.h"
#include "Scripts/MyServices/StaticData/StaticDataService.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

// Stands where the boot object will stand: runs routines and raises the per-frame event.
class TestBootObject : public engine::Component, public ICoroutineRunner, public IUpdateEventSource {
public:
    engine::Coroutine StartCoroutine(engine::Routine routine) override {
        return Component::StartCoroutine(std::move(routine));
    }
    engine::Event<>& UpdateEvent() override { return onUpdate; }
    void Update() override { onUpdate.Raise(); }

    engine::Event<> onUpdate;

    static TestBootObject* Create() {
        return engine::GameObject::Create("Boot")->AddComponent<TestBootObject>();
    }
};

// The saved-game part of the start-up: local data, static data with the saved game, then
// the static data handed to the local data.
inline StaticDataService& RegisterDataServices() {
    auto& services = AllServices::Container();
    services.RegisterSingle<LocalDataService>(std::make_shared<PersistentLocalDataService>());
    auto staticData = std::make_shared<ResourceStaticDataService>();
    services.RegisterSingle<StaticDataService>(staticData);
    staticData->LoadStaticData();
    services.Single<LocalDataService>()->SetDataService();
    return *staticData;
}

inline LocalDataService& LocalData() {
    return *AllServices::Container().Single<LocalDataService>();
}
