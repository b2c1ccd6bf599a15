#pragma once
#include <string>

#include "OstrelToolKit/Runtime/Core/EventsObserver/ObservableData.h"

class AdNotifierScreen;

// The game's one door to interstitials and its listener of the toolkit's advert events.
// A request is dropped while one shows or the device is offline; the toolkit's pacing
// decides the rest. Under strategies 1 to 3 a countdown announces the advert first, and
// the hidden advert is paid by scene and strategy.
class AdsWrap {
public:
    // Once, before the toolkit starts, so these handlers run before the toolkit's own.
    static void SubscribeToAdEvents();
    static void ShowInterstitialAd(const std::string& placementId);
    // Adverts inside the game (the return-to-level interstitial, the in-world videos).
    static bool CanShowIngameAd();

    // Set when a request passes the gates or the toolkit reports one shown; cleared when it
    // reports one hidden, or when the toolkit took the request without showing anything.
    static bool& isInterstitialShowing();
    // The countdown screen of the loaded scenes, or null.
    static AdNotifierScreen* adNotifierScreen();

    static void OnInterstitialHidden(Ostrel::ObservableData* data);
    static void OnRewarded(Ostrel::ObservableData* data);
    static void OnInterstitialShowed(Ostrel::ObservableData* data);

    static constexpr float TicketPart = 0.25f;

private:
    static void AskToolkit(const std::string& placementId);
};
