#pragma once

namespace zarvel {

// What the section windows hold as input: the chosen table rows and the typed dimensions and
// properties of every section family.
struct SectionInputs {
};

} // namespace zarvel
