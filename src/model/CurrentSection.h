#pragma once

#include "model/Limits.h"

namespace zarvel {

struct CurrentSection {
};

} // namespace zarvel
