#include "Scripts/Sdks/NoInternetAdsLocker.h"

#include "Scripts/Sdks/InternetConnectionTracker.h"
#include "engine/GameObject.h"

void NoInternetAdsLocker::OnEnable() {
    InternetConnectionTracker* tracker = InternetConnectionTracker::Instance();
    // Without a tracker the adverts cannot show: keep the button covered.
    Refresh(tracker && tracker->IsInternetAvailiable());
    // Dropping the earlier connection first keeps a repeated enable from leaving two handlers.
    _connection.Disconnect();
    if (tracker)
        _connection = tracker->OnInternetConnectionChanged.Connect(
            this, [this](bool available) { Refresh(available); });
}

void NoInternetAdsLocker::OnDisable() {
    _connection.Disconnect();
    // A cover laid over more than the button goes when the button does.
    if (locker)
        locker->SetActive(false);
}

void NoInternetAdsLocker::Refresh(bool isInternetAvailable) {
    if (locker)
        locker->SetActive(!isInternetAvailable);
}
