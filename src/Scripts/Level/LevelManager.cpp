/*
 * Runs a level from character setup to payouts. Init must come first: it fetches the services the
 * other methods use, spawns the local player, initialises the bots and starts the interstitial
 * timer. Money from a mass sale or an advert goes through PayMoney, while tickets arrive in
 * quarters that wait as pending grants, so that a pause or the end of the scene cannot lose them.
 * The in-game screen is attached separately and may be missing at any time, in which case balances
 * still change and only the display is skipped.
 */
#include "Scripts/Level/LevelManager.h"

#include "OstrelToolKit/Runtime/Core/Infastructure/OstrelToolKit.h"
#include "OstrelToolKit/Runtime/Core/RemoteConfigs/RemoteConfigManager.h"
#include "OstrelToolKit/Runtime/Core/RemoteConfigs/RemoteConfigValues.h"
#include "Scripts/Configs/MainGameConfig.h"
#include "Scripts/Configs/StoreItemConfigs.h"
#include "Scripts/Global/GlobalVariables.h"
#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/Level/UserGenerator.h"
#include "Scripts/MyServices/Currency/CurrencyService.h"
#include "Scripts/MyServices/Input/InputService.h"
#include "Scripts/MyServices/Rewards/PendingGrant.h"
#include "Scripts/MyServices/Rewards/RewardsService.h"
#include "Scripts/MyServices/StaticData/StaticDataService.h"
#include "Scripts/MyServices/Store/StoreService.h"
#include "Scripts/MyServices/Tutorials/TutorialsService.h"
#include "Scripts/Player/Modules/AbstractPlayerHeight.h"
#include "Scripts/Player/PlayerController.h"
#include "Scripts/Sdks/AdsWrap.h"
#include "Scripts/UI/Screens/InGameScreen/InGameScreen.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Rendering/Material.h"
#include "engine/Rendering/RenderSettings.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/UI/Button.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"

namespace {
// Held by the engine as a system rather than by the component, so the count carries over from one
// LevelManager to the next.
struct LevelRunState {
    int customfirstinterstep = 0;
};
// The by-tickets way of opening characters.
constexpr int ByTicketsStrategy = 2;
// A quarter is exact in binary floating point, so four of them add up to exactly 1 and the
// whole-ticket test needs no tolerance.
constexpr float TicketPart = 0.25f;
} // namespace

int& LevelManager::customfirstinterstep() {
    return engine::Engine::Instance().System<LevelRunState>().customfirstinterstep;
}

// Reads through _dataService unchecked, so it is valid only after Init.
const ::PlayersConfig& LevelManager::PlayersConfig() const {
    return _dataService->MainGameConfig().playersConfig;
}

void LevelManager::Init() {
    auto& services = AllServices::Container();
    _dataService = services.Single<StaticDataService>();
    _inputService = services.Single<InputService>();
    _currencyService = services.Single<CurrencyService>();
    _tutorialsService = services.Single<TutorialsService>();
    _rewardsService = services.Single<RewardsService>();

    const int botsCount = enemiesHolder ? enemiesHolder->childCount() : 0;
    std::vector<UserData> users = UserGenerator::GenerateListOfUserData(botsCount + 1, 1);
    // Guarantees an entry for each index used below, whatever the generator returned. With 3
    // children under the holder there are 4 users: users[0] for the local player and users[1] to
    // users[3] for the bots.
    users.resize(static_cast<std::size_t>(botsCount + 1));

    // Drops the characters and the height subscription of an earlier Init, so neither is kept
    // twice.
    _playerControllers.clear();
    _earthVisibility.Disconnect();
    _localPlayer = SpawnPlayer(true);
    if (PlayerController* local = _localPlayer.get()) {
        local->Init(ChooseLocalSkin(), users[0]);
        if (auto* height = local->Modules().Single<AbstractPlayerHeight>(); height && height->HasEvents())
            _earthVisibility = height->heightAdded().Connect(this, [this] { UpdateEarthVisibility(); });
        _playerControllers.emplace_back(local);
    }
    for (int i = 0; i < botsCount; ++i) {
        engine::Transform* child = enemiesHolder->GetChild(i);
        auto* bot = child ? child->gameObject()->GetComponent<PlayerController>() : nullptr;
        // A child without a PlayerController is passed over and its user data stays unused; the
        // later bots keep their own index.
        if (!bot)
            continue;
        bot->Init(nullptr, users[static_cast<std::size_t>(i + 1)]);
        _playerControllers.emplace_back(bot);
    }
    // Comes after the local player's Init, so the saved items are applied to a player that is
    // already set up.
    if (auto* store = AllServices::Container().Single<StoreService>(); store && _localPlayer)
        store->SetItemsFromData(_localPlayer.get());

    _skyboxMat = engine::RenderSettings::skybox();
    _interstitialTimer = StartCoroutine(InterstitialTimer());
}

void LevelManager::StopInterstitialTimer() {
    StopCoroutine(_interstitialTimer);
}

// Picks the saved character's skin, falling back to the first configured one during the review
// phase, without a character category or for an unknown item. The result is null when no skins are
// configured and nothing else matches.
const PlayerSkinConfig* LevelManager::ChooseLocalSkin() const {
    const auto& skins = PlayersConfig().PlayerSkinConfigs();
    const PlayerSkinConfig* skin = skins.empty() ? nullptr : &skins.front();
    const auto& storeConfig = _dataService->MainGameConfig().uiGeneralConfig.storeScreenConfig;
    const StoreCategoryConfig* category = storeConfig.GetCategory(StoreCategoryType::Character);
    if (!category || GlobalVariables::IsReviewPhase())
        return skin;
    const std::string id =
        _dataService->DataHolder().storeData.GetStoreCategoryActiveItemId(StoreCategoryType::Character);
    // The cast gives null both for a missing item and for one that is not a character item, so
    // both cases end in the fallback below.
    if (auto* item = dynamic_cast<const CharacterStoreItemConfig*>(category->GetItemConfig(id)))
        return &item->Config;
    // A saved character the configuration no longer has: dress the first body rather than none.
    engine::Log::Warning("There is no character item " + id);
    return skin;
}

// Returns null when the template is missing; Init then carries on with the bots alone, and methods
// that need the local player return early.
PlayerController* LevelManager::SpawnPlayer(bool /*isLocal*/) {
    const std::string& name = _dataService->MainGameConfig().prefabsConfig.playerController;
    const engine::Template* prefab = engine::Resources::LoadTemplate(name);
    if (!prefab) {
        engine::Log::Error("There is no player template " + name);
        return nullptr;
    }
    return engine::Instantiate<PlayerController>(*prefab, localPlayerHolder.get());
}

void LevelManager::SetInGameScreen(InGameScreen* screen) {
    // Stored before the null check, so passing null detaches the screen and later counter updates
    // do nothing.
    _inGameScreen = screen;
    if (!screen)
        return;
    // The strategy the store chose at start-up, not the switch's value now.
    auto* store = AllServices::Container().Single<StoreService>();
    const bool byTickets = store
                               ? store->IsByTickets()
                               : GlobalVariables::StrategyForCharacterOpenAndAdShowing() == ByTicketsStrategy;
    const float progress = TicketProgress();
    if (screen->TicketsCounter)
        screen->TicketsCounter->SetActive(byTickets && progress > 0);
    if (byTickets)
        ShowTicketProgress(progress);
}

float LevelManager::TicketProgress() const {
    return _currencyService ? _currencyService->GetCurrencyAmount(CurrencyID::GrabTicketProgress) : 0.0f;
}

void LevelManager::ShowTicketProgress(float progress) {
    InGameScreen* screen = _inGameScreen.get();
    if (!screen)
        return;
    if (screen->ticketsText)
        screen->ticketsText->SetText(TicketsText(progress));
    if (screen->ticketsProgressBar)
        screen->ticketsProgressBar->SetValue(progress);
}

// Empties the mass balance, resets the height of all listed characters, bots included, and pays
// the mass out as money. With a mass of 50 and a multiplier of 3, a sale with an advert pays 150
// and one without pays 50.
void LevelManager::ConvertPlayerMassToMoney(bool withAd) {
    PlayerController* local = _localPlayer.get();
    if (!local || !_currencyService)
        return;
    auto* height = local->Modules().Single<AbstractPlayerHeight>();
    const float mass = _currencyService->GetCurrencyAmount(CurrencyID::Mass);
    // Refuses a second sale while the heights are still resetting, and one with nothing to sell.
    if ((height && height->IsResetting()) || mass == 0)
        return;
    // Placed after the guards, so a refused sale does not advance the tutorial.
    if (_tutorialsService && _tutorialsService->IsStepAndType(TutorialType::Introduce, 1))
        _tutorialsService->MoveToNextStep(false);

    float amount = mass;
    _currencyService->ResetCurrencyAmount(CurrencyID::Mass);
    if (withAd)
        amount *=
            static_cast<float>(_dataService->MainGameConfig().rewardedButtonConfig.GetButtonData().value);

    for (const auto& controller : _playerControllers)
        if (controller)
            if (auto* module = controller->Modules().Single<AbstractPlayerHeight>())
                module->ResetHeight();
    PayMoney(amount);
}

// Pays through the reward routine when there is a rewards service, otherwise straight into the
// balance. Callers must have checked _currencyService, which the second path uses unchecked.
void LevelManager::PayMoney(float amount) {
    InGameScreen* screen = _inGameScreen.get();
    engine::Text* moneyText = screen ? screen->moneyText.get() : nullptr;
    if (_rewardsService)
        StartCoroutine(_rewardsService->RewardingRoutine(RewardType::Money, moneyText, amount));
    else
        _currencyService->AddCurrency(CurrencyID::Money, amount, nullptr, true);
}

void LevelManager::GetMoney(float money) {
    if (money != 0 && _currencyService)
        PayMoney(money);
}

// The amount only decides whether anything is paid: each call with a nonzero amount queues one
// quarter ticket.
void LevelManager::GetTicket(float amount) {
    // Nothing to pay: the wait would end in nothing.
    if (amount == 0 || !_currencyService)
        return;
    // The grant captures the currency service and not this manager, so it does not depend on the
    // level still existing when it runs. AddTicketPart is static for the same reason.
    CurrencyService* currency = _currencyService;
    auto part = std::make_shared<PendingGrant>([currency] { AddTicketPart(*currency); });
    // Forgets parts already added, so the list does not grow with each ticket of a long level.
    std::erase_if(_ticketParts, [](const std::shared_ptr<PendingGrant>& p) { return p->granted(); });
    _ticketParts.push_back(part);
    // Saved with the game on pause even while it waits.
    if (_rewardsService)
        _rewardsService->KeepPending(part);
    StartCoroutine(TicketRoutine(part));
}

void LevelManager::OnDestroy() {
    // The level's routines end with the scene; the parts they were still waiting to add are
    // the player's all the same.
    for (const auto& part : _ticketParts)
        part->GrantOnce();
    _ticketParts.clear();
}

// Returns the progress before a whole ticket is deducted. From 0.75 the new part reaches 1, so the
// stored progress drops to 0, one ticket is added and the caller gets 1 to show a full bar.
float LevelManager::AddTicketPart(CurrencyService& currency) {
    currency.AddCurrency(CurrencyID::GrabTicketProgress, TicketPart, nullptr, true);
    const float reached = currency.GetCurrencyAmount(CurrencyID::GrabTicketProgress);
    // Four parts are claimed as a ticket at once, one whole ticket per four, so runs that
    // overlap never count the same parts twice and a flight cut short loses nothing.
    if (reached >= 1) {
        currency.AddCurrency(CurrencyID::GrabTicketProgress, -1, nullptr, true);
        currency.AddCurrency(CurrencyID::Tickets, 1, nullptr, false);
    }
    return reached;
}

// Adds the part after half a second and then plays its flight. The balance changes before the
// animation, so stopping the routine midway costs only the visuals.
engine::Routine LevelManager::TicketRoutine(std::shared_ptr<PendingGrant> part) {
    co_await engine::WaitForSeconds(0.5f);
    InGameScreen* screen = _inGameScreen.get();
    // Added already, before the game was saved on a pause: the counter only catches up.
    if (!part->Claim()) {
        const float progress = TicketProgress();
        if (screen && screen->TicketsCounter)
            screen->TicketsCounter->SetActive(progress > 0);
        ShowTicketProgress(progress);
        co_return;
    }
    if (screen && screen->TicketsCounter)
        screen->TicketsCounter->SetActive(true);
    // Claim has just taken the part for this routine, so it is added directly here and not through
    // the grant's own callback.
    const float reached = AddTicketPart(*_currencyService);
    // A whole ticket shows full until it flies away.
    ShowTicketProgress(reached);
    co_await engine::WaitForSeconds(0.2f);

    // Fetched again because the screen may have been destroyed during the wait.
    screen = _inGameScreen.get();
    engine::Text* ticketsText = screen ? screen->ticketsText.get() : nullptr;
    engine::GameObject* counter = screen ? screen->TicketsCounter.get() : nullptr;
    if (!_rewardsService)
        co_return;
    if (reached >= 1)
        co_await _rewardsService->MoveTickets(RewardType::Tickets, ticketsText, 1, counter,
                                              screen ? screen->storeButton.get() : nullptr);
    else
        _rewardsService->MoveTicketPart(RewardType::Tickets, ticketsText, counter);
}

// Uses bands around the quarters instead of exact comparisons: 0.25 gives "1/4", 0.5 gives "2/4",
// 0.75 gives "3/4" and 1 gives "4/4", while 0 falls through to "0/4".
std::string LevelManager::TicketsText(float p) {
    if (p > 0.1f && p < 0.3f)
        return "1/4";
    if (p > 0.3f && p < 0.6f)
        return "2/4";
    if (p > 0.6f && p < 0.8f)
        return "3/4";
    if (p > 0.85f)
        return "4/4";
    return "0/4";
}

std::string LevelManager::SetTextForTickets() const {
    return TicketsText(_currencyService ? _currencyService->GetCurrencyAmount(CurrencyID::GrabTicketProgress)
                                        : 0.0f);
}

void LevelManager::UpdateSkybox() {
    PlayerController* local = _localPlayer.get();
    if (!_skyboxMat || !local || !_dataService)
        return;
    auto* height = local->Modules().Single<AbstractPlayerHeight>();
    if (!height)
        return;
    const auto& config = _dataService->MainGameConfig();
    const engine::Vector2 heights = config.skyboxPlayerHeightBounds;
    const engine::Vector2 values = config.skyboxValueBounds;
    // Maps the height's place within its bounds onto the exponent's bounds. With heights 0 to 10
    // and values 1 to 3, a height of 5 gives t = 0.5 and an exponent of 2.
    const float t = engine::Mathf::InverseLerp(heights.x, heights.y, height->CurrentHeight());
    _skyboxMat->SetFloat("_Exponent", values.x + t * (values.y - values.x));
}

// Ticks about once a second after the toolkit has started, until StopInterstitialTimer or the end
// of the component. As the count is not set back, a cooldown of 30 brings a request at count 30
// and again on each later tick; AdsWrap decides what is shown.
engine::Routine LevelManager::InterstitialTimer() {
    co_await engine::WaitUntil([] { return Ostrel::OstrelToolKit::Instance().wasInitialized(); });
    while (true) {
        customfirstinterstep() += 1;
        auto* remote = Ostrel::OstrelToolKit::Instance().remoteConfigManager();
        // Seconds are counted even before the remote values arrive, but requests wait for them.
        // The cooldown is read on each tick, so a changed value applies from the next one.
        if (remote && remote->IsRemoteInitialized() &&
            customfirstinterstep() >= Ostrel::RemoteConfigValues::inters_cd())
            RequestInterstitial();
        co_await engine::WaitForSeconds(1);
    }
}

void LevelManager::RequestInterstitial() {
    // Counts the request itself, whether or not an advert appears.
    ++_interstitialRequests;
    AdsWrap::ShowInterstitialAd(InMiddleGamePlacement);
}
