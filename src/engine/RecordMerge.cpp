/*
 * Carries what an installed product's earlier document holds into the current record, using
 * TRecordEntry::Identity to leave out what is already there.
 */
#include "engine/RecordMerge.h"

#include <set>
#include <vector>

#include "base/TarvoErrors.h"
#include "base/TextUtils.h"
#include "base/vlInstallUtilities.h"
#include "settings/XmlDocument.h"

namespace tarvo {

void MergeEarlierDocument(TUninstallRecord& record, const std::string& documentPath) {
    if (documentPath.empty() || !FileExists(documentPath)) return;
    std::vector<TRecordEntry> earlier;
    try {
        earlier = RecordEntries(TXmlDocument::LoadFromFile(documentPath).Root());
    } catch (const ETarvoError&) {
        return;
    }
    std::set<std::string> held;
    for (const auto& entry : RecordEntries(TXmlDocument::LoadFromText(ToWide(record.WholeText())).Root()))
        held.insert(entry.Identity());
    for (const auto& entry : earlier) {
        // insert reports whether the identity was new and keeps it, so an entry repeated within
        // the earlier document is also appended once.
        if (held.insert(entry.Identity()).second) record.Append(entry);
    }
}

}  // namespace tarvo
