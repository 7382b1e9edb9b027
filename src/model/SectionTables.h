#pragma once

namespace zarvel {

// The profile tables and the steel grades as read from the program folder at start-up.
struct SectionTables {
};

} // namespace zarvel
