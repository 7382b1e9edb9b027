// The dimension windows' sketches name every dimension their fields take, inside the picture; the
// main window's pictures of these sections draw without letters.
#include "graphics/SectionSketches.h"

#include "platform/testing/RecordingDrawingSurface.h"
#include "sectionforms/DimensionWindowSpecs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zarvel {
namespace {

struct SketchCase {
    const char* key;
    std::vector<std::string> letters;
};

TEST(SectionSketches, DimensionWindowSketchesNameTheirFieldsInsideThePicture)
{
    const SketchCase cases[] = {
        {"pic21", {"h", "b", "tw", "tf", "y", "z"}},
        {"pic22", {"h", "b1", "b2", "tw", "tf1", "tf2", "y", "z"}},
        {"pic23", {"h", "b", "a", "tw", "tf", "y", "z"}},
        {"pic27", {"h", "b1", "b2", "c", "tw", "tf1", "tf2", "ez", "y", "z"}},
        {"pic24", {"h", "b1", "b2", "tw", "tf1", "tf2", "ez", "t", "b", "y", "z"}},
        {"pic25", {"h", "b1", "b2", "c", "tw", "tf1", "tf2", "ez", "t", "b", "y", "z"}},
        {"pic31", {"d", "t", "y", "z"}},
        {"pic41", {"General profile", "y", "z"}},
        {"pic_weld", {"a", "tw"}},
        {"pic_curves", {"c", "b"}},
    };
    for (const SketchCase& c : cases) {
        RecordingDrawingSurface surface(227, 228);
        ASSERT_TRUE(DrawSectionSketch(surface, c.key)) << c.key;
        for (const std::string& letter : c.letters) {
            const RecordingDrawingSurface::Op* text = surface.FindText(letter);
            ASSERT_NE(text, nullptr) << c.key << " " << letter;
            const PointF at = text->points.front();
            EXPECT_TRUE(at.x >= 0 && at.x <= 100 && at.y >= 0 && at.y <= 100) << c.key << " " << letter;
        }
    }
    // Every dimension window has its sketch.
    for (const DimensionWindowSpec& spec : DimensionWindowSpecs()) {
        RecordingDrawingSurface surface(227, 228);
        EXPECT_TRUE(DrawSectionSketch(surface, spec.sketch)) << spec.name;
    }
}

TEST(SectionSketches, MainWindowPicturesOfThePlateSectionsHaveNoLetters)
{
    for (const char* key : {"pic_i", "pic_it", "pic_ib", "pic_box", "pic_box_1", "pic_box2", "pic_hsq1", "pic_hsq1L",
                            "pic_hsq2", "pic_hsq2L", "pic_tube"}) {
        RecordingDrawingSurface surface(40, 40);
        ASSERT_TRUE(DrawSectionSketch(surface, key)) << key;
        EXPECT_TRUE(surface.Texts().empty()) << key;
    }
    // The flange loads are drawn only where flange loading is considered: two arrows of three
    // lines on the symmetric beam, one on the other.
    const auto lines = [](const char* key) {
        RecordingDrawingSurface surface(40, 40);
        DrawSectionSketch(surface, key);
        int count = 0;
        for (const auto& op : surface.ops) count += op.kind == RecordingDrawingSurface::Kind::Line ? 1 : 0;
        return count;
    };
    EXPECT_EQ(lines("pic_hsq1L") - lines("pic_hsq1"), 6);
    EXPECT_EQ(lines("pic_hsq2L") - lines("pic_hsq2"), 3);
}

} // namespace
} // namespace zarvel
