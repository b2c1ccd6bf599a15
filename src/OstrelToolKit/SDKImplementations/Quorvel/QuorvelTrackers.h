/*
 * Gives each Quorvel tracker its own class with a name fixed at compile time. Each class derives
 * from NothingTracker with its own array from TrackerNames, and inherits a TrackEvent that does
 * nothing and a FullTypeName built from that array. The name is what tells the trackers apart at
 * run time. A further tracker takes one array and one class.
 */
#pragma once
#include "OstrelToolKit/SDKImplementations/Placeholders/NothingTracker.h"

namespace Ostrel {

namespace TrackerNames {
// NothingTracker takes its name as a pointer template argument, which cannot be a string literal,
// so each name is an array with static storage. The inline keyword gives it external linkage and
// one address across the program; without it each source file would have its own array and so a
// different base type.
inline constexpr char QuorvelDesignEventTracker[] = "QuorvelDesignEventTracker";
inline constexpr char QuorvelExtraLevelCompleteTracker[] = "QuorvelExtraLevelCompleteTracker";
inline constexpr char QuorvelExtraLevelFailTracker[] = "QuorvelExtraLevelFailTracker";
inline constexpr char QuorvelExtraLevelStartTracker[] = "QuorvelExtraLevelStartTracker";
inline constexpr char QuorvelHardCurrencyTracker[] = "QuorvelHardCurrencyTracker";
// The compiler does not check that a text equals its class name. A changed text changes what
// FullTypeName reports, even when the class keeps its name, and settings using the old name would
// no longer match.
inline constexpr char QuorvelLevelFailTracker[] = "QuorvelLevelFailTracker";
inline constexpr char QuorvelLevelFinishTracker[] = "QuorvelLevelFinishTracker";
inline constexpr char QuorvelLevelStartTracker[] = "QuorvelLevelStartTracker";
inline constexpr char QuorvelRewardButtonAppearTracker[] = "QuorvelRewardButtonAppearTracker";
inline constexpr char QuorvelSoftCurrencyTracker[] = "QuorvelSoftCurrencyTracker";
inline constexpr char QuorvelStageCompleteTracker[] = "QuorvelStageCompleteTracker";
inline constexpr char QuorvelStageFailTracker[] = "QuorvelStageFailTracker";
inline constexpr char QuorvelStageStartTracker[] = "QuorvelStageStartTracker";
inline constexpr char QuorvelTutorialCompleteTracker[] = "QuorvelTutorialCompleteTracker";
inline constexpr char QuorvelTutorialStepTracker[] = "QuorvelTutorialStepTracker";
} // namespace TrackerNames

// Quorvel's trackers for games that use it; this build sends nothing.
class QuorvelDesignEventTracker : public NothingTracker<TrackerNames::QuorvelDesignEventTracker> {};
// The array has the same spelling as the class, so the TrackerNames qualifier is needed: the bare
// name would mean the class being declared.
class QuorvelExtraLevelCompleteTracker
    : public NothingTracker<TrackerNames::QuorvelExtraLevelCompleteTracker> {};
class QuorvelExtraLevelFailTracker : public NothingTracker<TrackerNames::QuorvelExtraLevelFailTracker> {};
class QuorvelExtraLevelStartTracker : public NothingTracker<TrackerNames::QuorvelExtraLevelStartTracker> {};
// Here FullTypeName gives FullName("QuorvelHardCurrencyTracker"), and an event passed to
// TrackEvent is ignored.
class QuorvelHardCurrencyTracker : public NothingTracker<TrackerNames::QuorvelHardCurrencyTracker> {};
class QuorvelLevelFailTracker : public NothingTracker<TrackerNames::QuorvelLevelFailTracker> {};
class QuorvelLevelFinishTracker : public NothingTracker<TrackerNames::QuorvelLevelFinishTracker> {};
class QuorvelLevelStartTracker : public NothingTracker<TrackerNames::QuorvelLevelStartTracker> {};
class QuorvelRewardButtonAppearTracker
    : public NothingTracker<TrackerNames::QuorvelRewardButtonAppearTracker> {};
class QuorvelSoftCurrencyTracker : public NothingTracker<TrackerNames::QuorvelSoftCurrencyTracker> {};
// The stage trackers differ from the level ones in name alone, so pairing a class with the wrong
// array would compile and show up only as a wrong name.
class QuorvelStageCompleteTracker : public NothingTracker<TrackerNames::QuorvelStageCompleteTracker> {};
class QuorvelStageFailTracker : public NothingTracker<TrackerNames::QuorvelStageFailTracker> {};
class QuorvelStageStartTracker : public NothingTracker<TrackerNames::QuorvelStageStartTracker> {};
class QuorvelTutorialCompleteTracker : public NothingTracker<TrackerNames::QuorvelTutorialCompleteTracker> {};
class QuorvelTutorialStepTracker : public NothingTracker<TrackerNames::QuorvelTutorialStepTracker> {};

} // namespace Ostrel
