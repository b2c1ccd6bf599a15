/*
 * Defines the DevToDev tracker types by giving one shared template a different name for each. A
 * string literal cannot be passed directly as a pointer or reference template argument, so every
 * name is a constant array of its own. The array is therefore part of the type's identity as well
 * as its text.
 */
#pragma once
#include "OstrelToolKit/SDKImplementations/Placeholders/NothingTracker.h"

namespace Ostrel {

namespace TrackerNames {
// With inline, the whole program shares one array per name. Separate copies in each source file
// would make the base class a different type in each of them.
inline constexpr char DTDCustomEventTracker[] = "DTDCustomEventTracker";
inline constexpr char DTDHardCurrencyTracker[] = "DTDHardCurrencyTracker";
inline constexpr char DTDLevelCompleteTracker[] = "DTDLevelCompleteTracker";
inline constexpr char DTDLevelFailTracker[] = "DTDLevelFailTracker";
inline constexpr char DTDLevelStartTracker[] = "DTDLevelStartTracker";
inline constexpr char DTDLevelUpTracker[] = "DTDLevelUpTracker";
// This name has no "Tracker" ending; like the others, it repeats its class name exactly.
inline constexpr char DTDSendCurrentBalance[] = "DTDSendCurrentBalance";
inline constexpr char DTDSoftCurrencyTracker[] = "DTDSoftCurrencyTracker";
inline constexpr char DTDTutorialCompleteTracker[] = "DTDTutorialCompleteTracker";
inline constexpr char DTDTutorialStepTracker[] = "DTDTutorialStepTracker";
} // namespace TrackerNames

// DevToDev's trackers for games that use it; this build sends nothing.
class DTDCustomEventTracker : public NothingTracker<TrackerNames::DTDCustomEventTracker> {};
// The TrackerNames qualifier is required, because the plain name here means the class and not the
// array.
class DTDHardCurrencyTracker : public NothingTracker<TrackerNames::DTDHardCurrencyTracker> {};
class DTDLevelCompleteTracker : public NothingTracker<TrackerNames::DTDLevelCompleteTracker> {};
class DTDLevelFailTracker : public NothingTracker<TrackerNames::DTDLevelFailTracker> {};
class DTDLevelStartTracker : public NothingTracker<TrackerNames::DTDLevelStartTracker> {};
class DTDLevelUpTracker : public NothingTracker<TrackerNames::DTDLevelUpTracker> {};
class DTDSendCurrentBalance : public NothingTracker<TrackerNames::DTDSendCurrentBalance> {};
class DTDSoftCurrencyTracker : public NothingTracker<TrackerNames::DTDSoftCurrencyTracker> {};
class DTDTutorialCompleteTracker : public NothingTracker<TrackerNames::DTDTutorialCompleteTracker> {};
// A further tracker needs both an array above and a class here.
class DTDTutorialStepTracker : public NothingTracker<TrackerNames::DTDTutorialStepTracker> {};

} // namespace Ostrel
