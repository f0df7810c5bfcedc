// The uninstall record: an XML text that grows while the installation runs,
// and the document file it becomes.
#pragma once

#include <string>

#include "base/WinHandles.h"
#include "engine/RecordEntry.h"

namespace tarvo {

class TUninstallRecord {
public:
    // Begins with the XML declaration and the root's open tag.
    TUninstallRecord();

    // Entries, appended at the end.
    void Append(const TRecordEntry& entry) { Add(entry.Written()); }
    void AppendDeletion(const std::string& deletionType, const std::string& path);
    void AppendRemoveConduit(const std::string& conduitPath, const std::string& creatorId);
    void AppendUnRegisterDll(const std::string& dllPath);
    void AppendUnNotify(const std::string& notifierPath);
    void AppendHotSyncPath(const std::string& hotSyncDirectory);
    // What registryChanges added: a value that was not there, and a key that was
    // not there ("<root name>\<key>"; the removal takes such a key only when empty,
    // unlike a RegistryKey path without a root name, which is the product's own).
    void AppendRegistryValue(const std::string& keyPath, const std::string& valueName);
    void AppendCreatedRegistryKey(const std::string& keyPath);
    void Close();

    const std::string& Text() const { return text_; }
    // The record as a whole document: closed already, or as Close would close it.
    std::string WholeText() const;
    // Raw text, for a caller that knows it keeps the record well-formed.
    void AppendRaw(const std::string& text) { Add(text); }

    // Keeps a document on disk that removes what the record holds so far: it is
    // written now, and from then on every entry goes into it as it is appended,
    // in front of closing (the entries the finished record ends with, and the
    // root's end tag). A run that is killed leaves a document that its list
    // entry can remove. Raises ETarvoError when the file cannot be written.
    void StartDocument(const std::string& path, const std::string& closing);
    // The document on disk ends with closing from now on (the entries it
    // replaces begin it): what the removal needs first is there before the
    // change that needs it, while the record's own text is left as it is.
    void ChangeClosing(const std::string& closing);
    // The file is let go; it stays as it is.
    void StopDocument();

    // The record's length now, and the entries appended since such a mark taken
    // back out of it: a change the other side refused names nothing to remove.
    // In the document they become blanks, so that it is whole at every moment.
    size_t Mark() const { return text_.size(); }
    void TakeBack(size_t mark);
    // An entry that the document on disk holds only while a change is under
    // way (a new file waiting beside the one it is to replace): a run killed
    // meanwhile leaves it to the removal; the record itself never holds it.
    void HoldInDocument(const TRecordEntry& entry);
    void ReleaseFromDocument();
    // Appends the entry and lets the held one go in one write: the document
    // names the one or the other at every moment.
    void AppendInPlaceOfHeld(const TRecordEntry& entry) { Add(entry.Written(), true); }
    const std::string& DocumentPath() const { return documentPath_; }

private:
    // releaseHeld: the held entry goes in the same write.
    void Add(const std::string& text, bool releaseHeld = false);
    // Writes bytes distance bytes before the file's end.
    void WriteBeforeEnd(size_t distance, const std::string& bytes);
    // What follows the entries in the file: blanks, the held entry, the closing.
    size_t TailBytes() const { return gapBytes_ + heldBytes_.size() + closingBytes_.size(); }
    static std::string Blanks(size_t length);
    // Writes entryBytes, then held, then closing over what follows the entries
    // in the file.
    void WriteOverTail(const std::string& entryBytes, const std::string& held, const std::string& closing);

    std::string text_;
    std::string documentPath_;
    std::string closingBytes_;
    std::string heldBytes_;
    size_t gapBytes_ = 0;  // blanks between the entries and the held entry
    TFileHandle document_;
};

// The XML declaration and the root's open tag, and the root's end tag.
std::string UninstallRecordOpening();
constexpr char kUninstallRecordClosing[] = "</TarvoRemoval>";
// One deletion entry as AppendDeletion writes it.
std::string DeletionEntry(const std::string& deletionType, const std::string& path);

// The document's bytes: a UTF-16 little-endian byte-order mark and the record
// converted from the system code page.
std::string UninstallDocumentBytes(const std::string& record);
// Writes those bytes to path, beside it first and then over it in one step; a
// file that cannot be written raises ETarvoError.
// The XML reader is to have accepted the record first.
void WriteUninstallDocument(const std::string& record, const std::string& path);

}  // namespace tarvo
