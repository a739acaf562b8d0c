// The folders of src/ stand on the floors of the README's layout table: each includes only its own
// files and folders on lower floors, so no include runs up and no two folders include each other.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

using floors = std::map<std::string, int>;  // folder -> floor

// One quoted include that names a folder: the file and line it is written on, and the folder it
// points from and to.
struct include_arrow {
    std::string file;  // the including file, relative to src/
    // One-based, counting every line of the file, as arrows_of numbers them.
    int line = 0;
    std::string from, to;  // folders
};

// The table rows "| 3 | `src/tables/` | ..." of the README.
floors floors_of(std::istream& readme) {
    floors f;
    for (std::string s; std::getline(readme, s);) {
        std::istringstream row(s);
        std::string bar, tick;
        int floor = 0;
        // A row must split into a token, a number, a bar and a token starting with "`src/"; the
        // header row fails the number read, "—" fails it too, and a sentence fails it at its first
        // word.
        if (!(row >> bar >> floor >> bar >> tick) || bar != "|" || !tick.starts_with("`src/")) continue;
        // The folder name runs from offset 5, just after "`src/", to the next slash, so
        // "`src/convert/`" gives "convert"; a token with no further slash adds nothing.
        const std::size_t end = tick.find('/', 5);
        if (end != std::string::npos) f[tick.substr(5, end - 5)] = floor;
    }
    return f;
}

// Every #include "folder/..." of `text`, the text of src/`file`.
void arrows_of(const std::string& file, std::istream& text, std::vector<include_arrow>& out) {
    // The including file's folder is its first path component; a file lying directly in src/ takes
    // its whole name as its folder.
    const std::string from = file.substr(0, file.find('/'));
    int n = 0;
    for (std::string s; std::getline(text, s);) {
        ++n;
        std::string_view v(s);
        // Only lines that begin exactly with `#include "` count, so angle-bracket, indented and
        // commented-out includes are passed over.
        if (!v.starts_with("#include \"")) continue;
        // Ten is the length of `#include "`.
        v.remove_prefix(10);
        const std::size_t slash = v.find('/');
        // The slash must come before the closing quote, so an include of "plain.h" names no folder
        // and adds no arrow.
        if (slash != std::string_view::npos && slash < v.find('"'))
            out.push_back({file, n, from, std::string(v.substr(0, slash))});
    }
}

// One line per include that runs up or sideways, or leaves or enters a folder the table does not list.
std::vector<std::string> faults(const floors& f, const std::vector<include_arrow>& arrows) {
    std::vector<std::string> out;
    for (const include_arrow& a : arrows) {
        // Includes within one folder are always allowed.
        if (a.from == a.to) continue;
        const auto from = f.find(a.from), to = f.find(a.to);
        std::string why;
        // An arrow passes only when its target's floor is strictly lower: run (1) -> text (0)
        // passes, while run (1) -> convert (2) is "a higher floor" and convert (2) -> inventory
        // (2) is "the same floor".
        if (from == f.end() || to == f.end())
            why = "a folder the layout table does not list";
        else if (to->second >= from->second)
            why = to->second == from->second ? "a folder on the same floor" : "a folder on a higher floor";
        if (!why.empty())
            out.push_back(a.file + ":" + std::to_string(a.line) + ": " + a.from + " -> " + a.to + ", " + why);
    }
    return out;
}

// Test helper that takes the text as a string and returns the arrows instead of appending them.
std::vector<include_arrow> arrows_of(std::string file, std::string text) {
    std::istringstream in(text);
    std::vector<include_arrow> out;
    arrows_of(file, in, out);
    return out;
}

TEST(IncludeFloors, TableRowsGiveTheFloors) {
    std::istringstream readme(
        "| floor | folder | holds |\n"
        "|---|---|---|\n"
        "| 2 | `src/convert/` | the conversion |\n"
        "| 1 | `src/run/` | run state |\n"
        "| 0 | `src/text/` | fields |\n"
        "| — | `tools/` | not a floor |\n"
        "`src/cli` in a sentence is no row.\n");
    // The "—" row fails the number read and the `tools/` row lacks "`src/", so only the three src/
    // rows give floors.
    EXPECT_EQ(floors_of(readme), (floors{{"convert", 2}, {"run", 1}, {"text", 0}}));
}

TEST(IncludeFloors, IncludesAreCountedPerLine) {
    const std::vector<include_arrow> a = arrows_of("run/a.cpp",
                                                   "#include \"run/a.h\"\n"
                                                   "#include <vector>\n"
                                                   "#include \"plain.h\"\n"
                                                   "// #include \"convert/b.h\"\n"
                                                   "#include \"text/fields.h\"\n");
    // The angle include, the folderless "plain.h" and the commented line add no arrow; the include
    // of the file's own folder still does.
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].to, "run");
    EXPECT_EQ(a[1].to, "text");
    // The text include sits on the fifth line, so every line is counted, not only the includes.
    EXPECT_EQ(a[1].line, 5);
}

TEST(IncludeFloors, OnlyArrowsDownPass) {
    const floors f{{"cli", 3}, {"convert", 2}, {"inventory", 2}, {"run", 1}, {"text", 0}};
    struct fault_case {
        const char* file;
        const char* text;
        const char* fault;  // empty when the include is sound
    } cases[] = {
        {"run/a.cpp", "#include \"run/b.h\"", ""},
        {"run/a.cpp", "#include \"text/fields.h\"", ""},
        {"cli/main.cpp", "#include \"text/fields.h\"", ""},
        {"run/a.cpp", "#include \"convert/b.h\"", "run/a.cpp:1: run -> convert, a folder on a higher floor"},
        {"inventory/a.cpp", "#include \"convert/b.h\"",
         "inventory/a.cpp:1: inventory -> convert, a folder on the same floor"},
        {"run/a.cpp", "#include \"spare/b.h\"", "run/a.cpp:1: run -> spare, a folder the layout table does not list"},
        {"spare/a.cpp", "#include \"text/b.h\"",
         "spare/a.cpp:1: spare -> text, a folder the layout table does not list"},
    };
    for (const fault_case& c : cases) {
        const std::vector<std::string> want =
            std::string_view(c.fault).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.fault};
        // An empty fault string means the include must give no fault line at all.
        EXPECT_EQ(faults(f, arrows_of(c.file, c.text)), want) << c.file << ": " << c.text;
    }
}

// The tree as it stands against the table as the README shows it.
TEST(IncludeFloors, SourceTreeKeepsTheReadmeFloors) {
    const fs::path root(CSVCONV_SOURCE_DIR);
    std::ifstream readme(root / "README.md");
    ASSERT_TRUE(readme) << "README.md";
    const floors f = floors_of(readme);
    // An empty map would let every include into an unlisted folder fail at once; stopping here
    // names the real cause.
    ASSERT_FALSE(f.empty()) << "no layout table in README.md";

    // Each folder directly under src/ must have a row, and each row must name an existing folder,
    // so the table and the tree agree both ways.
    for (const fs::directory_entry& e : fs::directory_iterator(root / "src"))
        if (e.is_directory())
            EXPECT_TRUE(f.contains(e.path().filename().string()))
                << e.path().filename() << " is missing from the README's layout table";
    for (const auto& [folder, floor] : f)
        EXPECT_TRUE(fs::is_directory(root / "src" / folder)) << "the README's layout table lists src/" << folder;
    std::vector<include_arrow> arrows;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(root / "src")) {
        if (!e.is_regular_file()) continue;
        std::ifstream in(e.path());
        // generic_string gives forward slashes on every platform, which arrows_of needs to split
        // off the folder name.
        arrows_of(fs::relative(e.path(), root / "src").generic_string(), in, arrows);
    }
    // A floor on the count keeps a wrong root or an empty walk from passing with nothing checked.
    EXPECT_GT(arrows.size(), 100u);
    for (const std::string& s : faults(f, arrows)) ADD_FAILURE() << s;
}

}  // namespace
