// The product's entry in the list of installed programs: whose it is, and which
// product a document's name belongs to.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/FileBytes.h"
#include "base/TextUtils.h"
#include "base/FilePaths.h"
#include "base/Folders.h"
#include "base/WinHandles.h"
#include "engine/UninstallListEntry.h"
#include "support/TestSupport.h"

namespace tarvo {
namespace {

TEST(DocumentProductName, IsTheNameBeforeTheNumberedExtension) {
    struct TCase {
        const char* path;
        std::optional<std::string> product;
    } const cases[] = {
        {"C:\\windows\\system32\\Tide Tables.un0", "Tide Tables"},
        {"Tides 1.2.un12", "Tides 1.2"},
        {"Tides.UN3", "Tides"},
        {"Tides.un", std::nullopt},
        {"Tides.un1x", std::nullopt},
        {"notes.xml", std::nullopt},
        {".un0", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(DocumentProductName(c.path), c.product) << c.path;
}

// An entry is the product's own when its command names one of the product's
// documents in the system directory, whatever program runs it.
TEST(ListEntryOfAnotherProgram, TellsTheProductsOwnEntryFromOthers) {
    const std::string product = "TarvoListEntryTest Product";
    const std::string key = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" + product;
    const std::string system = GetSystemFolder() + "\\";
    struct TCase {
        const char* name;
        std::optional<std::string> command;  // none: the entry has no UninstallString
        bool foreign;
    } const cases[] = {
        {"this engine's", UninstallCommand(system + product + ".un0"), false},
        {"an earlier build shipped as Setup.exe", system + "Setup.exe /u \"" + system + product + ".un3\"", false},
        {"in other letter case", UpperCase(system) + "TARVO.EXE /u \"" + UpperCase(system + product) + ".UN1\"", false},
        {"another product's document", UninstallCommand(system + "Other.un0"), true},
        {"a document outside the system directory", UninstallCommand("C:\\Vendor\\" + product + ".un0"), true},
        {"another program's uninstaller", std::string("C:\\Program Files\\Other\\uninstall.exe /S"), true},
        {"no command", std::nullopt, true},
    };
    EXPECT_FALSE(ListEntryOfAnotherProgram(product)) << "no entry at all";
    for (const auto& c : cases) {
        test::DeleteRegistryTree(HKEY_LOCAL_MACHINE, key);
        ASSERT_EQ(RegSetKeyValueA(HKEY_LOCAL_MACHINE, key.c_str(), "DisplayName", REG_SZ, "x", 2), ERROR_SUCCESS);
        if (c.command)
            RegSetKeyValueA(HKEY_LOCAL_MACHINE, key.c_str(), "UninstallString", REG_SZ, c.command->c_str(),
                            static_cast<DWORD>(c.command->size() + 1));
        EXPECT_EQ(ListEntryOfAnotherProgram(product), c.foreign) << c.name;
    }
    // A run killed as it began the entry left the key alone: it is no one's.
    test::DeleteRegistryTree(HKEY_LOCAL_MACHINE, key);
    TRegistryKey empty;
    ASSERT_EQ(
        RegCreateKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, empty.receive(), nullptr),
        ERROR_SUCCESS);
    EXPECT_FALSE(ListEntryOfAnotherProgram(product)) << "an empty key";
    test::DeleteRegistryTree(HKEY_LOCAL_MACHINE, key);
}

// What killed runs of a product left in the system directory goes; the kept
// document, its note, and other products' and programs' files stay.
TEST(DeleteStrayDocuments, TakesTheProductsLeftoversAndKeepsTheRest) {
    const std::string system = GetSystemFolder() + "\\";
    const std::string product = "TarvoStrayTest";
    const std::vector<std::string> strays = {product + ".un0", product + ".un0.new", product + ".un2.progress",
                                             product + ".un1.new"};
    const std::vector<std::string> kept = {product + ".un1", product + ".un1.progress", product + ".unused",
                                           "TarvoStrayTest Other.un0", "Other" + product + ".un0"};
    for (const auto& name : strays) ASSERT_TRUE(WriteFileBytes(system + name, "x")) << name;
    for (const auto& name : kept) ASSERT_TRUE(WriteFileBytes(system + name, "x")) << name;

    DeleteStrayDocuments(product, system + product + ".un1");

    for (const auto& name : strays) EXPECT_FALSE(FileExists(system + name)) << name;
    for (const auto& name : kept) EXPECT_TRUE(FileExists(system + name)) << name;
    for (const auto& name : kept) DeleteFileA((system + name).c_str());
}

}  // namespace
}  // namespace tarvo
