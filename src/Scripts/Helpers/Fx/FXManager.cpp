/*
 * Keeps one registered manager that lends out particle effects and takes them back by timer. Awake
 * must register the manager before Start fills the pools. A spawn reuses an idle copy or creates
 * one, places and plays it, then schedules its return. The effect's name ties the stages together,
 * as the key for both the pool and the recorded template rotation.
 */
#include "Scripts/Helpers/Fx/FXManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/Tweens/Tweens.h"

engine::Ref<FXManager>& FXManager::_instance() {
    static engine::Ref<FXManager> instance;
    return instance;
}

FXManager* FXManager::Instance() {
    FXManager* instance = _instance().get();
    if (!instance)
        engine::Log::Error(NoInstanceMessage);
    return instance;
}

void FXManager::Awake() {
    // The reference tests false once its manager is destroyed, so a later manager can then
    // register. Waking the same manager twice does no harm.
    if (_instance() && _instance().get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    _instance() = this;
    if (!transform()->parent())
        engine::Object::DontDestroyOnLoad(gameObject());
}

void FXManager::Start() {
    // A manager that lost the registration in Awake must not fill a pool of its own.
    if (_instance().get() != this)
        return;
    for (std::size_t i = 0; i < _fxSettings.fxDatas.size(); ++i) {
        // The position in fxDatas is the enum value, so the settings must follow the order of
        // FxEnum.
        const std::string key = FxEnumName(static_cast<FxEnum>(i));
        for (int n = 0; n < _fxSettings.fxDatas[i].pooledByDefaultCount; ++n) {
            engine::ParticleSystem* instance = CreateFx(static_cast<int>(i), key);
            // A template that fails once would fail for the remaining copies too, so this effect
            // is skipped and the next one is tried.
            if (!instance)
                break;
            instance->Stop();
            ReturnInstanceToPool(key, instance);
        }
    }
}

engine::ParticleSystem* FXManager::CreateFx(int index, const std::string& key) {
    const std::string& name = _fxSettings.fxDatas[static_cast<std::size_t>(index)].prefab;
    const engine::Template* prefab = engine::Resources::LoadTemplate(name);
    if (!prefab) {
        engine::Log::Error("There is no effect template " + name);
        return nullptr;
    }
    engine::ParticleSystem* instance = CreateInstance(*prefab);
    if (!instance)
        return nullptr;
    // Recorded while the copy is still untouched; try_emplace keeps the first rotation when later
    // copies are made.
    _templateRotations.try_emplace(key, instance->transform()->rotation());
    // Idle copies wait with the manager, not in the scene that happens to be loaded.
    if (_instance().get() == this && !transform()->parent())
        engine::Object::DontDestroyOnLoad(instance->gameObject());
    return instance;
}

engine::ParticleSystem* FXManager::SpawnFX(FxEnum fx, engine::Vector3 position, float playTime) {
    return SpawnFX(fx, position, nullptr, playTime);
}

// Validates the index before any lookup, since CreateFx indexes the settings unchecked. The
// returned pointer is on loan: once playTime has passed, the same copy can be handed to another
// spawn under this key.
engine::ParticleSystem* FXManager::SpawnFX(FxEnum fx, engine::Vector3 position, engine::Transform* parent,
                                           float playTime) {
    const int index = static_cast<int>(fx);
    if (index < 0 || index >= static_cast<int>(_fxSettings.fxDatas.size())) {
        engine::Log::Error("There is no effect " + FxEnumName(fx) + " in the effect settings");
        return nullptr;
    }
    const std::string key = FxEnumName(fx);
    engine::ParticleSystem* instance = GetIntanceFromPool(key);
    if (!instance) {
        instance = CreateFx(index, key);
        if (!instance)
            return nullptr;
    } else if (auto it = _templateRotations.find(key); it != _templateRotations.end()) {
        // A reused copy may have been turned by its last parent or user; a new one already has the
        // template's rotation.
        instance->transform()->SetRotation(it->second);
    }
    if (parent)
        instance->transform()->SetParent(parent);
    // Placed after parenting, so that attaching to the parent cannot shift the effect from the
    // requested position.
    instance->transform()->SetPosition(position);
    instance->Play();
    ReturnAfter(instance, key, parent != nullptr, playTime);
    return instance;
}

void FXManager::ReturnAfter(engine::ParticleSystem* instance, const std::string& key, bool detach,
                            float playTime) {
    // The callback runs later, when either object may be gone, so it holds references it can test
    // instead of raw pointers.
    engine::Ref<engine::ParticleSystem> effect(instance);
    engine::Ref<FXManager> self(this);
    // Real time: a paused game still gets its effects back.
    engine::Tweens::NewSequence().AppendInterval(playTime).SetUpdate(true).SetTarget(this).OnComplete(
        [effect, self, key, detach] {
            // A parent destroyed meanwhile took the effect with it.
            if (!effect || !self)
                return;
            effect->Stop();
            if (detach) {
                // Detached before pooling, or destroying the old parent would take the idle copy
                // with it. As a root again, it must be marked once more to outlive scene loads,
                // under the same condition as in CreateFx.
                effect->transform()->SetParent(nullptr);
                if (!self->transform()->parent())
                    engine::Object::DontDestroyOnLoad(effect->gameObject());
            }
            self->ReturnInstanceToPool(key, effect.get());
        });
}

engine::ParticleSystem* FXManager::SpawnRandomFX(const std::vector<FxEnum>& list, engine::Vector3 position,
                                                 float playTime) {
    return SpawnRandomFX(list, position, nullptr, playTime);
}

engine::ParticleSystem* FXManager::SpawnRandomFX(const std::vector<FxEnum>& list, engine::Vector3 position,
                                                 engine::Transform* parent, float playTime) {
    if (list.empty())
        return nullptr;
    // The upper bound must be exclusive, as the result indexes the list directly. An effect listed
    // twice is chosen more often.
    const int index = engine::Random::Range(0, static_cast<int>(list.size()));
    return SpawnFX(list[static_cast<std::size_t>(index)], position, parent, playTime);
}
