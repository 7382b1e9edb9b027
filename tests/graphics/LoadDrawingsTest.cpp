// The load windows' sketches and the main window's load diagrams with their load-factor line, as
// drawn on a recording surface: vertices in pixels, rows in percent, labels with their values.
#include "graphics/LoadDiagrams.h"
#include "graphics/LoadSketches.h"

#include "GraphicsFixtures.h"
#include "loads/LoadReading.h"
#include "platform/testing/RecordingDrawingSurface.h"

#include <gtest/gtest.h>

namespace zarvel {
namespace {

using testing::Kind;
using testing::MakeBeam;
using testing::Op;

void ExpectVertices(const Op& op, const std::vector<PointF>& expected)
{
    ASSERT_EQ(op.points.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_DOUBLE_EQ(op.points[i].x, expected[i].x) << "vertex " << i;
        EXPECT_DOUBLE_EQ(op.points[i].y, expected[i].y) << "vertex " << i;
    }
}

TEST(LoadSketches, VerticesOnAPictureOf200By100Pixels)
{
    SymbolPoints v{};
    ASSERT_EQ(MakeTriangleVertices(v, 5), 3);
    EXPECT_EQ(v[2].X, 2); // 5 / 2 = 2.5 rounds to the even 2
    EXPECT_EQ(v[2].Y, 5);

    RecordingDrawingSurface point(200, 100);
    DrawPointLoadSketch(point);
    const auto pointPolygons = point.OfKind(Kind::Polygon);
    ASSERT_EQ(pointPolygons.size(), 1U);
    ExpectVertices(*pointPolygons[0], {{75, 40}, {85, 40}, {80, 50}}); // tip on the beam line
    EXPECT_NE(point.FindText("P"), nullptr);
    EXPECT_DOUBLE_EQ(point.FindText("P")->points[0].x, 30);
    EXPECT_DOUBLE_EQ(point.FindText("x")->points[0].y, 47);

    RecordingDrawingSurface moment(200, 100);
    DrawMomentLoadSketch(moment);
    const auto momentPolygons = moment.OfKind(Kind::Polygon);
    ASSERT_EQ(momentPolygons.size(), 1U);
    ExpectVertices(*momentPolygons[0], {{96, 43}, {104, 43}, {100, 51}});
    const auto arcs = moment.OfKind(Kind::Circle);
    ASSERT_EQ(arcs.size(), 1U);
    EXPECT_DOUBLE_EQ(arcs[0]->points[0].x, 41);
    EXPECT_DOUBLE_EQ(arcs[0]->radius, 10);
    EXPECT_DOUBLE_EQ(arcs[0]->startAngle, 0.3);
    EXPECT_DOUBLE_EQ(arcs[0]->endAngle, 3.0);
    EXPECT_DOUBLE_EQ(moment.FindText("+M")->points[0].x, 37);

    RecordingDrawingSurface trapezoid(200, 100);
    DrawTrapezoidSketch(trapezoid);
    const auto quads = trapezoid.OfKind(Kind::Polygon);
    ASSERT_EQ(quads.size(), 1U);
    ExpectVertices(*quads[0], {{50, 45}, {140, 45}, {140, 5}, {50, 25}});
    EXPECT_EQ(quads[0]->fillColor, Rgb(128, 128, 128));
    for (const char* label : {"x1", "x2", "q1", "q2"}) EXPECT_NE(trapezoid.FindText(label), nullptr) << label;
    // The trapezoid's beam and dimension lines are blue; the point sketch measures its x in red.
    const auto trapezoidLines = trapezoid.OfKind(Kind::Line);
    ASSERT_EQ(trapezoidLines.size(), 6U);
    for (const Op* line : trapezoidLines) EXPECT_EQ(line->color, Rgb(0, 0, 250));
    EXPECT_EQ(point.OfKind(Kind::Line)[1]->color, Rgb(250, 0, 0));
}

// A picture of 200 by 200 pixels: 2 pixels per percent each way, so a percent height y lies at
// pixel row 200 - 2 y.
struct Diagram {
    explicit Diagram(std::vector<float> lengths) : model(MakeBeam(lengths)) {
        model.designSettings.AnnexCode = "Euc";
        model.designSettings.LanguageCode = "Eng";
        model.structureModel.CombinationRule = "610a";
    }
    LoadGroupTable& Group(LoadGroup g) { return GroupTable(model.loadTables, g); }
    void Draw(LoadGroup g)
    {
        DrawLoadDiagram(picture, model, g, 2.0F, g == LoadGroup::G ? 20.0F : 10.0F);
    }
    Model model;
    RecordingDrawingSurface picture{200, 200};
};

void AddAllKinds(LoadGroupTable& t, float q)
{
    t.UniformCount = 1;
    t.UniformSpan[1] = 1;
    t.UniformLoad[1] = q;
    t.TrapezoidCount = 1;
    t.TrapezoidSpan[1] = 1;
    t.TrapezoidLoadStart[1] = q;
    t.TrapezoidLoadEnd[1] = 2 * q;
    t.TrapezoidStart[1] = 1;
    t.TrapezoidEnd[1] = 3;
    t.PointCount = 1;
    t.PointSpan[1] = 1;
    t.PointLoad[1] = q;
    t.PointPos[1] = 2;
    t.MomentCount = 1;
    t.MomentSpan[1] = 1;
    t.MomentLoad[1] = q;
    t.MomentPos[1] = 2;
}

TEST(LoadDiagrams, RowsStackAt20_40p5_54_71ForGAnd10_31p5_46_64ForQ)
{
    for (const LoadGroup g : {LoadGroup::G, LoadGroup::Q1}) {
        Diagram d({5.0F});
        AddAllKinds(d.Group(g), 4.0F);
        d.Draw(g);
        const bool isG = g == LoadGroup::G;
        const double H = isG ? 10 : 11;
        const auto polygons = d.picture.OfKind(Kind::Polygon);
        // The uniform rectangle over the whole span (x 2 to 98: pixels 4 to 196), from its baseline
        // up the whole row height: the largest load of the row fills it.
        const double uniformBase = 200 - 2 * (isG ? 20 : 10);
        ASSERT_FALSE(polygons.empty());
        ExpectVertices(*polygons[0], {{4, uniformBase}, {196, uniformBase}, {196, uniformBase - 2 * H}, {4, uniformBase - 2 * H}});
        // The trapezoid from a = 1 to b = 3 m: x 2 + 96 / 5 = 21.2 and 59.6 (pixels 42.4 -> 42, 119.2 -> 119),
        // q1 at half the row height, q2 at the full height, on the baseline 1.5 gaps above the uniform row.
        const double trapBase = 200 - 2 * (isG ? 40.5 : 31.5);
        const Op* trapezoid = nullptr;
        for (const Op* op : polygons) {
            if (op->points.size() == 4 && op->points[0].x == 42) trapezoid = op;
        }
        ASSERT_NE(trapezoid, nullptr);
        ExpectVertices(*trapezoid, {{42, trapBase}, {119, trapBase}, {119, trapBase - 2 * H}, {42, trapBase - H}});
        // The point arrowhead (apex 3 pixels below the baseline) and the moment arc (3 above it).
        const double pointBase = 200 - 2 * (isG ? 54 : 46);
        const double momentBase = 200 - 2 * (isG ? 71 : 64);
        const double xLoad = 2 * (2 + 96.0 / 5 * 2); // 2 m into the span: pixel 80.8
        bool pointFound = false;
        for (const Op* op : polygons) {
            if (op->points.size() == 3 && op->points[0].y == pointBase + 3 && op->points[0].x == std::nearbyint(xLoad))
                pointFound = true;
        }
        EXPECT_TRUE(pointFound) << (isG ? "G" : "Q1");
        const auto arcs = d.picture.OfKind(Kind::Circle);
        ASSERT_EQ(arcs.size(), 1U);
        EXPECT_NEAR(arcs[0]->points[0].y, momentBase - 3, 1e-9);
        EXPECT_DOUBLE_EQ(arcs[0]->radius, 15);
        // Every load shows its magnitude.
        EXPECT_NE(d.picture.FindText("4.00  "), nullptr);
        EXPECT_NE(d.picture.FindText(" 8.00 "), nullptr);
        EXPECT_NE(d.picture.FindText(" 4.0"), nullptr);
        EXPECT_NE(d.picture.FindText(" 4.00 "), nullptr);
    }
}

TEST(LoadDiagrams, NegativeLoadsPointUpAndShowTheirMagnitude)
{
    Diagram d({5.0F});
    LoadGroupTable& t = d.Group(LoadGroup::Q2);
    AddAllKinds(t, -3.0F);
    t.UniformCount = 1;
    d.Draw(LoadGroup::Q2);
    // Uniform row at y0 = 10 (pixel 180), 11 high (22 pixels): upward arrows with their tips on
    // the top edge (pixel 158), the apex first.
    bool upAtTop = false;
    for (const Op* op : d.picture.OfKind(Kind::Polygon)) {
        if (op->points.size() == 3 && op->points[0].y == 158 && op->points[1].y == 162) upAtTop = true;
    }
    EXPECT_TRUE(upAtTop);
    EXPECT_NE(d.picture.FindText("3.00  "), nullptr); // no minus sign
    EXPECT_EQ(d.picture.FindText("-3.00  "), nullptr);
    // A negative moment: its arrowhead at the left end of the arc, apex at Y - 1.
    const double X = 2 * (2 + 96.0 / 5 * 2);
    const double Y = 200 - 2 * 64.0; // the fourth row of Q2: 10 + 3 x (11 + 7)
    bool leftHead = false;
    for (const Op* op : d.picture.OfKind(Kind::Polygon)) {
        if (op->points.size() == 3 && op->points[0].x == std::nearbyint(X - 15) && op->points[0].y == std::nearbyint(Y - 1))
            leftHead = true;
    }
    EXPECT_TRUE(leftHead);
}

// A Q1 trapezoid alone (row at y0 = 10, pixel 180) from a = 1 to b = 3 m of a 5 m span: x 21.2 to
// 59.6 (pixels 42.4 and 119.2). The start intensity alone gives the arrows' direction.
TEST(LoadDiagrams, TheStartIntensityOfATrapezoidTurnsItsArrows)
{
    struct Case {
        float q1, q2;
        double firstTip, lastTip; // pixel rows of the apexes at a and at b
    };
    // q1 = -2, q2 = -4: s = 11 / 4, h1 = 5.5 and h2 = 11, upward arrows with their tips on the
    // sloping top edge, rows 200 - 2 (10 + 5.5) = 169 and 200 - 2 (10 + 11) = 158.
    // q1 = 0, q2 = -4: downward arrows, every tip on the baseline.
    for (const Case c : {Case{-2.0F, -4.0F, 169, 158}, Case{0.0F, -4.0F, 180, 180}}) {
        Diagram d({5.0F});
        LoadGroupTable& t = d.Group(LoadGroup::Q1);
        t.TrapezoidCount = 1;
        t.TrapezoidSpan[1] = 1;
        t.TrapezoidLoadStart[1] = c.q1;
        t.TrapezoidLoadEnd[1] = c.q2;
        t.TrapezoidStart[1] = 1;
        t.TrapezoidEnd[1] = 3;
        d.Draw(LoadGroup::Q1);
        std::vector<const Op*> heads;
        for (const Op* op : d.picture.OfKind(Kind::Polygon)) {
            if (op->points.size() == 3) heads.push_back(op);
        }
        ASSERT_EQ(heads.size(), 5U) << c.q1;
        EXPECT_DOUBLE_EQ(heads.front()->points[0].x, 42);
        EXPECT_DOUBLE_EQ(heads.front()->points[0].y, c.firstTip) << c.q1;
        EXPECT_DOUBLE_EQ(heads.back()->points[0].x, 119);
        EXPECT_DOUBLE_EQ(heads.back()->points[0].y, c.lastTip) << c.q1;
        // The labels hang from y + 38 = 48 percent counted down from the top edge (pixel 96), |q1|
        // half a percent left of a and |q2| 4 percent left of b.
        const Op* end = d.picture.FindText(" 4.00 ");
        ASSERT_NE(end, nullptr);
        EXPECT_NEAR(end->pixels[0].x, 2 * (59.6 - 4), 1e-3);
        EXPECT_NEAR(end->pixels[0].y, 96, 1e-3);
        const Op* start = d.picture.FindText(c.q1 == 0 ? " 0.00 " : " 2.00 ");
        ASSERT_NE(start, nullptr);
        EXPECT_NEAR(start->pixels[0].x, 2 * (21.2 - 0.5), 1e-3);
    }
}

TEST(LoadDiagrams, AnEmptyGroupShowsTheLegendAloneAndFiveSpansShareTheWidth)
{
    Diagram empty({5.0F, 5.0F});
    empty.Draw(LoadGroup::G);
    EXPECT_TRUE(empty.picture.OfKind(Kind::Polygon).empty());
    EXPECT_NE(empty.picture.FindText("Permanent load (G):"), nullptr);

    // Five spans of 2, 4, 6, 4 and 4 m: 96 percent over 20 m, 4.8 per metre. A uniform load on span
    // 3 starts at 2 + 4.8 x 6 = 30.8 (pixel 61.6 -> 62) and is 28.8 wide (ends at pixel 119.2 -> 119).
    Diagram five({2.0F, 4.0F, 6.0F, 4.0F, 4.0F});
    LoadGroupTable& t = five.Group(LoadGroup::Q1);
    t.UniformCount = 1;
    t.UniformSpan[1] = 3;
    t.UniformLoad[1] = 5;
    five.Draw(LoadGroup::Q1);
    const auto polygons = five.picture.OfKind(Kind::Polygon);
    ASSERT_FALSE(polygons.empty());
    EXPECT_DOUBLE_EQ(polygons[0]->points[0].x, 62);
    EXPECT_DOUBLE_EQ(polygons[0]->points[1].x, 120); // 61.6 + 57.6 = 119.2: the shift rounds the sum
}

struct LegendCase {
    const char* annex;
    const char* rule;
    const char* language;
    std::vector<std::pair<std::string, double>> items; // text and its x
};

class Legend : public ::testing::TestWithParam<LegendCase> {};

TEST_P(Legend, ShowsTheFactorsOfTheExpressionInUse)
{
    const LegendCase c = GetParam();
    Model model = MakeBeam({5.0F});
    DesignSettings& ds = model.designSettings;
    ds.AnnexCode = c.annex;
    ds.LanguageCode = c.language;
    model.structureModel.CombinationRule = c.rule;
    ds.LoadFactorQ1Sls = 1.0F;
    ds.LoadFactorQ1610a = 1.05F;
    ds.LoadFactorQ1610b = 1.5F;
    ds.UserLoadFactorQ1SlsA = 1.2015F;
    ds.UserLoadFactorQ1SlsB = 0.0001F;
    ds.UserLoadFactorQ1UlsA = 1.6F;
    ds.UserLoadFactorQ1UlsB = 1.7F;
    RecordingDrawingSurface picture(200, 200);
    DrawLoadFactorLegend(picture, model, LoadGroup::Q1, 2.0F, 10.0F);
    const auto texts = picture.Texts();
    ASSERT_EQ(texts.size(), c.items.size());
    for (std::size_t i = 0; i < c.items.size(); ++i) {
        EXPECT_EQ(texts[i]->text, c.items[i].first);
        EXPECT_DOUBLE_EQ(texts[i]->points[0].x, c.items[i].second) << c.items[i].first;
        EXPECT_DOUBLE_EQ(texts[i]->points[0].y, i == 0 ? 100 : 98); // the top line of every diagram
    }
}

INSTANTIATE_TEST_SUITE_P(
    AnnexAndUser, Legend,
    ::testing::Values(
        LegendCase{"Euc", "610a", "Eng",
                   {{"Variable load Q1:", 2}, {"SLS:", 40}, {"1.00", 45}, {"ULS:", 50}, {"Eq. 6.10a:", 55}, {"1.05", 65}}},
        LegendCase{"Nor", "610b", "Nor",
                   {{"Variabel last Q1:", 2}, {"SLS:", 40}, {"1.00", 45}, {"ULS:", 50}, {"Eq. 6.10b:", 55}, {"1.50", 65}}},
        LegendCase{"Use", "610a", "Eng",
                   {{"Variable load Q1:", 2}, {"SLS:", 37}, {"1.20", 42}, {"ULS:", 57}, {"Design situation a:", 64}, {"1.60", 82}}},
        LegendCase{"Use", "610b", "Eng",
                   {{"Variable load Q1:", 2}, {"SLS:", 37}, {"0.00", 42}, {"ULS:", 57}, {"Design situation b:", 64}, {"1.70", 82}}}));

} // namespace
} // namespace zarvel
