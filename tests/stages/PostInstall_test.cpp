#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <shellapi.h>

#include "base/CommandLine.h"
#include "engine/TarvoTypes.h"
#include "base/TextUtils.h"
#include "base/FilePaths.h"
#include "base/Folders.h"
#include "support/TestSupport.h"

namespace tarvo {
namespace {

// The arguments a helper program recorded (its first line is the working directory).
std::vector<std::string> RecordedArguments(const std::string& record) {
    std::vector<std::string> lines = test::SplitLines(test::ReadFile(record));
    // An empty record gives an empty list, and the check keeps erase from being called on an empty
    // vector.
    if (!lines.empty()) lines.erase(lines.begin());
    return lines;
}

// The engine with its product folder, an installation directory and two users.
// Programs are copies of the exit_with helper, which records its arguments.
class PostInstallTest : public testing::Test {
protected:
    void SetUp() override {
        installer_ = test::MakeTestEngine(ui_, product_.path());
        installer_->Plan.InstallDirectory = target_.path() + "App";
        installer_->Palm.HotSyncDirectory = "C:\\Palm Desktop\\";
        ASSERT_TRUE(CreateDirectoryA(installer_->Plan.InstallDirectory.c_str(), nullptr));
    }

    // A program to run after the installation; placed in the installation
    // directory when installed is true. Answers its position.
    size_t AddProgram(const std::string& name, const std::string& parameters, bool installed, int16_t group = 0) {
        auto file = std::make_unique<TPalmInstallerFile>();
        file->fileName = name;
        file->destination = "$USERINSTALLDIR";
        file->fileGroup = group;
        file->executeAfterInstallation = true;
        file->postInstall.parameters = parameters;
        if (installed) CopyHelper(JoinPath(installer_->Plan.InstallDirectory, name));
        installer_->Settings.InstallerFiles.push_back(std::move(file));
        return installer_->Settings.InstallerFiles.size() - 1;
    }
    TPostInstallSettings& PostInstall(size_t index) { return installer_->Settings.InstallerFiles[index]->postInstall; }

    static void CopyHelper(const std::string& target) {
        ASSERT_TRUE(CopyFileA((test::BinaryDirectory() + "exit_with.exe").c_str(), target.c_str(), FALSE));
    }
    // Parameters that make the program record its arguments in record<n>.txt of the product folder.
    std::string Recording(int n, const std::string& arguments) const {
        // The record's path is quoted because a scratch folder may have blanks in its path.
        // Recording(1, "late") ends in 0 late, and the tests expect only what follows the 0 as
        // recorded arguments.
        return "--record \"" + Record(n) + "\" 0 " + arguments;
    }
    std::string Record(int n) const { return product_.path() + "record" + std::to_string(n) + ".txt"; }

    void AddUser(const std::string& name, int16_t target) {
        TInstallerUser user(static_cast<int32_t>(installer_->Plan.InstallerUsers.size()), name);
        user.FileTargets.assign(installer_->Settings.InstallerFiles.size(), target);
        user.CardChoices.assign(installer_->Settings.InstallerFiles.size(), -1);
        installer_->Plan.InstallerUsers.push_back(user);
    }

    std::vector<std::string> LogLines() const { return test::SplitLines(test::ReadFile(installer_->Log.Path)); }

    test::TScriptedUserInterface ui_;
    test::TScratchDirectory product_;
    test::TScratchDirectory target_;
    std::unique_ptr<TPalmInstaller> installer_;
};

// Each value arrives as text of the argument it stands in, whether the vendor
// quoted the placeholder or not.
TEST_F(PostInstallTest, ParametersTakeUserNamesHotSyncDirectoryAndPathMacros) {
    AddProgram("first.exe", Recording(1, "{?username?} {?CONDUITPATH?}x \"$USERINSTALLDIR\\cfg\" $sysdir"), true);
    AddProgram("second.exe", Recording(2, "/users={?UserName?}, \"{?conduitPath?}\""), true);
    AddUser("Alice", kTargeted);
    AddUser("Bob Smith", kTargeted);

    installer_->ExecutePostInstall();

    const std::vector<std::string> first{"Alice,Bob Smith", "C:\\Palm Desktop\\x",
                                         installer_->Plan.InstallDirectory + "\\cfg", GetSystemFolder() + "\\"};
    EXPECT_EQ(RecordedArguments(Record(1)), first);
    const std::vector<std::string> second{"/users=Alice,Bob Smith,", "C:\\Palm Desktop\\"};
    EXPECT_EQ(RecordedArguments(Record(2)), second);
    const std::vector<std::string> log{"executing post install executable first.exe",
                                       "executing post install executable second.exe"};
    EXPECT_EQ(LogLines(), log);
}

// A HotSync user name is outside input: whatever quotes and backslashes it
// holds, it cannot end its argument or add one.
TEST_F(PostInstallTest, UserNamesCannotAddArguments) {
    // The same list stands unquoted, in quotes, and between a prefix and a backslash. The second
    // name ends in a backslash, so the joined value meets the closing quote with one.
    AddProgram("viewer.exe", Recording(1, "{?username?} \"{?username?}\" /u={?username?}\\ end"), true);
    AddUser("Bob\" /viewer \"C:\\evil.exe", kTargeted);
    AddUser("Ends\\", kTargeted);

    installer_->ExecutePostInstall();

    const std::string names = "Bob\" /viewer \"C:\\evil.exe,Ends\\";
    // The last word shows that nothing before it swallowed the rest of the line: four arguments
    // were written and four arrive.
    const std::vector<std::string> expected{names, names, "/u=" + names + "\\", "end"};
    EXPECT_EQ(RecordedArguments(Record(1)), expected);
}

// The rules Windows splits command lines by, checked against its own parser.
TEST(CommandLineValues, StayLiteralWhereverTheyStand) {
    struct TCase {
        const char* text;
        std::vector<std::string> arguments;
    };
    // The values differ in what makes quoting hard: quotes with blanks and a final backslash, a
    // blank with a final backslash, a final backslash alone, and nothing at all.
    const TPlaceholderValues values{
        {"{v}", "a \"b\" c\\"}, {"{dir}", "C:\\Program Files\\App\\"}, {"{plain}", "C:\\App\\"}, {"{empty}", ""}};
    // Each row is a vendor's text and the arguments it must split into. An empty value adds no
    // argument when it stands bare but gives an empty one in quotes, so the row with two of them
    // yields a, b and an empty string. In the last row the vendor's escaped quote is a literal
    // character and opens no quoted part.
    const TCase cases[] = {
        {"{v}", {"a \"b\" c\\"}},
        {"\"{v}\"", {"a \"b\" c\\"}},
        {"x{v}y z", {"xa \"b\" c\\y", "z"}},
        {"\"x {v} y\"", {"x a \"b\" c\\ y"}},
        {"\"{dir}\" {dir}readme.txt", {"C:\\Program Files\\App\\", "C:\\Program Files\\App\\readme.txt"}},
        {"{plain} \"{plain}\" {plain}\"q\"", {"C:\\App\\", "C:\\App\\", "C:\\App\\q"}},
        {"\\{v}", {"\\a \"b\" c\\"}},
        {"\"\\{v}\\\"\"", {"\\a \"b\" c\\\""}},
        {"{V}{DIR}", {"a \"b\" c\\C:\\Program Files\\App\\"}},
        {"a {empty} b \"{empty}\"", {"a", "b", ""}},
        {"\\\"{plain}", {"\"C:\\App\\"}},
    };
    for (const auto& c : cases) {
        const std::string line = InsertCommandLineValues(c.text, values);
        int count = 0;
        // Windows splits the first word by simpler rules than the others, so a program name is put
        // in front and the loop starts at 1.
        LPWSTR* words = CommandLineToArgvW(ToWide("program.exe " + line).c_str(), &count);
        ASSERT_NE(words, nullptr);
        std::vector<std::string> arguments;
        for (int i = 1; i < count; ++i) arguments.push_back(FromWide(words[i]));
        // The array and its strings are one block, freed by this single call.
        LocalFree(words);
        EXPECT_EQ(arguments, c.arguments) << c.text << " gave " << line;
    }
}

TEST_F(PostInstallTest, NoInstallerUsersGiveAnEmptyUserList) {
    // The brackets keep the argument in being when the list is empty. A bare placeholder with no
    // value would leave no argument to look at.
    AddProgram("first.exe", Recording(1, "[{?username?}]"), true);
    installer_->ExecutePostInstall();
    EXPECT_EQ(RecordedArguments(Record(1)), std::vector<std::string>{"[]"});
}

TEST_F(PostInstallTest, RunsOnlyWhatIsMarkedAndChosenOrUnconditional) {
    struct TCase {
        const char* name;
        bool installed;
        int16_t group;
        bool onlyIfSelected;
        int16_t chosen;  // every user's FileTargets for the file
        bool runs;
    };
    const TCase cases[] = {
        {"selected.exe", true, 1, true, kTargeted, true},     {"notselected.exe", true, 1, true, kNotTargeted, false},
        {"ungrouped.exe", true, 0, true, kNotTargeted, true}, {"unmarked.exe", true, 1, false, kNotTargeted, true},
        {"missing.exe", false, 0, false, kTargeted, false},
    };
    for (int i = 0; i < 5; ++i) {
        const size_t index = AddProgram(cases[i].name, Recording(i, cases[i].name), cases[i].installed, cases[i].group);
        PostInstall(index).onlyExecuteIfSelected = cases[i].onlyIfSelected;
    }
    // A file without the request is never started, even when it is a program.
    auto plain = std::make_unique<TPalmInstallerFile>();
    plain->fileName = "plain.exe";
    plain->destination = "$USERINSTALLDIR";
    CopyHelper(JoinPath(installer_->Plan.InstallDirectory, "plain.exe"));
    installer_->Settings.InstallerFiles.push_back(std::move(plain));
    for (const char* user : {"Alice", "Bob"}) {
        AddUser(user, kNotTargeted);
        for (int i = 0; i < 5; ++i) installer_->Plan.InstallerUsers.back().FileTargets[i] = cases[i].chosen;
    }
    // One user's choice is enough.
    installer_->Plan.InstallerUsers.front().FileTargets[0] = kNotTargeted;

    installer_->ExecutePostInstall();

    std::vector<std::string> log;
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(FileExists(Record(i)), cases[i].runs);
        if (cases[i].runs || !cases[i].installed)
            log.push_back(std::string("executing post install executable ") + cases[i].name);
    }
    EXPECT_EQ(LogLines(), log);
}

TEST_F(PostInstallTest, ANotInstalledProgramRunsFromTheEnginesDirectory) {
    const size_t index = AddProgram("setup.exe", Recording(1, "from-product"), false);
    PostInstall(index).doNotInstall = true;
    CopyHelper(product_.path() + "setup.exe");

    installer_->ExecutePostInstall();

    EXPECT_EQ(RecordedArguments(Record(1)), std::vector<std::string>{"from-product"});
    EXPECT_FALSE(FileExists(JoinPath(installer_->Plan.InstallDirectory, "setup.exe")));
}

TEST_F(PostInstallTest, WaitsForTheProgramUnlessToldNotTo) {
    // The helper sleeps before it records. If the engine did not wait, this record would be
    // missing when the call returns.
    AddProgram("waited.exe", "--sleep 700 " + Recording(1, "waited"), true);
    const size_t late = AddProgram("late.exe", "--sleep 1500 " + Recording(2, "late"), true);
    PostInstall(late).doNotWaitForCompletion = true;

    installer_->ExecutePostInstall();

    EXPECT_TRUE(FileExists(Record(1)));
    EXPECT_FALSE(FileExists(Record(2)));
    // Let it finish before its folder goes.
    EXPECT_TRUE(test::AwaitFile(Record(2)));
    // The record can appear before the process has ended, and Windows does not delete the file of
    // a running program.
    Sleep(200);
}

TEST_F(PostInstallTest, AProgramThatCannotStartIsPassedOver) {
    const size_t index = AddProgram("broken.exe", "", false);
    PostInstall(index).doNotInstall = true;
    test::WriteFile(product_.path() + "broken.exe", "not a program");
    // This second program shows that the stage goes on after the failed start.
    AddProgram("after.exe", Recording(1, "after"), true);

    EXPECT_NO_THROW(installer_->ExecutePostInstall());
    EXPECT_TRUE(FileExists(Record(1)));
    EXPECT_TRUE(ui_.boxes.empty());
}

}  // namespace
}  // namespace tarvo
