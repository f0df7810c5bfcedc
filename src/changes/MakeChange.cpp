#include "changes/Changes.h"

#include "engine/TarvoTypes.h"

namespace tarvo {

namespace {

// The change's own failure is the one to tell: entries that cannot be taken
// back stay, which at worst has the removal try to undo what was not made.
void TakeBackQuietly(TUninstallRecord& record, size_t mark) {
    try {
        record.TakeBack(mark);
    } catch (const std::exception&) {
    }
}

void ReleaseQuietly(TUninstallRecord& record) {
    try {
        record.ReleaseFromDocument();
    } catch (const std::exception&) {
    }
}

}  // namespace

void MakeChange(TPalmInstaller& installer, const TChange& change) {
    const size_t mark = installer.FUninstallXml.Mark();
    for (const auto& entry : change.Removal) installer.FUninstallXml.Append(entry);
    if (change.Undo) installer.Journal.Record(change.What, change.Undo);
    for (const auto& file : change.Writes) installer.Journal.RecordFileChange(file);
    for (const auto& entry : change.WhileMade) installer.FUninstallXml.HoldInDocument(entry);
    try {
        if (change.Do) change.Do();
    } catch (...) {
        ReleaseQuietly(installer.FUninstallXml);
        if (change.RecordOnceMade) TakeBackQuietly(installer.FUninstallXml, mark);
        throw;
    }
    if (change.WhileMade.empty()) return;
    const TRecordEntry& held = change.WhileMade.front();
    if (held.IsDeletionOf(kDeletionFile))
        installer.FUninstallXml.AppendInPlaceOfHeld(TRecordEntry::Deletion(kDeletionFile, held.DeletionPath()));
    else
        installer.FUninstallXml.ReleaseFromDocument();
}

namespace changes {

TChange Recorded(const std::string& what, std::vector<TRecordEntry> entries) {
    return {"record " + what, std::move(entries), nullptr, nullptr};
}

}  // namespace changes
}  // namespace tarvo
