#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "Scripts/Data/Enums/RewardType.h"
#include "Scripts/Data/Reward.h"
#include "Scripts/Infrastructure/Service.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Template;
class Text;
class Transform;
} // namespace engine
class CurrencyService;
class FloatingReward;
class PendingGrant;
class RewardIconPool;
class ScreensService;
class StaticDataService;
struct RewardContent;
struct RewardsConfig;

// Grants rewards and plays the flights that show them: icons fly to a label, the label
// counts up as each lands, and the reward is granted once the last one has landed.
class RewardsService : public Service {
public:
    // Takes the currency, static data and screen services from the service locator.
    RewardsService();

    // Money: the whole part, without CurrencyAdded; Tickets: the whole part, with it;
    // Unknown: nothing; any other value throws std::out_of_range.
    void TakeReward(const Reward& reward);
    void TakeRewards(const std::vector<Reward>& rewards);

    // Up to ten icons fly to `text`; the reward is granted exactly once when the last one
    // lands, also when the caller's routine ends first (the flights run on the boot object).
    engine::Routine RewardingRoutine(RewardType type, engine::Text* text, float amount);
    engine::Routine FlyToTarget(float delay, engine::RectTransform* flyingText,
                                engine::Transform* initTransform, engine::Text* target,
                                std::function<void()> whenDone);
    // A quarter ticket flies to `text`.
    void MoveTicketPart(RewardType type, engine::Text* text, engine::GameObject* ticketsCounter);
    // A whole ticket flies to `text`, then on to the store button.
    engine::Routine MoveTickets(RewardType type, engine::Text* text, float amount,
                                engine::GameObject* ticketsCounter, engine::Button* storeButton);

    // Icons of one flight for that amount (0 when nothing flies).
    int PacksAmount(RewardType type, float amount) const;
    // Grants at once every reward whose icons are still flying, and every other reward kept
    // pending (before the game is saved on pause); their icons land without counting the
    // label any further.
    void TakePendingRewards();
    // Kept (weakly) until granted, for TakePendingRewards.
    void KeepPending(const std::shared_ptr<PendingGrant>& reward);

    static constexpr int MaxPacks = 10;
    static constexpr float FlightDuration = 0.4f;

    // Landed icons kept for the next flight.
    int IdleIcons() const;

private:
    const engine::Template* IconTemplate() const;
    RewardIconPool* IconPool(engine::Transform* parent);
    // Pooled icons are handed back through ReleaseIcon; the others destroy themselves.
    FloatingReward* MakeIcon(const RewardContent* content, bool pooled);
    void ReleaseIcon(FloatingReward* icon);
    const RewardsConfig* rewardsConfig() const;

    CurrencyService* currencyService = nullptr;
    StaticDataService* dataService = nullptr;
    ScreensService* screensService = nullptr;
    // Rewards not yet granted; each flight or caller owns its own.
    std::vector<std::weak_ptr<PendingGrant>> _pending;
    engine::Ref<RewardIconPool> _iconPool;
};
