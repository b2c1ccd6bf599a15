/*
 * Plays the game without a person by feeding touches to the input state and buying through the
 * services. BeforeFrame, called once a frame, lifts or lowers one finger, and about once a second
 * lets Decide spend money while a level runs. The tap target depends on the game state and the
 * open screens: offers, boosters and battles come before plain taps on the play area. Counters
 * gathered on the way feed the final summary, which follows a status line for each minute of game
 * time.
 */
#include "app/Autoplay.h"

#include <cmath>

#include "Scripts/Data/Enums/CurrencyID.h"
#include "Scripts/Data/Enums/UpgradeType.h"
#include "Scripts/Data/Enums/UpgradeValueType.h"
#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/Infrastructure/GameBootstrapper.h"
#include "Scripts/Infrastructure/States/BattleState.h"
#include "Scripts/Infrastructure/States/GameStateMachine.h"
#include "Scripts/Infrastructure/States/LevelState.h"
#include "Scripts/Level/LevelManager.h"
#include "Scripts/MyServices/Boosters/BoostersService.h"
#include "Scripts/MyServices/Currency/CurrencyService.h"
#include "Scripts/MyServices/Screens/ScreensService.h"
#include "Scripts/MyServices/SportObjects/SportObjectsService.h"
#include "Scripts/MyServices/StaticData/StaticDataService.h"
#include "Scripts/MyServices/Upgrade/UpgradesService.h"
#include "Scripts/Sdks/NoInternetAdsLocker.h"
#include "Scripts/UI/Screens/BattleLobbyScreen/BattleLobbyScreen.h"
#include "Scripts/UI/Screens/BattleResultScreen/BattleResultScreen.h"
#include "Scripts/UI/Screens/BattleScreen/BattleScreen.h"
#include "Scripts/UI/Screens/BoosterOfferScreen/BoosterOfferScreen.h"
#include "Scripts/UI/Screens/InGameScreen/BoosterItem.h"
#include "Scripts/UI/Screens/InGameScreen/InGameScreen.h"
#include "engine/FindObjects.h"
#include "engine/Input/InputState.h"
#include "engine/NumberFormat.h"
#include "engine/Random.h"
#include "engine/Rendering/Screen.h"
#include "engine/SaturatingAdd.h"
#include "engine/Time.h"
#include "engine/UI/Button.h"
#include "engine/UI/RectTransform.h"

namespace app {
namespace {
constexpr int Finger = 0;
// An average: the gap of 1 / 4.5 = 0.222 seconds is multiplied by 0.8 to 1.2 in BeforeFrame,
// giving about 0.18 to 0.27 seconds.
constexpr double TapsPerSecond = 4.5;
constexpr double SecondsBetweenBattles = 120;
constexpr double SecondsBetweenBoosters = 30;

CurrencyService* Currency() {
    return AllServices::Container().Single<CurrencyService>();
}

template <class TState> bool InState() {
    auto* boot = GameBootstrapper::instance();
    auto* machine = boot ? boot->GameStateMachine() : nullptr;
    // A missing bootstrapper or state machine counts as not being in the state, so this can be
    // asked before the game has started up.
    return machine && dynamic_cast<TState*>(machine->ActiveState()) != nullptr;
}

// An advert button under its "no internet" cover.
bool Covered(const engine::Button* button) {
    const auto* locker = button ? button->gameObject()->GetComponent<NoInternetAdsLocker>() : nullptr;
    return locker && locker->locker && locker->locker->activeInHierarchy();
}

// The middle of a button a finger could press now.
std::optional<engine::Vector2> PressableCentre(const engine::Button* button) {
    // A button that is missing, switched off, not interactable, covered or without area gives no
    // point, and no touch is made on it.
    if (!button || !button->isActiveAndEnabled() || !button->interactable() || Covered(button))
        return std::nullopt;
    auto* rect = button->gameObject()->GetComponent<engine::RectTransform>();
    if (!rect)
        return std::nullopt;
    const engine::Rect area = rect->GetScreenRect();
    if (area.width <= 0 || area.height <= 0)
        return std::nullopt;
    return area.center();
}
} // namespace

bool Autoplay::InLevel() const {
    return InState<LevelState>() && Level() != nullptr;
}

bool Autoplay::InBattle() const {
    return InState<BattleState>();
}

LevelManager* Autoplay::Level() const {
    // The scene's manager lives until the next load; look it up again only then.
    if (!_level)
        _level = engine::FindObjectOfType<LevelManager>();
    return _level.get();
}

void Autoplay::BeforeFrame() {
    const double now = engine::Time::timeAsDouble();
    _adverts.Watch();
    auto& input = engine::InputState::Current();
    // A tap is pressed before one frame and lifted before the next. Lifting takes the whole turn,
    // so two touches never overlap and a new tap starts one frame later at the earliest.
    if (_fingerDown) {
        input.TouchUp(Finger);
        _fingerDown = false;
    } else if (now >= _nextTap) {
        if (auto target = NextTapTarget(now)) {
            input.TouchDown(Finger, *target);
            _fingerDown = true;
            ++_taps;
        }
        // Counted from now and moved on even when there was no target, so a long frame or a
        // loading screen is not followed by a burst of taps.
        _nextTap = now + (1.0 / TapsPerSecond) * engine::Random::Range(0.8f, 1.2f);
    }
    if (now >= _nextDecision) {
        _nextDecision = now + 1.0;
        if (InLevel())
            Decide();
    }
    const int minute = static_cast<int>(now / 60.0);
    // Catches up when a frame spans several minutes: a jump from minute 2 to 4 prints 3 and then
    // 4.
    while (_minutesPrinted < minute)
        PrintProgress(++_minutesPrinted);
}

engine::Vector2 Autoplay::PlayAreaSpot() const {
    // A thumb on the middle of the play area, never quite in the same place.
    return {engine::Screen::width() * engine::Random::Range(0.4f, 0.6f),
            engine::Screen::height() * engine::Random::Range(0.5f, 0.6f)};
}

std::optional<engine::Vector2> Autoplay::NextTapTarget(double now) {
    auto* screens = AllServices::Container().Single<ScreensService>();
    if (!screens)
        return std::nullopt;
    if (InLevel())
        return LevelTapTarget(*screens, now);
    if (InBattle())
        return BattleTapTarget(*screens);
    return std::nullopt;
}

std::optional<engine::Vector2> Autoplay::LevelTapTarget(ScreensService& screens, double now) {
    // An offered booster is always taken.
    BoosterOfferScreen* offer = nullptr;
    if (screens.TryGet(ScreenID::BoosterOfferScreen, offer)) {
        // Offline its advert cannot show: the offer is declined.
        if (Covered(offer->acceptButton.get()))
            return PressableCentre(offer->closeButton.get());
        auto accept = PressableCentre(offer->acceptButton.get());
        // The accept button may be tapped several times before the offer closes; remembering the
        // offer counts its booster once.
        if (accept && !(_lastOffer == offer)) {
            _lastOffer = offer;
            ++_boostersUsed;
        }
        // While an offer is open nothing else is tapped, even if its button cannot be pressed yet.
        return accept;
    }
    InGameScreen* screen = nullptr;
    if (!screens.TryGet(ScreenID::InGameScreen, screen))
        return std::nullopt;
    auto* boosters = AllServices::Container().Single<BoostersService>();
    if (boosters && now - _lastBoosterUse >= SecondsBetweenBoosters)
        for (const auto& item : screen->BoosterItems()) {
            if (!item || boosters->IsBoosterActive(item->BoosterType()))
                continue;
            // The 30 seconds restart only when a booster button can be pressed, so a search that
            // finds none is repeated at the next tap.
            if (auto press = PressableCentre(item->selectButton.get())) {
                _lastBoosterUse = now;
                ++_boostersUsed;
                return press;
            }
        }
    if (now - _lastBattle >= SecondsBetweenBattles)
        if (auto press = PressableCentre(screen->battleButton.get())) {
            _lastBattle = now;
            // Arms the count for the result screen of the battle this press leads to.
            _battleCounted = false;
            return press;
        }
    return PlayAreaSpot();
}

std::optional<engine::Vector2> Autoplay::BattleTapTarget(ScreensService& screens) {
    BattleResultScreen* result = nullptr;
    if (screens.TryGet(ScreenID::BattleResultScreen, result)) {
        const bool won = result->objWin && result->objWin->activeSelf();
        // The result screen can take several taps to close; the flag keeps one battle from being
        // counted again at each of them.
        if (!_battleCounted) {
            _battleCounted = true;
            ++_battles;
            _battlesWon += won ? 1 : 0;
        }
        return PressableCentre(won ? result->winContinueButton.get() : result->loseContinueButton.get());
    }
    BattleLobbyScreen* lobby = nullptr;
    if (screens.TryGet(ScreenID::BattleLobbyScreen, lobby))
        return PressableCentre(lobby->fightButton.get());
    BattleScreen* fight = nullptr;
    if (screens.TryGet(ScreenID::BattleScreen, fight))
        return PlayAreaSpot(); // the whole screen takes the battle's taps
    return std::nullopt;
}

void Autoplay::Decide() {
    auto* currency = Currency();
    auto* sportObjects = AllServices::Container().Single<SportObjectsService>();
    auto* level = Level();
    if (!currency || !sportObjects || !level)
        return;
    const PlayerSportObjectConfig* next = sportObjects->NextSportObject();
    // Sells the mass only if that closes the gap, with mass counted one for one as money. With 300
    // money and 500 mass, a price of 700 triggers a sale, while 900 leaves the mass alone. The
    // balance is read again afterwards, so the answer rests on what the sale really paid.
    auto sellIfShort = [&](float price) {
        const float money = currency->GetCurrencyAmount(CurrencyID::Money);
        if (money < price && money + currency->GetCurrencyAmount(CurrencyID::Mass) >= price) {
            level->ConvertPlayerMassToMoney(false);
            ++_sales;
        }
        return currency->GetCurrencyAmount(CurrencyID::Money) >= price;
    };
    if (next && sellIfShort(next->price)) {
        // The purchase works on a copy, and the pointer is fetched again afterwards, so the
        // upgrades below are measured against the object that is next by then.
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
            // The limit is a quarter of the next object's price: at 1000, an upgrade for 250
            // passes and one for 251 waits. With no next object there is no limit.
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
    // The printed level is this index plus one; the saturating add keeps the largest int from
    // overflowing.
    const int index = holder.playerSportObjectsData.currObjectIndex;
    return engine::Format("height {0:F1} m, mass {1:F0}, money {2:F0}, sport object {3}, level {4}",
                          holder.lastHeight, currency->GetCurrencyAmount(CurrencyID::Mass),
                          currency->GetCurrencyAmount(CurrencyID::Money), index,
                          engine::SaturatingAdd(index, 1));
}

void Autoplay::PrintProgress(int minute) {
    std::fprintf(_out, "minute %d: %s\n", minute, Status().c_str());
    // Flushed so each line can be read while the session is still running.
    std::fflush(_out);
}

void Autoplay::PrintSummary() {
    // The last minute ends with the last frame.
    _adverts.Watch();
    // _minutesPrinted is shared with BeforeFrame, so only minutes not yet printed appear here: if
    // the last frame brings the time to 180 seconds, the line for minute 3 comes just before the
    // summary.
    const int minute = static_cast<int>(engine::Time::timeAsDouble() / 60.0);
    while (_minutesPrinted < minute)
        PrintProgress(++_minutesPrinted);
    std::fprintf(
        _out,
        "summary: %s; %d taps, %d sales, %d sport objects bought, %d upgrades bought, %d boosters used, "
        "%d battles (%d won), %d interstitials shown, %d rewarded adverts watched, %d countdowns shown\n",
        Status().c_str(), _taps, _sales, _objectsBought, _upgradesBought, _boostersUsed, _battles,
        _battlesWon, _adverts.interstitialsShown(), _adverts.rewardedWatched(), _adverts.countdownsShown());
    std::fflush(_out);
}

} // namespace app
