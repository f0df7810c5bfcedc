// What a removal tells its sink: asked once the document is read and before
// anything changes, then each pass and the end, while the passes show no box.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "RemovalFixture.h"
#include "base/TextUtils.h"
#include "uninstall/RemovalSink.h"

namespace tarvo::test {
namespace {

using RemovalSink = Removal;

class TRecordingSink : public TRemovalSink {
public:
    explicit TRecordingSink(bool goOn) : goOn_(goOn) {}
    bool Begin(const std::string& productName) override {
        begun.push_back(productName);
        return goOn_;
    }
    void Status(TTextId status) override { statuses.push_back(status); }
    void Progress(size_t done, size_t total) override { progress.emplace_back(done, total); }

    std::vector<std::string> begun;
    std::vector<TTextId> statuses;
    std::vector<std::pair<size_t, size_t>> progress;

private:
    bool goOn_;
};

// Declined, the removal leaves the product whole: its files, its entry, the
// engine copy's count, the document, and no progress note beside it. A
// document named otherwise is asked about by its file name; one that is not
// there is not asked about at all.
TEST_F(RemovalSink, DeclinedChangesNothing) {
    const std::string file = scratch_.Write("readme.txt", "text");
    CreateMachineKey(kProductKey);
    const std::string entries = DeletionEntry("File", file) + DeletionEntry("RegistryKey", RootedKey(kProductKey));
    const std::string document = WriteDocument(entries);
    const std::string otherwise = WriteSystemFile("tarvo-otherwise.xml", ReadFile(document));
    const struct {
        std::string document;
        std::vector<std::string> begun;
    } cases[] = {
        {document, {kProductName}},
        {otherwise, {"tarvo-otherwise.xml"}},
        {scratch_.path() + "missing.un0", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.document);
        ui_ = TScriptedUserInterface{};
        TRecordingSink sink(false);

        Run(c.document, &sink);

        EXPECT_EQ(sink.begun, c.begun);
        EXPECT_TRUE(sink.statuses.empty());
        EXPECT_TRUE(sink.progress.empty());
        EXPECT_EQ(ui_.boxes.size(), c.begun.empty() ? 1u : 0u);  // only a missing document's error
        for (const auto& path : {file, document, otherwise}) EXPECT_TRUE(PathExists(path)) << path;
        EXPECT_FALSE(PathExists(document + ".progress"));
        EXPECT_TRUE(RegistryKeyExists(HKEY_LOCAL_MACHINE, kProductKey));
        EXPECT_EQ(EngineCount(), 2u);
    }
}

TEST_F(RemovalSink, IsToldEachPassInOrderThenTheEnd) {
    const std::string file = scratch_.Write("Product\\readme.txt", "text");
    const std::string document =
        WriteDocument(DeletionEntry("Directory", scratch_.path() + "Product") + DeletionEntry("File", file));
    TRecordingSink sink(true);

    Run(document, &sink);

    EXPECT_EQ(sink.begun, std::vector<std::string>{kProductName});
    using enum TTextId;
    EXPECT_EQ(sink.statuses,
              (std::vector<TTextId>{StatusRemovingNotifiers, StatusRemovingConduits, StatusUnregisteringLibraries,
                                    StatusRemovingFiles, StatusRemovingFolders, StatusRemovalComplete}));
    ASSERT_FALSE(sink.progress.empty());
    for (size_t i = 1; i < sink.progress.size(); ++i) {
        EXPECT_EQ(sink.progress[i].second, sink.progress[0].second);
        EXPECT_GT(sink.progress[i].first, sink.progress[i - 1].first);
    }
    EXPECT_EQ(sink.progress.back().first, sink.progress.back().second);
    EXPECT_FALSE(PathExists(file));
    EXPECT_FALSE(PathExists(scratch_.path() + "Product"));
    EXPECT_FALSE(PathExists(document));
    // The passes tell the sink, never the person: the one box is the outcome.
    EXPECT_EQ(OnlyBox().text, "Uninstall Successful.");
}

}  // namespace
}  // namespace tarvo::test
