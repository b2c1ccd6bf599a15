#pragma once

// The game's remote switches, each read again from the toolkit at every call with its local
// default, and the earnings multiplier. Every run (every engine) starts from the defaults;
// nothing here is saved.
class GlobalVariables {
public:
    // The earnings multiplier; the upgrades service keeps it equal to the Earnings value.
    static float& massModifier();
    static int& currentLevelVariant();

    // "is_review_phase": on when the text holds a "1".
    static bool IsReviewPhase();
    // "ad_and_shop": the character-open and advert strategy.
    static int StrategyForCharacterOpenAndAdShowing();
    // "ad_notifier_cd": seconds of the advert countdown.
    static float AdNotifierDuration();
    // "ab_ingame_ads": whether in-game adverts may show; a readable value sticks for the run.
    static bool CanShowIngameAds();
    // "is_ad_notifier".
    static bool IsAdNotifierEnabled();
    // "ticket_feature".
    static bool IsCharacterOpenStrategyForTickets();

private:
    static bool& _canShowIngameAds();
};
