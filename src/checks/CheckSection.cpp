// Maps section types to code-check families and tests that a section's values are positive and
// finite enough to be checked.
#include "checks/CheckSection.h"

#include <cmath>
#include <initializer_list>

namespace zarvel {

SectionFamily SectionFamilyOf(int16_t sectionType)
{
    switch (sectionType) {
    case 1: case 2: case 3: case 4: case 5: case 15: case 16: case 21: case 101: case 102: case 103:
        return SectionFamily::IShape;
    case 6: case 7: case 8: case 9: case 23:
        return SectionFamily::Hollow;
    case 22:
        return SectionFamily::MonoI;
    case 24: case 25: case 27:
        return SectionFamily::Hsq;
    case 31:
        return SectionFamily::Tube;
    case 41:
        return SectionFamily::General;
    default:
        return SectionFamily::None;
    }
}

bool IsChannelType(int16_t sectionType)
{
    return sectionType == 5 || sectionType == 16 || sectionType == 103;
}

namespace {

bool AllPositive(std::initializer_list<float> values)
{
    for (float v : values) {
        if (!std::isfinite(v) || v <= 0.0F) {
            return false;
        }
    }
    return true;
}

bool AllFinite(std::initializer_list<float> values)
{
    for (float v : values) {
        if (!std::isfinite(v)) {
            return false;
        }
    }
    return true;
}

} // namespace

bool IsCheckableSection(SectionFamily family, const CheckSection& s, const CheckMaterial& m)
{
    if (!AllPositive({m.YieldStrength, m.GammaM0, m.GammaM1, m.Eta})) {
        return false;
    }
    // Values that some branch may read; they need not be positive (a zero flange resistance
    // simply gives no flange contribution), but they must be numbers.
    if (!AllFinite({s.SectH, s.SectB, s.SectTf, s.SectArea, s.SectB1, s.SectTf1, s.SectB2, s.SectTf2,
                    s.SectMplRd, s.SectMelRd, s.SectMeffRd, s.SectMcRd, s.SectMeffRdTopCompressed,
                    s.SectMeffRdBottomCompressed, s.SectMfRd, s.SectHsqFlangeLoadFactor})) {
        return false;
    }
    switch (family) {
    case SectionFamily::IShape:
        return AllPositive({s.SectHw, s.SectTw, s.SectVplRd, s.SectMcRd, s.Epsilon});
    case SectionFamily::Hollow:
        return AllPositive({s.SectHw, s.SectTw, s.SectVplRd, s.SectMcRd, s.Epsilon, s.SectH + s.SectB});
    case SectionFamily::MonoI:
    case SectionFamily::Hsq:
        return AllPositive({s.SectHw, s.SectTw, s.SectVplRd, s.Epsilon});
    case SectionFamily::Tube:
        return AllPositive({s.SectVplRd, s.SectMcRd});
    case SectionFamily::General:
        return AllPositive({s.SectMvRd, s.SectVRd});
    case SectionFamily::None:
        return false;
    }
    return false;
}

} // namespace zarvel
