// Tests of the general profile: modulus by class and option, plastic shear resistance, refused
// properties and the fixed load level.
#include "SectionFixture.h"

#include "sections/GeneralProfile.h"

namespace zarvel::testing {
namespace {

// A typed section: A 5000, Az 2000 mm2, It 1e5, Iy 1e8, Iz 2e7 mm4, Iw 1e11 mm6, Wel 5e5, Wpl 6e5 mm3.
Model GeneralModel(int16_t generalClass, bool elastic)
{
    Model model = MakeSectionModel(GradeS355);
    PutTypedGeneralProfile(model, generalClass);
    // From a project file: a thickness above 40 mm must not select the second strength column.
    model.sectionInputs.GeneralTmax = 50.0F;
    model.currentSection.SectionType = 41;
    model.currentSection.ElasticDesign = elastic;
    model.designSettings.GammaM1 = 1.1F;
    return model;
}

TEST(GeneralProfile, ModulusFollowsTheChosenClassAndTheElasticOption)
{
    struct Case {
        int16_t cls;
        bool elastic;
        double mcRd;  // kNm
    };
    // fy = 355 (the t <= 40 value, not 335): Wpl fy = 6e5 x 355 = 213.0, Wel fy = 5e5 x 355 = 177.5.
    const Case cases[] = {{1, false, 213.0}, {1, true, 177.5}, {3, false, 177.5}, {3, true, 177.5}};
    for (const Case& c : cases) {
        Model model = GeneralModel(c.cls, c.elastic);
        Calculate(model);
        const CurrentSection& s = model.currentSection;
        EXPECT_FLOAT_EQ(model.designSettings.YieldStrength, 355.0F);
        EXPECT_EQ(s.SectClass, c.cls);
        EXPECT_NEAR(s.SectMcRd, c.mcRd, 1e-3) << c.cls << c.elastic;
        EXPECT_FLOAT_EQ(s.SectMvRd, s.SectMcRd);
        // Mc,Rd gammaM0 / gammaM1 with gammaM1 = 1.1.
        EXPECT_NEAR(s.SectMRdLtb, c.mcRd / 1.1, 1e-3);
        EXPECT_FLOAT_EQ(s.SectWDesign, c.mcRd > 200.0 ? 6.0e5F : 5.0e5F);
    }
}

TEST(GeneralProfile, ShearResistanceIsPlasticFromTheTypedShearArea)
{
    Model model = GeneralModel(1, false);
    model.sectionInputs.GeneralShearAreaZ = 20000.0F;  // no slender-web case for any Az
    Calculate(model);
    const CurrentSection& s = model.currentSection;
    // Av = eta Az = 24 000 mm2; Vc,Rd = 24 000 x 355 / sqrt(3) = 4919.02 kN.
    EXPECT_NEAR(s.SectShearArea, 24000.0, 0.01);
    EXPECT_NEAR(s.SectVcRd, 4919.024, 0.01);
    EXPECT_FLOAT_EQ(s.SectVRd, s.SectVcRd);
    EXPECT_FLOAT_EQ(s.SectVplRd, s.SectVcRd);
    EXPECT_FLOAT_EQ(s.SectH, 1000.0F);
    EXPECT_FLOAT_EQ(s.SectB, 300.0F);
    EXPECT_FLOAT_EQ(s.SectTmax, 40.0F);
    EXPECT_NEAR(s.SectMass, 39.25, 1e-4);
    EXPECT_EQ(s.BeamCaption, "General profile");
}

TEST(GeneralProfile, PlasticShearResistanceDoesNotKeepTheValueOfTheSectionBefore)
{
    Model model = GeneralModel(1, false);
    model.currentSection.SectVplRd = 9999.0F;
    Calculate(model);
    // 1.2 x 2000 x 355 / sqrt(3) = 491.90 kN.
    EXPECT_NEAR(model.currentSection.SectVplRd, 491.902, 0.005);
}

TEST(GeneralProfile, PropertiesThatGiveNoSectionAreRefused)
{
    Model model = GeneralModel(1, false);
    model.sectionInputs.GeneralWplY = 0.0F;
    RecordingMessageBox box;
    EXPECT_FALSE(CalculateSection(model, 1, box));
    ASSERT_EQ(box.messages.size(), 1U);
    EXPECT_FALSE(model.currentSection.SectionValid);
}

TEST(GeneralProfile, LoadLevelIsFixedAtTheShearCentre)
{
    const GeneralLoadLevelControls c = FixLoadLevelForGeneralSection();
    EXPECT_FALSE(c.loadLevelOptionsEnabled);
    EXPECT_FALSE(c.distanceBoxVisible);
    EXPECT_FALSE(c.distanceCaptionEnabled);
    EXPECT_FALSE(c.loadLevelNoteEnabled);
    EXPECT_FALSE(c.pictureVisible[1]);
    EXPECT_TRUE(c.pictureVisible[2]);
    EXPECT_FALSE(c.pictureVisible[3]);
    EXPECT_FALSE(c.pictureVisible[4]);
}

} // namespace
} // namespace zarvel::testing
