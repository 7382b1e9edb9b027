#pragma once

#include "model/Limits.h"

namespace zarvel {

struct CheckResults {
};

} // namespace zarvel
