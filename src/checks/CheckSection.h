// The section families of the code check and the section, material and web-stiffening values the
// cross-section checks read.
#pragma once

#include <cstdint>

namespace zarvel {

// The section families of the code check; each has its own bending-shear interaction and shear
// resistance.
enum class SectionFamily {
    None,     // a section type the check does not know: not computable
    IShape,   // rolled and welded I sections and channels (types 1-5, 15, 16, 21, 101-103)
    Hollow,   // rolled hollow sections and the welded box, two webs (6-9, 23)
    MonoI,    // welded I with unequal flanges (22)
    Hsq,      // HSQ and the box with unequal flanges, two webs (24, 25, 27)
    Tube,     // circular tube (31)
    General,  // general profile with typed properties (41)
};

SectionFamily SectionFamilyOf(int16_t sectionType);

// Channels carry their flange on one side of the web only.
bool IsChannelType(int16_t sectionType);

// What the section checks read of the current section, in the section's own units: lengths in
// mm, areas in mm2, moments in kNm, forces in kN. Copied from the current section once per check.
struct CheckSection {
    int16_t SectionType = 0;
    float SectH = 0.0F;
    float SectB = 0.0F;
    float SectTf = 0.0F;
    float SectTw = 0.0F;
    float SectHw = 0.0F;
    float SectArea = 0.0F;
    float SectB1 = 0.0F;   // top flange of the sections with unequal flanges
    float SectTf1 = 0.0F;
    float SectB2 = 0.0F;   // bottom flange
    float SectTf2 = 0.0F;
    int16_t SectClass = 0;
    int16_t SectClassTopCompressed = 0;
    int16_t SectClassBottomCompressed = 0;
    float SectMplRd = 0.0F;
    float SectMelRd = 0.0F;
    float SectMeffRd = 0.0F;
    float SectMcRd = 0.0F;
    float SectMeffRdTopCompressed = 0.0F;
    float SectMeffRdBottomCompressed = 0.0F;
    float SectMfRd = 0.0F;                 // flanges alone, for the flange contribution to shear
    float SectVplRd = 0.0F;
    float SectMvRd = 0.0F;                 // general profile: M_c,Rd as the section computation set it
    float SectVRd = 0.0F;                  // general profile: V_pl,Rd as the section computation set it
    float SectHsqFlangeLoadFactor = 1.0F;  // HSQ: reduction for load carried on one flange, at most 1
    float Epsilon = 0.0F;                  // sqrt(235 / fy)
};

// Steel strength, partial factors and the design options that the section checks read.
struct CheckMaterial {
    float YieldStrength = 0.0F;  // fy, N/mm2
    float GammaM0 = 0.0F;
    float GammaM1 = 0.0F;
    float Eta = 0.0F;            // eta of EN 1993-1-5 5.1(2)
    bool ElasticDesign = false;  // class 1 and 2 sections designed with Wel
    bool FlangeLoadingIgnored = false;  // HSQ: the flange-loading reduction is switched off
};

// The web stiffening of one span as the shear-buckling check sees it.
struct WebStiffening {
    bool HasWebStiffeners = false;
    float WebStiffenerSpacing = 0.0F;  // a, mm
    bool RigidEndPost = false;
};

// True when the values that the family's checks divide by or depend on are finite and positive.
bool IsCheckableSection(SectionFamily family, const CheckSection& section, const CheckMaterial& material);

} // namespace zarvel
