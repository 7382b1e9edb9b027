#pragma once

namespace zarvel {

// The texts of the load-input boxes of the three load windows: the master copy of the load input.
struct LoadFormTexts {
};

} // namespace zarvel
