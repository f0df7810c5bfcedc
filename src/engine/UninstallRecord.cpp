#include "engine/UninstallRecord.h"

#include <windows.h>

#include "base/FileBytes.h"
#include "base/TarvoErrors.h"
#include "base/TextUtils.h"
#include "base/WinHandles.h"

namespace tarvo {
namespace {

// Text as it stands inside the document: UTF-16 without the byte-order mark.
std::string InnerBytes(const std::string& text) { return Utf16Bytes(ToWide(text)).substr(2); }

[[noreturn]] void RaiseUnwritable(const std::string& path) {
    throw ETarvoError("Unable to write " + path + ": " + SystemErrorText(GetLastError()));
}

}  // namespace

std::string UninstallRecordOpening() {
    return "<?xml version=\"1.0\" encoding=\"UTF-16\"?>"
           "<TarvoRemoval xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
           "xsi:noNamespaceSchemaLocation=\"https://tarvo.example/schemas/TarvoRemoval.xsd\">";
}

TUninstallRecord::TUninstallRecord() : text_(UninstallRecordOpening()) {}

std::string DeletionEntry(const std::string& deletionType, const std::string& path) {
    return TRecordEntry::Deletion(deletionType, path).Written();
}

void TUninstallRecord::AppendDeletion(const std::string& deletionType, const std::string& path) {
    Append(TRecordEntry::Deletion(deletionType, path));
}

void TUninstallRecord::AppendRemoveConduit(const std::string& conduitPath, const std::string& creatorId) {
    Append(TRecordEntry::RemoveConduit(conduitPath, creatorId));
}

void TUninstallRecord::AppendUnRegisterDll(const std::string& dllPath) { Append(TRecordEntry::UnRegisterDll(dllPath)); }

void TUninstallRecord::AppendUnNotify(const std::string& notifierPath) { Append(TRecordEntry::UnNotify(notifierPath)); }

void TUninstallRecord::AppendHotSyncPath(const std::string& hotSyncDirectory) {
    Append(TRecordEntry::HotSyncPath(hotSyncDirectory));
}

void TUninstallRecord::AppendRegistryValue(const std::string& keyPath, const std::string& valueName) {
    Append(TRecordEntry::RegistryValue(keyPath, valueName));
}

void TUninstallRecord::AppendCreatedRegistryKey(const std::string& keyPath) {
    AppendDeletion(kDeletionRegistryKey, keyPath);
}

// The file is let go first: it already ends with its own closing, and the end tag added here goes
// to text_ alone.
void TUninstallRecord::Close() {
    StopDocument();
    text_ += kUninstallRecordClosing;
}

// The check for the end tag keeps a closed record from getting it twice.
std::string TUninstallRecord::WholeText() const {
    return text_.ends_with(kUninstallRecordClosing) ? text_ : text_ + kUninstallRecordClosing;
}

void TUninstallRecord::StartDocument(const std::string& path, const std::string& closing) {
    StopDocument();
    // Whole before it is there: a run killed now leaves no document cut short.
    WriteFileWhole(path, UninstallDocumentBytes(text_ + closing));
    document_.reset(CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!document_) RaiseUnwritable(path);
    documentPath_ = path;
    heldBytes_.clear();
    gapBytes_ = 0;
    closingBytes_ = InnerBytes(closing);
}

void TUninstallRecord::StopDocument() { document_.reset(); }

void TUninstallRecord::ChangeClosing(const std::string& closing) {
    const std::string bytes = InnerBytes(closing);
    if (document_)
        WriteOverTail({}, heldBytes_, bytes);
    else
        closingBytes_ = bytes;
}

void TUninstallRecord::TakeBack(size_t mark) {
    if (mark >= text_.size()) return;
    if (document_) {
        // UTF-16 blanks over the entries' bytes, which XML passes over.
        const size_t length = InnerBytes(text_.substr(mark)).size();
        WriteBeforeEnd(TailBytes() + length, Blanks(length));
        // Right before the gap: the next entry is written over them.
        gapBytes_ += length;
    }
    text_.resize(mark);
}

void TUninstallRecord::Add(const std::string& text, bool releaseHeld) {
    text_ += text;
    if (document_) WriteOverTail(InnerBytes(text), releaseHeld ? std::string() : heldBytes_, closingBytes_);
}

void TUninstallRecord::HoldInDocument(const TRecordEntry& entry) {
    if (document_) WriteOverTail({}, InnerBytes(entry.Written()), closingBytes_);
}

void TUninstallRecord::ReleaseFromDocument() {
    if (document_ && !heldBytes_.empty()) WriteOverTail({}, {}, closingBytes_);
}

void TUninstallRecord::WriteOverTail(const std::string& entryBytes, const std::string& held,
                                     const std::string& closing) {
    // Over the old tail, the entry and the tail again: the file is a whole
    // document before and after, whatever happens between two entries. It never
    // gets shorter: what would be cut off becomes blanks behind the entries.
    const size_t tail = TailBytes();
    const size_t length = entryBytes.size() + held.size() + closing.size();
    // Entries written now take the place of the blanks before them.
    const std::string gap = length < tail ? Blanks(tail - length) : std::string();
    WriteBeforeEnd(tail, entryBytes + gap + held + closing);
    gapBytes_ = gap.size();
    heldBytes_ = held;
    closingBytes_ = closing;
}

std::string TUninstallRecord::Blanks(size_t length) {
    std::string blanks(length, '\0');
    for (size_t i = 0; i < length; i += 2) blanks[i] = ' ';
    return blanks;
}

// One write, so that the file is a whole document before and after it.
void TUninstallRecord::WriteBeforeEnd(size_t distance, const std::string& bytes) {
    LARGE_INTEGER back;
    back.QuadPart = -static_cast<LONGLONG>(distance);
    DWORD written = 0;
    if (!SetFilePointerEx(document_.get(), back, nullptr, FILE_END) ||
        !WriteFile(document_.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
        written != bytes.size())
        RaiseUnwritable(documentPath_);
}

std::string UninstallDocumentBytes(const std::string& record) { return Utf16Bytes(ToWide(record)); }

void WriteUninstallDocument(const std::string& record, const std::string& path) {
    // Written beside it and moved over it: the document there stays whole until then.
    if (!WriteFileWhole(path, UninstallDocumentBytes(record))) throw ETarvoError("Unable to write " + path);
}

}  // namespace tarvo
