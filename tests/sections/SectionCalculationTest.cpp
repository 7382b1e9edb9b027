// Tests of the section calculation: self weight, refusals with their message, independence of the
// previous section, eta by strength, and the window and picture of each type.
#include "SectionFixture.h"

namespace zarvel::testing {
namespace {

// Fills row 5 and points the HEA index and the section type at it, so the model is ready to
// calculate. The area stands in mm2, the second moments in 1e6 mm4 and the warping constant in 1e9
// mm6. Row 4 stays unwritten, which the zero-row refusal below relies on.
void PutHea200(Model& model)
{
    SetRow(model.sectionTables.HeaTable, 5, {200, 190, 200, 10, 6.5F, 18, 5383, 36.92F, 13.36F, 0.2098F, 108.0F});
    model.sectionInputs.HeaIndex = 5;
    model.currentSection.SectionType = 1;
}

// Unlike PutHea200 this leaves SectionType alone, so a caller that wants this section sets 15
// itself. The area is in 1e3 mm2 here: 3.34 means 3340 mm2.
void PutInp200(Model& model)
{
    SetRow(model.sectionTables.InpTable, 11, {200, 90, 11.3F, 7.5F, 3.34F, 21.4F, 250, 1.17F, 0, 135, 10.5F});
    model.sectionInputs.InpIndex = 11;
}

// Mass becomes weight by dividing by 100, not by multiplying by 9.81 / 1000: 26.219 kg/m must give
// 0.26219 kN/m, while 9.81 would give 0.2572 and miss the tolerance of 1e-5. Spans count from 1.
TEST(SectionCalculation, SelfWeightOfEverySpanIsTheMassOver100)
{
    Model model = MakeSectionModel();
    PutInp200(model);
    model.currentSection.SectionType = 15;
    model.structureModel.SpanCount = 3;
    model.analysisResults.SpanSelfWeight[4] = 7.0F;  // a span beyond the beam keeps its value
    RecordingMessageBox box;
    ASSERT_TRUE(CalculateSectionAllSpans(model, box));
    // 7850 x 3340e-6 = 26.22 kg/m gives 0.2622 kN/m.
    for (int span = 1; span <= 3; ++span) EXPECT_NEAR(model.analysisResults.SpanSelfWeight[span], 0.26219, 1e-5);
    EXPECT_FLOAT_EQ(model.analysisResults.SpanSelfWeight[4], 7.0F);
    EXPECT_TRUE(box.messages.empty());
}

TEST(SectionCalculation, TwentyKilogramsPerMetreGive0Point2KilonewtonsPerMetre)
{
    Model model = MakeSectionModel();
    // A = 20 / 7850 x 1e6 = 2547.77 mm2, stored in 1e3 mm2.
    SetRow(model.sectionTables.InpTable, 0, {160, 74, 9.5F, 6.3F, 2.54777F, 9.35F, 136, 0.547F, 0, 68, 3.14F});
    model.sectionInputs.InpIndex = 0;
    model.currentSection.SectionType = 15;
    model.structureModel.SpanCount = 5;
    RecordingMessageBox box;
    ASSERT_TRUE(CalculateSectionAllSpans(model, box));
    for (int span = 1; span <= 5; ++span) EXPECT_NEAR(model.analysisResults.SpanSelfWeight[span], 0.2, 1e-6);
}

// Starts from a valid HEA 200, breaks one thing per case and expects the same outcome: false, one
// message, an invalid section with an error text, and the old self weight untouched.
TEST(SectionCalculation, SectionsThatCannotBeComputedAreRefusedWithAMessage)
{
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas cannot capture. Null leaves the model valid,
        // and the loop then passes span 0 as the one thing wrong.
        void (*arrange)(Model&);
    };
    const Case cases[] = {
        {"unknown type", [](Model& m) { m.currentSection.SectionType = 99; }},
        {"missing table", [](Model& m) { m.currentSection.SectionType = 2; }},
        {"row beyond the rows read", [](Model& m) { m.sectionInputs.HeaIndex = 24; }},
        {"zero row", [](Model& m) { m.sectionInputs.HeaIndex = 4; }},
        {"no British series", [](Model& m) {
             m.currentSection.SectionType = 101;
             m.sectionInputs.UkBeamSeries = 0;
         }},
        {"typed strength 0", [](Model& m) {
             m.designSettings.SteelGradeIndex = GradeTyped;
             m.designSettings.YieldStrength = 0.0F;
         }},
        {"grade line without numbers", [](Model& m) {
             ReadMaterialText(m.sectionTables.SteelGrades, "S235\nTyped\t0\t0\n");
             m.designSettings.SteelGradeIndex = 0;
         }},
        {"no grade file", [](Model& m) {
             m.sectionTables.SteelGrades = SteelGradeTable{};
             m.designSettings.YieldStrength = 0.0F;
         }},
        {"gammaM0 0", [](Model& m) { m.designSettings.GammaM0 = 0.0F; }},
        {"span 0", nullptr},
    };
    for (const Case& c : cases) {
        // A new model per case keeps the damage of one case out of the next. PutHea200 has to run
        // before arrange, or it would overwrite the type or index that arrange changes.
        Model model = MakeSectionModel();
        PutHea200(model);
        // Markers: a refusal has to clear the stale true below, and a weight other than 3.0
        // afterwards would show that the span was written.
        model.analysisResults.SpanSelfWeight[1] = 3.0F;
        model.currentSection.SectionValid = true;
        if (c.arrange != nullptr) c.arrange(model);
        RecordingMessageBox box;
        EXPECT_FALSE(CalculateSection(model, c.arrange != nullptr ? 1 : 0, box)) << c.what;
        ASSERT_EQ(box.messages.size(), 1U) << c.what;
        EXPECT_EQ(box.messages[0].title, "Cross-section");
        // rfind from position 0 matches at the start of the text or not at all, so the reason
        // after the prefix may vary by case.
        EXPECT_EQ(box.messages[0].text.rfind("The cross-section cannot be calculated: ", 0), 0U) << c.what;
        EXPECT_EQ(box.messages[0].icon, MessageIcon::Exclamation);
        EXPECT_FALSE(model.currentSection.SectionValid) << c.what;
        EXPECT_FALSE(model.currentSection.SectionError.empty()) << c.what;
        EXPECT_FLOAT_EQ(model.analysisResults.SpanSelfWeight[1], 3.0F) << c.what;
    }
}

// The bad type would fail in all four spans, so exactly one message shows that the loop ends at
// the first refusal.
TEST(SectionCalculation, ARefusalStopsTheSpanLoopWithOneMessageInTheUsersLanguage)
{
    Model model = MakeSectionModel();
    model.designSettings.LanguageCode = "Nor";
    model.currentSection.SectionType = 99;
    model.structureModel.SpanCount = 4;
    RecordingMessageBox box;
    EXPECT_FALSE(CalculateSectionAllSpans(model, box));
    ASSERT_EQ(box.messages.size(), 1U);
    EXPECT_EQ(box.messages[0].title, "Tverrsnitt");
}

TEST(SectionCalculation, ResultsDoNotDependOnTheSectionComputedBefore)
{
    Model model = MakeSectionModel(GradeS355);
    PutHea200(model);
    PutInp200(model);
    Calculate(model);
    // A copy, not a reference, because the next two calculations overwrite model.currentSection.
    // Type 15 in between leaves its own values there, so a field that type 1 did not set again
    // would differ.
    const CurrentSection first = model.currentSection;

    model.currentSection.SectionType = 15;
    Calculate(model);
    model.currentSection.SectionType = 1;
    Calculate(model);
    const CurrentSection& again = model.currentSection;
    // Pointers to members let one loop compare these results. A new float result is covered once
    // it is added to this list.
    const float CurrentSection::*fields[] = {
        &CurrentSection::SectH, &CurrentSection::SectB, &CurrentSection::SectTf, &CurrentSection::SectTw,
        &CurrentSection::SectR, &CurrentSection::SectArea, &CurrentSection::SectIy, &CurrentSection::SectIz,
        &CurrentSection::SectIt, &CurrentSection::SectIw, &CurrentSection::Epsilon, &CurrentSection::SectWebC,
        &CurrentSection::SectHw, &CurrentSection::SectFlangeC, &CurrentSection::SectTmax, &CurrentSection::SectMass,
        &CurrentSection::SectSurface, &CurrentSection::SectWelY, &CurrentSection::SectWeffY, &CurrentSection::SectWplY,
        &CurrentSection::SectWDesign, &CurrentSection::SectShearArea, &CurrentSection::SectMfRd,
        &CurrentSection::SectMplRd, &CurrentSection::SectMelRd, &CurrentSection::SectMeffRd, &CurrentSection::SectMcRd,
        &CurrentSection::SectMRdLtb, &CurrentSection::SectVcRd, &CurrentSection::SectVplRd};
    for (auto field : fields) EXPECT_FLOAT_EQ(again.*field, first.*field);
    EXPECT_EQ(again.SectClass, first.SectClass);
    EXPECT_EQ(again.BeamCaption, first.BeamCaption);
}

TEST(SectionCalculation, EtaFollowsTheStrengthOfTheSectionBeingComputed)
{
    // A typed fy of 500 N/mm2 gives eta = 1.0 (EN 1993-1-5 5.1: 1.2 only up to S460); the next
    // section in S355 must get 1.2 again, not the 1.0 left from before.
    Model model = MakeSectionModel(GradeTyped);
    model.designSettings.YieldStrength = 500.0F;
    PutHea200(model);
    Calculate(model);
    EXPECT_FLOAT_EQ(model.designSettings.Eta, 1.0F);
    // Just the index changes here. YieldStrength still holds the typed 500, so 1.2 also requires
    // fy to be taken from the S355 line before eta is chosen.
    model.designSettings.SteelGradeIndex = GradeS355;
    Calculate(model);
    EXPECT_FLOAT_EQ(model.designSettings.Eta, 1.2F);

    // The user's own factors stay as typed.
    model.designSettings.AnnexCode = "Use";
    // 1.1 is neither of the two values chosen by strength, so overwriting it with either would
    // show.
    model.designSettings.Eta = 1.1F;
    Calculate(model);
    EXPECT_FLOAT_EQ(model.designSettings.Eta, 1.1F);
}

TEST(SectionCalculation, PictureAndWindowOfEachType)
{
    Model model = MakeSectionModel();
    struct Case {
        int16_t type;
        const char* picture;
        const char* form;
    };
    // The window name is p plus the type in at least two digits: 1 gives p01, 101 gives p101.
    // Types may share a picture, as 1 and 3 do, and an unknown type gives two empty names.
    const Case cases[] = {{1, "pic_hea", "p01"}, {3, "pic_hea", "p03"}, {4, "pic_ipe", "p04"}, {5, "pic_upe", "p05"},
                          {15, "pic_inp", "p15"}, {16, "pic_unp", "p16"}, {41, "pic_i", "p41"},
                          {101, "pic_ub", "p101"}, {102, "pic_j", "p102"}, {103, "pic_pfc", "p103"},
                          {31, "pic_tube", "p31"}, {99, "", ""}};
    for (const Case& c : cases) {
        model.currentSection.SectionType = c.type;
        EXPECT_EQ(SectionPictureName(model), c.picture) << c.type;
        EXPECT_EQ(SectionFormName(c.type), c.form) << c.type;
    }
    // The type alone does not settle the picture: for 101 the series decides, with 0 giving none,
    // and type 7 depends on RhsUpright.
    model.currentSection.SectionType = 101;
    model.sectionInputs.UkBeamSeries = 3;
    EXPECT_EQ(SectionPictureName(model), "pic_ubp");
    model.sectionInputs.UkBeamSeries = 0;
    EXPECT_EQ(SectionPictureName(model), "");
    model.currentSection.SectionType = 7;
    model.sectionInputs.RhsUpright = 0;
    EXPECT_EQ(SectionPictureName(model), "pic_rhsw");
}

// Row 17 is one past the 17 rows that the list offers, yet a stored index of 17 must still
// calculate. The caption uses the serial size in the first three columns, not the actual 361.4 by
// 378.5 mm.
TEST(SectionCalculation, UbpRow17IsComputedAlthoughTheListStopsAt16)
{
    Model model = MakeSectionModel();
    SetRow(model.sectionTables.UbpTable, 17, {356, 368, 174, 173.9F, 361.4F, 378.5F, 20.3F, 20.4F, 15.2F, 221,
                                              2.17F, 51000, 2820, 3190, 18500, 0, 0, 330, 5.3F});
    model.sectionInputs.UbpIndex = 17;
    model.sectionInputs.UkBeamSeries = 3;
    model.currentSection.SectionType = 101;
    Calculate(model);
    EXPECT_EQ(model.currentSection.BeamCaption, "UBP 356x368x174");
}

} // namespace
} // namespace zarvel::testing
