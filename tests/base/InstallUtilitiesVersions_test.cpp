/*
 * Tests reading a file's version, comparing two files' versions and deciding whether one may
 * replace the other. The versioned files are DLLs named after the version they carry, so
 * "1_10_0_0" both picks a file and states its fields. A missing target counts as older, but an
 * existing file without version information makes the comparison throw. ReplacementAllowed works
 * on versions already read, with an absent one as std::nullopt, and so can be tried with no file
 * at all.
 */
#include <gtest/gtest.h>

#include "base/FileVersions.h"
#include "base/TarvoErrors.h"
#include "support/TestSupport.h"

namespace tarvo {
namespace {

// Libraries built with nothing but a version resource of the version in their name.
std::string Versioned(const char* version) { return test::BinaryDirectory() + "version_" + version + ".dll"; }

TEST(FileVersion, ReadsTheFourFields) {
    EXPECT_EQ(GetFileVersion(Versioned("1_2_0_5")), (TFileVersion{1, 2, 0, 5}));
    EXPECT_EQ(GetFileVersion(Versioned("1_10_0_0")), (TFileVersion{1, 10, 0, 0}));
}

TEST(FileVersion, FileWithoutVersionInformationFails) {
    test::TScratchDirectory scratch;
    const std::string plain = scratch.Write("plain.dll", "no resources here");
    try {
        GetFileVersion(plain);
        FAIL() << "no error";
    } catch (const ETarvoError& error) {
        EXPECT_EQ(error.Message(), "Can't get file version information for " + plain);
    }
    EXPECT_THROW(GetFileVersion(scratch.path() + "missing.dll"), ETarvoError);
}

struct TVersionCase {
    const char* source;
    const char* target;
    // True when source is strictly newer than target; equal versions give false.
    bool newer;
};

class NewerVersion : public testing::TestWithParam<TVersionCase> {};

TEST_P(NewerVersion, ComparesFieldByField) {
    EXPECT_EQ(IsNewerVersion(Versioned(GetParam().source), Versioned(GetParam().target)), GetParam().newer);
}

// 1_10_0_0 against 1_2_1_0 shows that fields are numbers: as text, "10" would sort before "2". In
// 1_2_0_5 against 1_2_1_0 the third field decides, whatever the fourth says.
INSTANTIATE_TEST_SUITE_P(
    Versions, NewerVersion,
    testing::Values(TVersionCase{"1_2_0_5", "1_2_1_0", false}, TVersionCase{"1_2_0_5", "1_1_9_9", true},
                    TVersionCase{"1_2_1_0", "1_2_0_5", true}, TVersionCase{"1_2_0_5", "1_2_0_5", false},
                    TVersionCase{"1_10_0_0", "1_2_1_0", true}, TVersionCase{"1_1_9_9", "1_10_0_0", false}));

TEST(NewerVersionEdges, MissingTargetIsAlwaysOlder) {
    test::TScratchDirectory scratch;
    const std::string plain = scratch.Write("plain.dll", "no resources here");
    EXPECT_TRUE(IsNewerVersion(Versioned("1_1_9_9"), scratch.path() + "missing.dll"));
    // plain has no version to read, so the target's absence must be settled without needing the
    // source's version.
    EXPECT_TRUE(IsNewerVersion(plain, scratch.path() + "missing.dll"));
}

TEST(NewerVersionEdges, VersionFailureReachesTheCaller) {
    test::TScratchDirectory scratch;
    const std::string plain = scratch.Write("plain.dll", "no resources here");
    try {
        IsNewerVersion(Versioned("1_2_0_5"), plain);
        FAIL() << "no error";
    } catch (const ETarvoError& error) {
        EXPECT_EQ(error.Message(), "Can't get file version information for " + plain);
    }
    // The same holds when the source is the one without a version.
    EXPECT_THROW(IsNewerVersion(plain, Versioned("1_2_0_5")), ETarvoError);
}

}  // namespace
}  // namespace tarvo

namespace tarvo {
namespace {

// The replacement rule on its own: Wine keeps no time of creation apart from the
// time of writing, so a changed file without a version shows only here.
TEST(ReplacementRule, VersionsFirstThenChangesOfUnversionedFiles) {
    const TFileVersion older{1, 2, 0, 5};
    const TFileVersion newer{1, 10, 0, 0};
    // In these cases a change blocks the replacement where the target has no version: a newer
    // version still replaces a changed versioned file, but a changed unversioned file stays. With
    // both versioned the source must be strictly newer, and an unversioned source does not replace
    // a versioned target.
    struct TCase {
        const char* name;
        std::optional<TFileVersion> source;
        std::optional<TFileVersion> target;
        bool changed;
        bool allowed;
    } const cases[] = {
        {"higher version", newer, older, false, true},
        {"lower version", older, newer, false, false},
        {"equal version", older, older, false, false},
        {"unversioned over versioned", std::nullopt, older, false, false},
        {"versioned over a changed versioned file", newer, older, true, true},
        {"over an unversioned file as made", older, std::nullopt, false, true},
        {"over an unversioned file someone changed", older, std::nullopt, true, false},
        {"unversioned over an unversioned file someone changed", std::nullopt, std::nullopt, true, false},
    };
    for (const auto& c : cases) EXPECT_EQ(ReplacementAllowed(c.source, c.target, c.changed), c.allowed) << c.name;
}

}  // namespace
}  // namespace tarvo
