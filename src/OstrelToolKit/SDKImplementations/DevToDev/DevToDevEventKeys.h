#pragma once

namespace Ostrel {

// DevToDev's own event keys; this build has none.
class DevToDevEventKeys {};

} // namespace Ostrel
