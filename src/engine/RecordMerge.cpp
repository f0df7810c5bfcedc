/*
 * Carries the entries of a product's earlier uninstall document into a later one, either as text
 * or appended to a record. Both ways read through EarlierEntries, for which a missing and an
 * unreadable document are alike empty.
 */
#include "engine/RecordMerge.h"

#include <set>

#include "base/TarvoErrors.h"
#include "base/TextUtils.h"
#include "base/FilePaths.h"
#include "xml/XmlDocument.h"

namespace tarvo {
namespace {

std::vector<TRecordEntry> EarlierEntries(const std::string& documentPath) {
    if (documentPath.empty() || !FileExists(documentPath)) return {};
    try {
        return RecordEntries(TXmlDocument::LoadFromFile(documentPath).Root());
    } catch (const ETarvoError&) {
        return {};
    }
}

}  // namespace

std::string EarlierEntriesText(const std::string& documentPath) {
    std::string text;
    for (const auto& entry : EarlierEntries(documentPath)) text += entry.Written();
    return text;
}

TRecordMerge MergeEarlierDocument(TUninstallRecord& record, const std::string& documentPath) {
    const std::vector<TRecordEntry> earlier = EarlierEntries(documentPath);
    // The record is not parsed in this case, so own stays empty too.
    if (earlier.empty()) return {};
    TRecordMerge merge;
    // Reading the record back from its text sends its entries through Read like the earlier ones,
    // so Identity meets the same attribute order on both sides.
    merge.own = RecordEntries(TXmlDocument::LoadFromText(ToWide(record.WholeText())).Root());
    std::set<std::string> held;
    for (const auto& entry : merge.own) held.insert(entry.Identity());
    for (const auto& entry : earlier) {
        // A key already held makes insert report false, which also drops repeats within the
        // earlier document.
        if (!held.insert(entry.Identity()).second) continue;
        record.Append(entry);
        merge.added.push_back(entry);
    }
    return merge;
}

}  // namespace tarvo
