/*
 * Supplies the fixture on which the character tests stand: SetUp registers the services, the
 * player templates, a main camera and a level, and the spawn helpers then build characters against
 * them. SpawnLocal makes its character the level's local player, while SpawnBot composes a bot
 * from two templates and leaves the level alone. Tests reach the live config through Players() and
 * AI() and should change it before spawning when the character reads a value at its start.
 * HeightOf, Mass and Now read the results.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "Content/GameContent.h"
#include "Content/Templates/Templates.h"
#include "Scripts/Global/GlobalVariables.h"
#include "Scripts/Helpers/ConvertHelper.h"
#include "Scripts/MyServices/Currency/CurrencyService.h"
#include "Scripts/MyServices/Input/MobileInputService.h"
#include "Scripts/MyServices/Upgrade/UpgradesService.h"
#include "Scripts/Player/Bots/PlayerAIValues.h"
#include "Scripts/Player/ILevelManager.h"
#include "Scripts/Player/Modules/PlayerAutoLifting.h"
#include "Scripts/Player/Modules/PlayerCamera.h"
#include "Scripts/Player/Modules/PlayerHeight.h"
#include "Scripts/Player/Modules/PlayerItems.h"
#include "Scripts/Player/Modules/PlayerMultipleTap.h"
#include "Scripts/Player/Modules/PlayerSkin.h"
#include "Scripts/Player/Modules/PlayerUI.h"
#include "Scripts/Player/PlayerController.h"
#include "Scripts/Player/PlayerReferences.h"
#include "Scripts/Player/Skin/CharacterHat.h"
#include "Scripts/Player/Skin/SkinObject.h"
#include "engine/Engine.h"
#include "engine/Rendering/Animator.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Template.h"
#include "engine/TestHost.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "game/data/GameDataTestSupport.h"

// Stands where the level manager stands: knows the local player and counts sky updates.
class TestLevel : public engine::Component, public ILevelManager {
public:
    // Null until SpawnLocal has run; a later spawn replaces the earlier player.
    PlayerController* LocalPlayer() const override { return localPlayer.get(); }
    void UpdateSkybox() override { ++skyboxUpdates; }
    engine::Ref<PlayerController> localPlayer;
    int skyboxUpdates = 0;
};

// The game's services a character uses, the player templates, a main camera and a level.
class PlayerFixture : public ::testing::Test {
protected:
    // The order matters: currency needs the data service, and upgrades need the currency service,
    // which is fetched from the container. The camera and the level come last but must exist
    // before a character spawns.
    void SetUp() override {
        TestBootObject::Create();
        data = &RegisterDataServices();
        auto& services = AllServices::Container();
        services.RegisterSingle<InputService>(std::make_shared<MobileInputService>());
        services.RegisterSingle<CurrencyService>(std::make_shared<CurrencyService>(data));
        services.RegisterSingle<UpgradesService>(
            std::make_shared<UpgradesService>(data, services.Single<CurrencyService>()));
        currency = services.Single<CurrencyService>();
        Templates::RegisterPlayer();
        // This is a global that outlives a test, so it is put back to 1 each time.
        GlobalVariables::massModifier() = 1;
        NewCamera();
        level = engine::GameObject::Create("Level")->AddComponent<TestLevel>();
    }

    // The local player takes the main camera with it when it goes.
    static void NewCamera() {
        auto* camera = engine::GameObject::Create("Main Camera");
        // The tag is what makes Camera::main() find this camera.
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
    }

    PlayersConfig& Players() { return data->MainGameConfig().playersConfig; }
    AIConfig& AI() { return data->MainGameConfig().aiConfig; }

    PlayerController* SpawnLocal() {
        auto* player = engine::Instantiate<PlayerController>(
            *engine::Engine::Instance().FindTemplate("PlayerController"));
        // Set before Init, so code that asks the level for the local player during Init gets this
        // one.
        level->localPlayer = player;
        const PlayerSkinConfig skin{"Characters/Plomvart"};
        player->Init(&skin, UserData{true, "You", ""});
        return player;
    }

    // A level bot as the level scene places it: the body's size gives its start height.
    PlayerController* SpawnBot(float size, int sportObject = 0) {
        const engine::Template* player = engine::Engine::Instance().FindTemplate("PlayerController");
        const engine::Template* body = engine::Engine::Instance().FindTemplate("Characters/Dog");
        const bool review = GlobalVariables::IsReviewPhase();
        const PlayerSportObjectConfig item =
            Players().playerItemConfigs[static_cast<std::size_t>(sportObject)];
        // The build function captures locals by reference, which works because the template is
        // instantiated before this method returns.
        engine::Template bot("Bot", [&](engine::GameObject& root) {
            // Comes first, since the lines after it fetch components that this build adds.
            player->Build(root);
            root.GetComponent<PlayerController>()->isBot = true;
            auto* values = root.AddComponent<PlayerAIValues>();
            values->isReviewPhaseBot = review;
            values->sportObjectConfig = item;
            auto* references = root.GetComponent<PlayerReferences>();
            references->skinHolder->SetLocalScale(engine::Vector3::one() * size);
            // The body goes under the scaled holder and so takes on its size. Init therefore gets
            // no skin config.
            engine::Instantiate(*body, references->skinHolder.get());
        });
        auto* controller = engine::Instantiate<PlayerController>(bot);
        controller->Init(nullptr, UserData{false, "Bot", ""});
        return controller;
    }

    // Requires a character with a registered PlayerHeight, as the lookup's result is dereferenced
    // unchecked.
    static PlayerHeight& HeightOf(PlayerController* player) {
        return *player->Modules().Single<PlayerHeight>();
    }
    float Mass() { return currency->GetCurrencyAmount(CurrencyID::Mass); }
    float Now() const { return engine::Time::time(); }

    // Declared first, so the engine is up before SetUp runs and is torn down after the other
    // members.
    engine::TestHost host;
    StaticDataService* data = nullptr;
    CurrencyService* currency = nullptr;
    TestLevel* level = nullptr;
};
