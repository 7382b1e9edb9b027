// The welded and typed sections of the tests, written into a model's section inputs as the section
// windows leave them, with the section type that selects them.
#pragma once

#include "model/Model.h"

namespace zarvel::testing {

// The welded box (type 23) of depth h, flange width b, web and flange thicknesses and overhang a.
inline void PutBox(Model& model, float h, float b, float tw, float tf, float a)
{
    SectionInputs& in = model.sectionInputs;
    in.BoxHeight = h;
    in.BoxWidth = b;
    in.BoxWebThickness = tw;
    in.BoxFlangeThickness = tf;
    in.BoxFlangeOverhang = a;
    model.currentSection.SectionType = 23;
}

// The box of unequal flanges (type 27): depth h, top and bottom flange widths, web thickness, top
// and bottom flange thicknesses, and the webs' distance c from the flange edges.
inline void PutUnequalFlangeBox(Model& model, float h, float b1, float b2, float tw, float tf1, float tf2, float c)
{
    SectionInputs& in = model.sectionInputs;
    in.BoxUnsymHeight = h;
    in.BoxUnsymWidth1 = b1;
    in.BoxUnsymWidth2 = b2;
    in.BoxUnsymWebThickness = tw;
    in.BoxUnsymFlangeThickness1 = tf1;
    in.BoxUnsymFlangeThickness2 = tf2;
    in.BoxUnsymC = c;
    model.currentSection.SectionType = 27;
}

// The welded I of equal flanges (type 21): depth h, flange width b, web and flange thicknesses.
inline void PutWeldedI(Model& model, float h, float b, float tw, float tf)
{
    SectionInputs& in = model.sectionInputs;
    in.WeldedIHeight = h;
    in.WeldedIWidth = b;
    in.WeldedIWebThickness = tw;
    in.WeldedIFlangeThickness = tf;
    model.currentSection.SectionType = 21;
}

// The welded I of unequal flanges (type 22): depth h, top and bottom flange widths, web thickness,
// top and bottom flange thicknesses.
inline void PutMonoI(Model& model, float h, float b1, float b2, float tw, float tf1, float tf2)
{
    SectionInputs& in = model.sectionInputs;
    in.MonoIHeight = h;
    in.MonoIWidth1 = b1;
    in.MonoIWidth2 = b2;
    in.MonoIWebThickness = tw;
    in.MonoIFlangeThickness1 = tf1;
    in.MonoIFlangeThickness2 = tf2;
    model.currentSection.SectionType = 22;
}

// The symmetric hat section (type 24): depth h over both plates, top plate width b1, bottom
// flange width b2, web thickness, top plate and bottom flange thicknesses.
inline void PutHsqSym(Model& model, float h, float b1, float b2, float tw, float tf1, float tf2)
{
    SectionInputs& in = model.sectionInputs;
    in.HsqSymHeight = h;
    in.HsqSymWidth1 = b1;
    in.HsqSymWidth2 = b2;
    in.HsqSymWebThickness = tw;
    in.HsqSymFlangeThickness1 = tf1;
    in.HsqSymFlangeThickness2 = tf2;
    model.currentSection.SectionType = 24;
}

// The typed general profile (type 41) "Typed": A 5000, Az 2000 mm2, It 1e5, Iy 1e8, Iz 2e7 mm4,
// Iw 1e11 mm6, Wel,y 5e5, Wpl,y 6e5 mm3, in the given class.
inline void PutTypedGeneralProfile(Model& model, int16_t generalClass)
{
    SectionInputs& in = model.sectionInputs;
    in.GeneralIdent = "Typed  ";
    in.GeneralArea = 5000.0F;
    in.GeneralShearAreaZ = 2000.0F;
    in.GeneralIt = 1.0e5F;
    in.GeneralIy = 1.0e8F;
    in.GeneralIz = 2.0e7F;
    in.GeneralIw = 1.0e11F;
    in.GeneralWelY = 5.0e5F;
    in.GeneralWplY = 6.0e5F;
    in.GeneralClass = generalClass;
    model.currentSection.SectionType = 41;
}

} // namespace zarvel::testing
