#include "app/Autoplay.h"

#include <cmath>

#include "Scripts/Data/Enums/CurrencyID.h"
#include "Scripts/Data/Enums/UpgradeType.h"
#include "Scripts/Data/Enums/UpgradeValueType.h"
#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/Infrastructure/GameBootstrapper.h"
#include "Scripts/Infrastructure/States/GameStateMachine.h"
#include "Scripts/Infrastructure/States/LevelState.h"
#include "Scripts/Level/LevelManager.h"
#include "Scripts/MyServices/Currency/CurrencyService.h"
#include "Scripts/MyServices/SportObjects/SportObjectsService.h"
#include "Scripts/MyServices/StaticData/StaticDataService.h"
#include "Scripts/MyServices/Upgrade/UpgradesService.h"
#include "engine/FindObjects.h"
#include "engine/Input/InputState.h"
#include "engine/NumberFormat.h"
#include "engine/Random.h"
#include "engine/Rendering/Screen.h"
#include "engine/Time.h"

namespace app {
namespace {
constexpr int Finger = 0;
constexpr double TapsPerSecond = 4.5;

CurrencyService* Currency() {
    return AllServices::Container().Single<CurrencyService>();
}
} // namespace

bool Autoplay::InLevel() const {
    auto* boot = GameBootstrapper::instance();
    auto* machine = boot ? boot->GameStateMachine() : nullptr;
    return machine && dynamic_cast<LevelState*>(machine->ActiveState()) != nullptr && Level() != nullptr;
}

LevelManager* Autoplay::Level() const {
    // The scene's manager lives until the next load; look it up again only then.
    if (!_level)
        _level = engine::FindObjectOfType<LevelManager>();
    return _level.get();
}

void Autoplay::BeforeFrame() {
    const double now = engine::Time::timeAsDouble();
    auto& input = engine::InputState::Current();
    if (_fingerDown) {
        input.TouchUp(Finger);
        _fingerDown = false;
    } else if (now >= _nextTap && InLevel()) {
        // A thumb on the middle of the play area, never quite in the same place.
        engine::Vector2 spot{engine::Screen::width() * engine::Random::Range(0.4f, 0.6f),
                             engine::Screen::height() * engine::Random::Range(0.5f, 0.6f)};
        input.TouchDown(Finger, spot);
        _fingerDown = true;
        ++_taps;
        _nextTap = now + (1.0 / TapsPerSecond) * engine::Random::Range(0.8f, 1.2f);
    }
    if (now >= _nextDecision) {
        _nextDecision = now + 1.0;
        if (InLevel())
            Decide();
    }
    const int minute = static_cast<int>(now / 60.0);
    while (_minutesPrinted < minute)
        PrintProgress(++_minutesPrinted);
}

void Autoplay::Decide() {
    auto* currency = Currency();
    auto* sportObjects = AllServices::Container().Single<SportObjectsService>();
    auto* level = Level();
    if (!currency || !sportObjects || !level)
        return;
    const PlayerSportObjectConfig* next = sportObjects->NextSportObject();
    auto sellIfShort = [&](float price) {
        const float money = currency->GetCurrencyAmount(CurrencyID::Money);
        if (money < price && money + currency->GetCurrencyAmount(CurrencyID::Mass) >= price) {
            level->ConvertPlayerMassToMoney(false);
            ++_sales;
        }
        return currency->GetCurrencyAmount(CurrencyID::Money) >= price;
    };
    if (next && sellIfShort(next->price)) {
        const PlayerSportObjectConfig wanted = *next;
        if (sportObjects->BuyNewSportObject(false, wanted))
            ++_objectsBought;
        next = sportObjects->NextSportObject();
    }
    // Upgrades that cost little beside the next sport object, faster lifts first.
    if (auto* upgrades = AllServices::Container().Single<UpgradesService>())
        for (UpgradeType type : {UpgradeType::LiftSpeed, UpgradeType::Earnings}) {
            if (upgrades->IsMaxLevel(type))
                continue;
            const float cost = upgrades->GetValue(type, UpgradeValueType::Cost);
            if (next && cost > 0.25f * next->price)
                continue;
            if (sellIfShort(cost) && upgrades->MakeUpgrade(type, false))
                ++_upgradesBought;
        }
}

std::string Autoplay::Status() const {
    auto* data = AllServices::Container().Single<StaticDataService>();
    auto* currency = Currency();
    if (!data || !currency)
        return "starting";
    const auto& holder = data->DataHolder();
    const int index = holder.playerSportObjectsData.currObjectIndex;
    return engine::Format("height {0:F1} m, mass {1:F0}, money {2:F0}, sport object {3}, level {4}",
                          holder.lastHeight, currency->GetCurrencyAmount(CurrencyID::Mass),
                          currency->GetCurrencyAmount(CurrencyID::Money), index, index + 1);
}

void Autoplay::PrintProgress(int minute) {
    std::fprintf(_out, "minute %d: %s\n", minute, Status().c_str());
    std::fflush(_out);
}

void Autoplay::PrintSummary() {
    std::fprintf(_out, "summary: %s; %d taps, %d sales, %d sport objects bought, %d upgrades bought\n",
                 Status().c_str(), _taps, _sales, _objectsBought, _upgradesBought);
    std::fflush(_out);
}

} // namespace app
