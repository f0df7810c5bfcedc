// Versions compared as dotted numbers, what an installation does to the
// installed version, and which of an earlier installation's entries an
// installation over it no longer takes over.
#include <gtest/gtest.h>

#include <optional>

#include "engine/EarlierVersionEntries.h"
#include "engine/ProductVersion.h"

namespace tarvo {
namespace {

// Parts are compared from the left as numbers and a missing part counts as 0, so "3.1" equals
// "3.1.0". For "3.10" against "3.9" the first parts tie and 10 beats 9, where a text comparison
// would put "3.9" ahead. Blanks around a version and leading zeros do not matter, but an empty
// part, a letter or a sign makes the pair incomparable.
TEST(CompareVersions, DottedNumbersPartByPart) {
    struct TCase {
        const char* a;
        const char* b;
        // Holds the sign of the comparison, or nullopt when the versions cannot be compared; that
        // must stay distinct from 0, which means equal.
        std::optional<int> order;
    } const cases[] = {
        {"3.2", "3.1", 1},
        {"3.1", "3.2", -1},
        {"3.10", "3.9", 1},  // numbers, not text
        {"3.1", "3.1.0", 0},
        {"3.1.0.0", "3.1", 0},
        {"3.1.1", "3.1", 1},
        {"03.01", "3.1", 0},
        {" 3.2 ", "3.2", 0},
        {"10", "9.99", 1},
        {"123456789012345678901234567890", "123456789012345678901234567889", 1},  // beyond any integer type
        {"3.2.0", "3.2.0", 0},
        {"3.2 beta", "3.1", std::nullopt},
        {"3..2", "3.1", std::nullopt},
        {"3.2.", "3.1", std::nullopt},
        {"v3", "3", std::nullopt},
        {"-1", "1", std::nullopt},
        {"", "3.1", std::nullopt},
    };
    for (const auto& c : cases) {
        std::optional<int> order = CompareVersions(c.a, c.b);
        // Reduces the result to -1, 0 or 1, since only its sign is checked: 5 would give 1 - 0 =
        // 1. A nullopt is left alone.
        if (order) order = (*order > 0) - (*order < 0);
        EXPECT_EQ(order, c.order) << c.a << " against " << c.b;
    }
}

// None covers both equal versions, such as "3.2" and "3.2.0", and pairs where either side is empty
// or malformed, so a caller cannot tell these apart from the result.
TEST(VersionChangeOf, OnlyTwoComparableVersionsChangeAnything) {
    struct TCase {
        const char* installed;
        const char* installing;
        TVersionChange change;
    } const cases[] = {
        {"3.1", "3.2", TVersionChange::Upgrade},   {"3.9", "3.10", TVersionChange::Upgrade},
        {"3.2", "3.1", TVersionChange::Downgrade}, {"3.2", "3.2.0", TVersionChange::None},
        {"", "3.2", TVersionChange::None},         {"3.1", "", TVersionChange::None},
        {"3.1", "3.2b", TVersionChange::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VersionChangeOf(c.installed, c.installing), c.change) << c.installed << " -> " << c.installing;
}

TEST(EntriesNoLongerInstalled, WhatTheNewRecordDoesNotTakeOver) {
    const std::string product = "Tide Tables";
    const std::string listKey = "\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" + product;
    const TRegistryValue one = TRegistryValue::String("Level", "one");
    TRecordMerge merge;
    // The new version's own record, the same for all cases. Each earlier entry is held against it,
    // and an entry that has a counterpart here must not be reported.
    merge.own = {
        TRecordEntry::Deletion(kDeletionFile, "C:\\Tide\\viewer.exe"),
        TRecordEntry::ReplacedRegistryValue("HKEY_CURRENT_USER\\Software\\Tide", one, std::nullopt),
        TRecordEntry::RemoveConduit("C:\\Tide\\v32\\conduit.dll", "Tide"),
        TRecordEntry::Deletion(kDeletionRegistryKey, listKey),
        TRecordEntry::HotSyncPath("C:\\Palm\\"),
    };
    struct TCase {
        const char* name;
        TRecordEntry earlier;
        // True when the earlier entry must be reported as no longer installed. Counterparts are
        // found by what an entry is about, not by exact equality: a conduit by its creator and not
        // its path, a registry value by key and name in any letter case, even when the new record
        // holds it as a replaced value. The HotSync folder and deletions of an unknown kind are
        // not reported even though nothing here equals them.
        bool goes;
    } const cases[] = {
        {"a file the new version has not", TRecordEntry::Deletion(kDeletionFile, "C:\\Tide\\old.dat"), true},
        {"a folder it made", TRecordEntry::Deletion(kDeletionDirectory, "C:\\Tide\\Old"), true},
        {"a link", TRecordEntry::Deletion(kDeletionFile, "C:\\Menu\\Tide\\Old.lnk"), true},
        {"a library it registered", TRecordEntry::UnRegisterDll("C:\\Tide\\old.dll"), true},
        {"a notifier", TRecordEntry::UnNotify("C:\\Tide\\notify.dll"), true},
        {"a conduit of another creator", TRecordEntry::RemoveConduit("C:\\Tide\\c.dll", "Tid2"), true},
        {"a value the new version does not write",
         TRecordEntry::RegistryValue("HKEY_CURRENT_USER\\Software\\Tide", "Old"), true},
        {"a value it added and the new version wrote over",
         TRecordEntry::RegistryValue("HKEY_CURRENT_USER\\Software\\TIDE", "level"), false},
        {"the same creator from another conduit path", TRecordEntry::RemoveConduit("C:\\Tide\\conduit.dll", "Tide"),
         false},
        {"the product's own list entry in other letters",
         TRecordEntry::Deletion(kDeletionRegistryKey,
                                "\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\"
                                "tide tables"),
         false},
        {"the earlier HotSync folder", TRecordEntry::HotSyncPath("D:\\Palm\\"), false},
        {"a deletion of a kind the removal does not know", TRecordEntry::Deletion("Printer", "LPT1"), false},
    };
    for (const auto& c : cases) {
        // Replaces the previous case's entry, so the result can hold one entry at most and its
        // size alone gives the verdict.
        merge.added = {c.earlier};
        EXPECT_EQ(EntriesNoLongerInstalled(merge, product).size(), c.goes ? 1u : 0u) << c.name;
    }
}

}  // namespace
}  // namespace tarvo
