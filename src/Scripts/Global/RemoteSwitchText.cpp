#include "Scripts/Global/RemoteSwitchText.h"

std::string GetRemoteSwitchText(const std::string& /*key*/, const std::string& defaultText) {
    // The toolkit's remote configuration answers here once it is linked in.
    return defaultText;
}
