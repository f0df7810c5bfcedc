/*
 * Builds the removal record as XML text in memory and, between StartDocument and StopDocument,
 * mirrors it into a UTF-16 file. The append methods end in Add, which extends text_ and writes the
 * same entry into the open file. That file ends with heldBytes_ and then closingBytes_, and later
 * writes are placed by their distance from its end, so both strings must match what is on disk.
 */
#include "engine/UninstallRecord.h"

#include <windows.h>

#include "base/FileBytes.h"
#include "base/TarvoErrors.h"
#include "base/TextUtils.h"
#include "base/WinHandles.h"

namespace tarvo {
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
    const std::string bytes = UninstallDocumentBytes(text_ + closing);
    document_.reset(CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    if (!document_ || !WriteFile(document_.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
        written != bytes.size()) {
        // The handle lets others read the file but not delete it, so it is closed before the file
        // is removed.
        document_.reset();
        DeleteFileA(path.c_str());
        throw ETarvoError("Unable to write " + path + ": " + SystemErrorText(GetLastError()));
    }
    documentPath_ = path;
    heldBytes_.clear();
    closingBytes_ = Utf16Bytes(ToWide(closing)).substr(2);  // no byte-order mark inside the file
}

void TUninstallRecord::StopDocument() { document_.reset(); }

// Overwrites the closing alone, so a held entry in front of it stays. The file is cut after the
// new bytes because they may be shorter than the old ones.
void TUninstallRecord::ChangeClosing(const std::string& closing) {
    const std::string bytes = Utf16Bytes(ToWide(closing)).substr(2);
    if (document_) WriteBeforeEnd(closingBytes_.size(), bytes, true);
    closingBytes_ = bytes;
}

void TUninstallRecord::TakeBack(size_t mark) {
    if (mark >= text_.size()) return;
    if (document_) {
        // UTF-16 blanks over the entries' bytes, which XML passes over.
        const size_t length = Utf16Bytes(ToWide(text_.substr(mark))).size() - 2;
        // The length counts UTF-16 bytes, not characters of text_, and a blank is the byte pair 20
        // 00: an entry of 40 UTF-16 units takes 80 bytes. The file keeps its size, while text_ is
        // really shortened.
        std::string blanks(length, '\0');
        for (size_t i = 0; i < length; i += 2) blanks[i] = ' ';
        WriteBeforeEnd(heldBytes_.size() + closingBytes_.size() + length, blanks, false);
    }
    text_.resize(mark);
}

// A held entry is written again, so that it moves behind the new one.
void TUninstallRecord::Add(const std::string& text) {
    text_ += text;
    if (document_) WriteOverTail(Utf16Bytes(ToWide(text)).substr(2), heldBytes_);
}

// Replaces what was held before. text_ is not touched, so Mark does not count the entry.
void TUninstallRecord::HoldInDocument(const TRecordEntry& entry) {
    if (document_) WriteOverTail({}, Utf16Bytes(ToWide(entry.Written())).substr(2));
}

void TUninstallRecord::ReleaseFromDocument() {
    if (document_ && !heldBytes_.empty()) WriteOverTail({}, {});
}

void TUninstallRecord::WriteOverTail(const std::string& entryBytes, const std::string& held) {
    // Over the old tail, the entry and the tail again: the file is a whole
    // document before and after, whatever happens between two entries.
    const std::string bytes = entryBytes + held + closingBytes_;
    // With a 30-byte closing and nothing held, a 100-byte entry writes 130 bytes from 30 before
    // the end. Letting go of a 60-byte held entry writes 30 bytes over a tail of 90, so the file
    // must be cut after them.
    const size_t tail = heldBytes_.size() + closingBytes_.size();
    WriteBeforeEnd(tail, bytes, bytes.size() < tail);
    // Set after the write, which raises on failure.
    heldBytes_ = held;
}

// One write, so that the file is a whole document before and after it.
void TUninstallRecord::WriteBeforeEnd(size_t distance, const std::string& bytes, bool endAfter) {
    LARGE_INTEGER back;
    back.QuadPart = -static_cast<LONGLONG>(distance);
    DWORD written = 0;
    if (!SetFilePointerEx(document_.get(), back, nullptr, FILE_END) ||
        !WriteFile(document_.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
        written != bytes.size() || (endAfter && !SetEndOfFile(document_.get())))
        throw ETarvoError("Unable to write " + documentPath_ + ": " + SystemErrorText(GetLastError()));
}

std::string UninstallDocumentBytes(const std::string& record) { return Utf16Bytes(ToWide(record)); }

void WriteUninstallDocument(const std::string& record, const std::string& path) {
    const std::string bytes = UninstallDocumentBytes(record);
    const std::string failure = "Unable to write " + path;
    if (!WriteFileBytes(path, bytes)) {
        // A cut-off document would only make the removal fail later.
        DeleteFileA(path.c_str());
        throw ETarvoError(failure);
    }
}

}  // namespace tarvo
