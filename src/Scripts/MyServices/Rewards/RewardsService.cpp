/*
 * Pays rewards into the currency service and animates the icons that lead up to a payment.
 * RewardingRoutine splits an amount into packs, makes two icons per pack and starts one
 * FlyToTarget for each pack; the landing callbacks share one RewardFlightState, which counts
 * arrivals and grants on the last. Meanwhile that state is listed weakly in _pending, so
 * TakePendingRewards can pay early, and the single claim in PendingGrant keeps the two paths from
 * paying twice. MoveTicketPart and MoveTickets only animate, with unpooled icons, and grant
 * nothing.
 */
#include "Scripts/MyServices/Rewards/RewardsService.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "Modules/Utils/FloatToUiExtension.h"
#include "Scripts/Configs/MainGameConfig.h"
#include "Scripts/Configs/RewardsConfig.h"
#include "Scripts/Helpers/ConvertHelper.h"
#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/MyServices/Currency/CurrencyService.h"
#include "Scripts/MyServices/Rewards/FloatingReward.h"
#include "Scripts/MyServices/Rewards/PendingGrant.h"
#include "Scripts/MyServices/Rewards/RewardIconPool.h"
#include "Scripts/MyServices/Screens/ScreensService.h"
#include "Scripts/MyServices/StaticData/StaticDataService.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Tweens/TransformTweens.h"
#include "engine/Tweens/Tweens.h"
#include "engine/UI/Button.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"

// One reward's flight: the icons that landed, and the reward granted when the last one has.
struct RewardFlightState : PendingGrant {
    // Landings needed before the grant; 0 means nothing flies and RewardingRoutine grants without
    // waiting.
    int packsAmount = 0;
    int animatedParts = 0;
};

namespace {
// The Ref tests false once the icon is gone, so a timed Destroy that came first leaves nothing to
// do here.
void DestroyIcon(const engine::Ref<FloatingReward>& icon) {
    if (icon)
        engine::Object::Destroy(icon->gameObject());
}
} // namespace

RewardsService::RewardsService() {
    auto& services = AllServices::Container();
    currencyService = services.Single<CurrencyService>();
    dataService = services.Single<StaticDataService>();
    screensService = services.Single<ScreensService>();
}

// Null when the service or the main config is absent. Callers read that as no content, so
// PacksAmount gives 0 and the reward is still granted, just without a flight.
const RewardsConfig* RewardsService::rewardsConfig() const {
    const MainGameConfig* config = dataService ? dataService->TryGetMainGameConfig() : nullptr;
    return config ? &config->uiGeneralConfig.rewardsConfig : nullptr;
}

void RewardsService::TakeReward(const Reward& reward) {
    // The fraction is dropped, not rounded: 12.9 pays 12 and 0.8 pays 0.
    const float whole = std::trunc(reward.amount);
    switch (reward.rewardType) {
    case RewardType::Money:
        if (currencyService)
            currencyService->AddCurrency(CurrencyID::Money, whole, nullptr, false);
        break;
    case RewardType::Tickets:
        if (currencyService)
            currencyService->AddCurrency(CurrencyID::Tickets, whole, nullptr, true);
        break;
    case RewardType::Unknown:
        break;
    default:
        throw std::out_of_range("There is no reward type " +
                                std::to_string(static_cast<int>(reward.rewardType)));
    }
}

// Paid in order with no rollback: if one entry throws, those before it stay paid and those after
// it are not.
void RewardsService::TakeRewards(const std::vector<Reward>& rewards) {
    for (const Reward& reward : rewards)
        TakeReward(reward);
}

int RewardsService::PacksAmount(RewardType type, float amount) const {
    const RewardsConfig* config = rewardsConfig();
    const RewardContent* content = config ? config->GetRewardContent(type) : nullptr;
    if (!content)
        return 0;
    // A packAmount of -1 means one icon per whole unit: 7.6 gives 7 packs, and 25 gives 25, which
    // the cap below brings down to 10.
    const float packs =
        content->packAmount == -1 ? std::trunc(amount) : static_cast<float>(content->packAmount);
    // 0 (or a broken value) flies nothing: the reward is granted at once, never divided by 0.
    if (!(packs >= 1))
        return 0;
    // The cap is applied while the value is still a float, so a huge amount cannot overflow the
    // int. NaN does not get this far, because it fails the >= 1 test.
    return static_cast<int>(std::min(packs, static_cast<float>(MaxPacks)));
}

void RewardsService::KeepPending(const std::shared_ptr<PendingGrant>& reward) {
    // Sweeping on each add keeps the list from growing with rewards whose owners are gone. One
    // that is granted but still alive may stay, since a second GrantOnce does nothing.
    std::erase_if(_pending, [](const std::weak_ptr<PendingGrant>& r) { return r.expired(); });
    _pending.push_back(reward);
}

void RewardsService::TakePendingRewards() {
    // The list is moved out before granting, so a grant that registers another reward adds to the
    // emptied _pending and not to the vector being walked.
    auto pending = std::move(_pending);
    _pending.clear();
    for (const auto& weak : pending)
        if (auto flight = weak.lock())
            flight->GrantOnce();
}

const engine::Template* RewardsService::IconTemplate() const {
    if (!dataService || !dataService->TryGetMainGameConfig())
        return nullptr;
    const std::string& name = dataService->MainGameConfig().prefabsConfig.floatingReward;
    const engine::Template* prefab = engine::Resources::LoadTemplate(name);
    if (!prefab)
        engine::Log::Warning("There is no reward icon template " + name);
    return prefab;
}

RewardIconPool* RewardsService::IconPool(engine::Transform* parent) {
    if (!parent)
        return nullptr;
    // The pool is a component on the parent's own object. When the UI root changes or the pool is
    // destroyed, the cached Ref no longer matches, and an existing pool on the new object is
    // preferred to adding a second one.
    if (!_iconPool || _iconPool->gameObject() != parent->gameObject()) {
        engine::GameObject* host = parent->gameObject();
        RewardIconPool* pool = host->GetComponent<RewardIconPool>();
        _iconPool = pool ? pool : host->AddComponent<RewardIconPool>();
    }
    return _iconPool.get();
}

FloatingReward* RewardsService::MakeIcon(const RewardContent* content, bool pooled) {
    const engine::Template* prefab = IconTemplate();
    if (!prefab)
        return nullptr;
    engine::Transform* parent = screensService ? screensService->UIVfxRoot() : nullptr;
    RewardIconPool* pool = pooled ? IconPool(parent) : nullptr;
    // Without a parent there is no pool, so even a pooled request falls back to a plain instance.
    // Init then runs on reused icons too, as the last flight may have shown another reward type.
    FloatingReward* icon =
        pool ? pool->Take(*prefab, parent) : engine::Instantiate<FloatingReward>(*prefab, parent);
    if (icon && content)
        icon->Init(*content);
    return icon;
}

// Null is accepted, so the landing callback can pass a marker that is already gone, and
// RewardingRoutine can pass whichever of a pair was not made.
void RewardsService::ReleaseIcon(FloatingReward* icon) {
    if (!icon)
        return;
    const engine::Template* prefab = IconTemplate();
    RewardIconPool* pool = _iconPool.get();
    // Kept only under the pool's own root; anything else goes as before.
    if (prefab && pool && icon->transform()->parent() == pool->transform())
        pool->Return(prefab->name(), icon);
    else
        engine::Object::Destroy(icon->gameObject());
}

// Zero as well when there is no template or no pool has been set up yet.
int RewardsService::IdleIcons() const {
    const engine::Template* prefab = IconTemplate();
    return prefab && _iconPool ? _iconPool->PooledCount(prefab->name()) : 0;
}

engine::Routine RewardsService::RewardingRoutine(RewardType type, engine::Text* text, float amount) {
    engine::Ref<engine::Text> label(text);
    const CurrencyID currency = ConvertHelper::ToCurrencyID(type);
    // Read once, before anything is paid, as the base the label counts up from. Holding 100 and
    // winning 50 in 5 packs, the label shows 110, 120 and so on to 150.
    const float held = (currencyService && currency != CurrencyID::Unknown)
                           ? currencyService->GetCurrencyAmount(currency)
                           : 0.0f;

    // Each landing callback owns a share, so the reward outlives this routine's frame if the
    // caller is stopped early.
    auto flight = std::make_shared<RewardFlightState>();
    flight->packsAmount = PacksAmount(type, amount);
    flight->SetGrant([this, type, amount, currency] {
        TakeReward(Reward(type, amount));
        // Bound texts, badges and buttons refresh after the grant.
        if (currencyService && currency != CurrencyID::Unknown)
            currencyService->AddCurrency(currency, 0, nullptr, true);
    });

    const RewardsConfig* config = rewardsConfig();
    const RewardContent* content = config ? config->GetRewardContent(type) : nullptr;
    CoroutineRunnerRef runner = coroutineRunner ? coroutineRunner : FindBootObject();
    const float per = flight->packsAmount > 0 ? amount / static_cast<float>(flight->packsAmount) : 0.0f;
    float delay = 0;
    for (int i = 0; i < flight->packsAmount; ++i) {
        FloatingReward* visible = MakeIcon(content, true);
        // The second icon is hidden and stays where it is made. FlyToTarget measures from it each
        // frame, because the visible icon's own position changes as it flies.
        FloatingReward* start = MakeIcon(content, true);
        // If either icon cannot be made, the whole reward is granted now and no more are launched.
        // Flights already under way still land, but find the grant done and leave the label alone.
        if (!visible || !start) {
            ReleaseIcon(visible);
            ReleaseIcon(start);
            flight->GrantOnce();
            break;
        }
        start->DisableVisual();
        const float currAmount = held + static_cast<float>(i + 1) * per;
        // Scatters the icons up to 100 units around their anchor. The marker gets the same offset,
        // or the flight would jump to another starting point.
        const engine::Vector2 v =
            engine::Random::insideUnitCircle() * static_cast<float>(engine::Random::Range(30, 100));
        auto* rect = dynamic_cast<engine::RectTransform*>(visible->transform());
        if (rect)
            rect->SetAnchoredPosition(v);
        if (auto* startRect = dynamic_cast<engine::RectTransform*>(start->transform()))
            startRect->SetAnchoredPosition(v);

        // The flight can outlast its icons when it runs on another object, so the callback holds
        // Refs and checks them on landing.
        engine::Ref<FloatingReward> visibleRef(visible);
        engine::Ref<FloatingReward> startRef(start);
        auto whenDone = [this, flight, label, visibleRef, startRef, currAmount] {
            ++flight->animatedParts;
            // Granted early (on pause): the label already shows the wallet.
            if (label && !flight->granted())
                label->SetText(ToUiFormat(currAmount));
            // The hidden start marker is done with once the icon has landed.
            ReleaseIcon(startRef.get());
            if (FloatingReward* landed = visibleRef.get()) {
                // The shrink dies with the icon, so the plain pointer cannot dangle; two
                // pointers keep the callback off the heap.
                engine::Tweens::DOScale(landed->transform(), 0.0f, 0.1f).OnComplete([this, landed] {
                    ReleaseIcon(landed);
                });
            }
            // The count rises even when the icon or label is gone, so the grant does not depend on
            // anything still being on screen.
            if (flight->animatedParts >= flight->packsAmount)
                flight->GrantOnce();
        };
        // On the boot object, so a flight cut short by a scene change still lands and grants.
        engine::Routine fly = FlyToTarget(delay, rect, start->transform(), label.get(), std::move(whenDone));
        if (runner)
            runner->StartCoroutine(std::move(fly));
        else
            visible->StartCoroutine(std::move(fly));
        // Launches are 0.05 to 0.1 s apart, so ten icons leave over 0.45 to 0.9 s and the last
        // needs another FlightDuration to land.
        delay += engine::Random::Range(0.05f, 0.1f);
    }
    if (flight->packsAmount == 0)
        flight->GrantOnce();
    // Listed only if still due, so a flight granted inside the loop or just above is not kept.
    if (!flight->granted())
        KeepPending(flight);

    // Polled by hand: a capturing predicate inside the await is destroyed twice by g++ 12.
    while (!flight->granted())
        co_await engine::NextFrame();
}

// Both ends are read afresh each frame, so the icon follows a label that moves. If the label
// disappears the loop ends early, but whenDone still runs, which is what lets the reward be
// granted.
engine::Routine RewardsService::FlyToTarget(float delay, engine::RectTransform* flyingText,
                                            engine::Transform* initTransform, engine::Text* target,
                                            std::function<void()> whenDone) {
    // Wrapped before the first wait, since any of the three objects may be destroyed while the
    // routine sleeps.
    engine::Ref<engine::RectTransform> flying(flyingText);
    engine::Ref<engine::Transform> init(initTransform);
    engine::Ref<engine::Text> label(target);
    co_await engine::WaitForSeconds(delay);
    float elapsed = 0;
    while (label) {
        elapsed += engine::Time::deltaTime();
        // At t = 0.5 the curve gives about -0.088, slightly behind the start; at t = 1 it gives
        // exactly 1, the label's position.
        const float t = elapsed / FlightDuration;
        // In-back: first away from the label, then a rush to it.
        const float e = 2.70158f * t * t * t - 1.70158f * t * t;
        if (flying) {
            const engine::Vector3 from = init ? init->position() : flying->position();
            const engine::Vector3 to = label->transform()->position();
            flying->SetPosition(from + (to - from) * e);
        }
        co_await engine::NextFrame();
        // Tested after the frame wait, so the final position is on screen for a frame before the
        // landing callback runs.
        if (elapsed >= FlightDuration)
            break;
    }
    if (whenDone)
        whenDone();
}

void RewardsService::MoveTicketPart(RewardType type, engine::Text* text,
                                    engine::GameObject* /*ticketsCounter*/) {
    const RewardsConfig* config = rewardsConfig();
    FloatingReward* icon = MakeIcon(config ? config->GetRewardContent(type) : nullptr, false);
    if (!icon)
        return;
    engine::Transform* t = icon->transform();
    t->SetLocalScale(t->localScale() * 5.0f);
    if (text) {
        engine::Tweens::NewSequence()
            .Append(engine::Tweens::DOMove(t, text->transform()->position(), 0.5f))
            .Join(engine::Tweens::DOScale(t, engine::Vector3{0.8f, 0.8f, 1}, 0.7f))
            .SetTarget(t);
    }
    // Matches the 0.5 s move, so the icon goes as it arrives and the longer shrink is cut short.
    // Without a label it just stays in place for that time.
    engine::Object::Destroy(icon->gameObject(), 0.5f);
}

engine::Routine RewardsService::MoveTickets(RewardType type, engine::Text* text, float /*amount*/,
                                            engine::GameObject* ticketsCounter, engine::Button* storeButton) {
    // These two are used after waits and so need Refs; the label is read only before the first
    // wait.
    engine::Ref<engine::GameObject> counter(ticketsCounter);
    engine::Ref<engine::Button> button(storeButton);
    const RewardsConfig* config = rewardsConfig();
    const RewardContent* content = config ? config->GetRewardContent(type) : nullptr;

    FloatingReward* first = MakeIcon(content, false);
    if (!first)
        co_return;
    engine::Transform* firstTransform = first->transform();
    // Copied by value because it is both the first icon's target and the second one's start, by
    // which time the label may be gone. With no label the first icon stays where it is.
    const engine::Vector3 p = text ? text->transform()->position() : firstTransform->position();
    firstTransform->SetLocalScale(firstTransform->localScale() * 5.0f);
    auto sequence = engine::Tweens::NewSequence()
                        .Append(engine::Tweens::DOMove(firstTransform, p, 0.5f))
                        .Join(engine::Tweens::DOScale(firstTransform, engine::Vector3{0.8f, 0.8f, 1}, 0.7f));
    if (counter)
        sequence.Append(engine::Tweens::DOPunchScale(counter->transform(), engine::Vector3{1.1f, 1.1f, 1.1f},
                                                     0.2f, 10, 1));
    engine::Object::Destroy(first->gameObject(), 0.5f);
    co_await engine::WaitForSeconds(0.7f);

    if (counter)
        counter->SetActive(false);
    FloatingReward* second = MakeIcon(content, false);
    if (!second)
        co_return;
    engine::Ref<FloatingReward> secondRef(second);
    // Also gone when the routine is stopped with its host before its last step.
    engine::Object::Destroy(second->gameObject(), 0.6f);
    engine::Transform* secondTransform = second->transform();
    secondTransform->SetPosition(p);
    // Without a store button the second icon only drifts 50 units left of where the first one
    // ended.
    const engine::Vector3 storePosition = button ? button->transform()->position() : p;
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::DOMove(secondTransform, storePosition + engine::Vector3{-50, 0, 0}, 0.7f))
        .Join(engine::Tweens::DOScale(secondTransform, engine::Vector3{2, 2, 1}, 0.3f))
        .SetEase(engine::Ease::InOutSine)
        .SetTarget(secondTransform);
    // Waits out the 0.3 s growth, so that the shrink below does not compete with it for the same
    // scale.
    co_await engine::WaitForSeconds(0.3f);

    if (secondRef)
        engine::Tweens::NewSequence()
            .Append(engine::Tweens::DOScale(secondRef->transform(), engine::Vector3{0.8f, 0.8f, 1}, 0.4f))
            .SetEase(engine::Ease::InOutSine)
            .SetTarget(secondRef->transform());
    co_await engine::WaitForSeconds(0.3f);
    // The 0.6 s timer set above falls due at about the same moment; whichever comes second finds
    // the icon already dealt with.
    DestroyIcon(secondRef);
}
