#pragma once
#include <string>

// A game switch from the toolkit's remote configuration, as text: `defaultText` while the
// remote configuration is not ready or holds no value for `key`. Asks again on every call.
std::string GetRemoteSwitchText(const std::string& key, const std::string& defaultText);
