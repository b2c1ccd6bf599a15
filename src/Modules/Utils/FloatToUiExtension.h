#pragma once
#include <string>

// The compact text of every amount on screen: below 1000 no decimals (one
// decimal strictly between 0 and 1); from 1000 up "1.5K", "1.23M", "2.5B", "4T".
// Amounts past the last suffix stay in trillions ("1000000T"); infinity and NaN
// give "Infinity" and "NaN".
std::string ToUiFormat(float value);
