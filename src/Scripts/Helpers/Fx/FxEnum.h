#pragma once
#include <string>

// The pooled effects; the member's name is its pool key.
enum class FxEnum : int { PSRed = 0, PSGreen = 1, PSBlue = 2 };

// "PSRed" and so on; the decimal number for a value without a name.
std::string FxEnumName(FxEnum fx);
