// Keeps the layers of the program apart by reading every include line of src/: the computing core
// never includes Qt or a window header, and only the windows, the recalculation engine (src/app)
// and the entry point include the program shell's headers.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace zarvel {
namespace {

struct LayerFault {
    std::string file;  // relative to the scanned folder
    std::string line;  // the include line as written
    std::string rule;
};

bool HasFolder(const std::string& relative, const std::string& folder)
{
    return relative.rfind(folder + "/", 0) == 0 || relative.find("/" + folder + "/") != std::string::npos;
}

bool IsWindowCode(const std::string& relative)
{
    return HasFolder(relative, "ui") || relative.rfind("platform/qt/", 0) == 0;
}

// Every include of a source or header below `srcRoot` that breaks a layer rule.
std::vector<LayerFault> FindLayerFaults(const fs::path& srcRoot)
{
    static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<LayerFault> faults;
    for (const auto& entry : fs::recursive_directory_iterator(srcRoot)) {
        if (!entry.is_regular_file()) continue;
        const std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        const std::string relative = fs::relative(entry.path(), srcRoot).generic_string();
        const bool window = IsWindowCode(relative);
        const bool shell = relative.rfind("app/", 0) == 0 || relative == "main.cpp";
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            const bool angled = m[1] == "<";
            const std::string target = m[2];
            if (!window && !shell && target.rfind("app/", 0) == 0)
                faults.push_back({relative, line, "only windows, the engine and main.cpp include src/app"});
            if (!window && relative != "main.cpp" && angled && (target.rfind("Q", 0) == 0 || target.rfind("qt", 0) == 0))
                faults.push_back({relative, line, "the computing core includes no Qt header"});
            if (!window && relative != "main.cpp" && !angled && IsWindowCode(target))
                faults.push_back({relative, line, "nothing below the windows includes a window header"});
        }
    }
    return faults;
}

std::string Describe(const std::vector<LayerFault>& faults)
{
    std::string text;
    for (const LayerFault& f : faults) text += f.file + ": " + f.line + "  (" + f.rule + ")\n";
    return text;
}

TEST(Layering, TheProgramSourcesKeepTheirLayers)
{
    const auto faults = FindLayerFaults(fs::path(ZARVEL_SOURCE_DIR) / "src");
    EXPECT_TRUE(faults.empty()) << Describe(faults);
}

// A small tree with one file of each kind shows that every rule is enforced.
TEST(Layering, EachBrokenRuleIsFound)
{
    const fs::path root = fs::temp_directory_path() / ("zarvel-layering-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::remove_all(root);
    auto write = [&](const std::string& relative, const std::string& text) {
        fs::create_directories((root / relative).parent_path());
        std::ofstream(root / relative) << text;
    };
    write("app/Recalculate.cpp", "#include \"app/layout/MainLayout.h\"\n");         // engine: allowed
    write("app/ui/FrmMain.cpp", "#include <QWidget>\n#include \"app/Recalculate.h\"\n"); // window: allowed
    write("loads/ui/deep/ui/Form.cpp", "#include <QDialog>\n");                     // nested ui: allowed
    write("main.cpp", "#include \"app/ui/FrmMain.h\"\n#include <QApplication>\n");   // entry point: allowed
    write("graphics/Plot.cpp", "#include \"app/captions/Captions.h\"\n");            // reaches up
    write("sections/Table.h", "#include <QString>\n");                             // Qt in the core
    write("loads/Reader.cpp", "#include \"loads/ui/LoadForm.h\"\n");                 // a window header
    write("app/layout/ui/Sub.cpp", "#include <QLabel>\n");                           // nested ui under app
    const auto faults = FindLayerFaults(root);
    fs::remove_all(root);

    ASSERT_EQ(faults.size(), 3U) << Describe(faults);
    std::vector<std::string> files;
    for (const LayerFault& f : faults) files.push_back(f.file);
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"graphics/Plot.cpp", "loads/Reader.cpp", "sections/Table.h"}));
}

} // namespace
} // namespace zarvel
