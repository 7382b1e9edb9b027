#pragma once

#include "model/Limits.h"

namespace zarvel {

struct BucklingData {
};

} // namespace zarvel
