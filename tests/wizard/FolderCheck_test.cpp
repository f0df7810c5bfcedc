// The forms of folder Windows cannot make, refused on the directory page with
// the reason before the installation tries.
#include <gtest/gtest.h>

#include "base/TextCatalogue.h"
#include "base/TextUtils.h"
#include "support/TestSupport.h"
#include "wizard/FolderCheck.h"

namespace tarvo::test {
namespace {

// Each row gives a path and the start of the expected message. The start is enough to tell the
// reasons apart without repeating the lists that some messages go on with.
TEST(FolderCheck, RefusesWhatWindowsCannotMakeAndNamesWhy) {
    struct {
        const char* path;
        const char* problemStart;  // empty: accepted
    } cases[] = {
        {"C:\\Program Files\\Reef Guide", ""},
        {"c:\\a\\b\\", ""},
        {"\\\\server\\share\\Reef", ""},
        {"C:\\Tools\\console\\COM10\\LPT", ""},  // names that only begin like a device
        {"C:\\Star|Chart", "A folder name cannot contain any of these characters"},
        {"C:\\Reef\\Maps?", "A folder name cannot contain any of these characters"},
        {"C:\\Reef:Maps", "A folder name cannot contain any of these characters"},
        {"C:\\Reef\\Tab\there", "A folder name cannot contain any of these characters"},
        {"C:\\Reef\\CON", "A folder name cannot be a name that Windows keeps for a device"},
        {"C:\\Reef\\nul.txt\\x", "A folder name cannot be a name that Windows keeps for a device"},
        {"C:\\Reef\\Lpt9", "A folder name cannot be a name that Windows keeps for a device"},
        {"C:\\Reef\\COM1 .log", "A folder name cannot be a name that Windows keeps for a device"},
        {"C:\\Reef.\\Maps", "A folder name cannot end with a dot or a blank."},
        {"C:\\Reef\\Maps ", "A folder name cannot end with a dot or a blank."},
        {"Reef\\Maps", "Please enter a full path"},
        {"C:Reef", "Please enter a full path"},
        {"\\Reef", "Please enter a full path"},
        {"\\\\server", "Please enter a full path"},
        {"", "Please enter a full path"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const auto id = FolderFormProblem(c.path);
        // No text id means that the path is accepted, which becomes an empty message here.
        const std::string problem = id ? WideToUtf8(Text(TLanguage::English, *id)) : "";
        EXPECT_EQ(problem.substr(0, std::string(c.problemStart).size()), c.problemStart) << problem;
        // The prefix check above passes for any message when the expected start is empty. This
        // line is what makes an accepted path fail if a problem is reported.
        EXPECT_EQ(problem.empty(), std::string(c.problemStart).empty()) << problem;
    }
}

// The answer is the path of the file itself, however deep the wanted folder lies below it.
// Existing folders, missing levels, a drive's root and a relative path give an empty string.
TEST(FolderCheck, FindsTheFileThatStandsInTheFoldersWay) {
    TScratchDirectory scratch;
    // Makes a file named Tides where a folder of that name would have to be, with the real folder
    // Maps above it.
    const std::string file = scratch.Write("Maps\\Tides", "a file, not a folder");
    struct {
        std::string path;
        std::string inTheWay;
    } cases[] = {
        {file + "\\Reef", file},
        {file + "\\Reef\\Deeper\\", file},
        {file, file},
        {scratch.path() + "Maps\\New\\Tides", ""},  // below a missing level all is made afresh
        {scratch.path() + "Maps", ""},
        {scratch.path(), ""},
        {"C:\\", ""},
        {"Reef\\Maps", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(FileInTheWayOf(c.path), c.inTheWay);
    }
}

// Exactly enough room is enough: 100 of 100 passes and 101 does not. A drive whose free space is
// unknown is accepted. The last row needs 5 * 2^32 bytes against 2^30; cut to 32 bits the need
// would be 0 and would pass.
TEST(FolderCheck, ADriveWithoutRoomIsRefusedOneWithoutAFigureIsNot) {
    struct {
        int64_t needed;
        std::optional<uint64_t> free;
        bool room;
    } cases[] = {
        {100, 100, true}, {101, 100, false}, {0, 0, true}, {5, std::nullopt, true}, {int64_t{5} << 32, 1u << 30, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.needed);
        EXPECT_EQ(HasRoomFor(c.needed, c.free), c.room);
    }
}

}  // namespace
}  // namespace tarvo::test
