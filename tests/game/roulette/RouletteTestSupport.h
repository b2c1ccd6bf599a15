#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "Content/Templates/Templates.h"
#include "Modules/Roulette/Arrow.h"
#include "Modules/Roulette/BaseRoulette.h"
#include "Modules/Roulette/IAction.h"
#include "Modules/Roulette/RouletteManager.h"
#include "Scripts/Infrastructure/States/LevelState.h"
#include "e2e/GameHost.h"
#include "engine/Engine.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"
#include "game/roulette/HeldRewardedAd.h"

// Remembers what the roulette handed over.
class RecordingAction : public OstrelRoulette::IAction {
public:
    void OnGetResult(float boost) override { results.push_back(boost); }
    void OnDecline() override { ++declines; }
    std::vector<float> results;
    int declines = 0;
};

// The real game booted (toolkit and live adverts up), with roulettes made from their templates.
class RouletteTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(game.StepUntilState<LevelState>(30)); }

    // The battle's arc roulette (slices x2 x3 x5 x3 x2), its arrow's reports recorded. The demo
    // (with buttons) starts its arrow on its first frame.
    OstrelRoulette::RouletteManager* MakeRoulette(bool withButtons) {
        const engine::Template* original = engine::Engine::Instance().FindTemplate(
            withButtons ? "Roulette/RouletteDemo" : "Roulette/CurvedRoulette");
        auto* manager = engine::Instantiate<OstrelRoulette::RouletteManager>(*original);
        manager->SetAction(&action);
        Watch(manager->roulette.get());
        return manager;
    }

    void Watch(OstrelRoulette::BaseRoulette* roulette) {
        roulette->Arrow()->OnValueChanged.Connect([this](int index) { indices.push_back(index); });
        roulette->OnValueChanged.Connect([this](float boost) { boosts.push_back(boost); });
    }

    static float ArrowAngle(OstrelRoulette::BaseRoulette* roulette) {
        float z = roulette->Arrow()->transform()->eulerAngles().z;
        return z > 180 ? z - 360 : z;
    }

    e2e::GameHost game;
    RecordingAction action;
    std::vector<int> indices;
    std::vector<float> boosts;
};
