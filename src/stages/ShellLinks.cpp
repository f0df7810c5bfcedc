/*
 * Wraps one COM shell link object for the life of a TShellLink. The constructor creates it and
 * tries to load the link file; the setters then change only the object in memory. Nothing reaches
 * the disk until Save or SaveAs, which write the object's current state and may follow each other.
 * A failing getter or setter raises EShellLinkError, while a failing save only returns false.
 */
#include "stages/ShellLinks.h"

#include <shlguid.h>
#include <shlwapi.h>

#include "base/TextUtils.h"

namespace tarvo {
namespace {

const char* const kIconLocationError =
    "A COM Error was returned while getting the Icon Location from the Shell Link Object";

void Check(HRESULT result, const char* message) {
    // Stricter than FAILED: a success code other than S_OK, such as S_FALSE, raises as well.
    if (result != S_OK) throw EShellLinkError(message);
}

std::string ComErrorText(const char* what, HRESULT result) {
    // Eight digits and the terminator fit easily; 0x80040154 ends the message as (error
    // 0x80040154).
    char code[16] = {};
    wsprintfA(code, "%08lX", static_cast<unsigned long>(result));
    return std::string(what) + " (error 0x" + code + ")";
}

}  // namespace

TShellLink::TShellLink(const std::string& fileName) : fileName_(fileName), wideFileName_(ToWide(fileName).c_str()) {
    const HRESULT created =
        CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, link_.receiveVoid());
    if (FAILED(created) || !link_) throw ETarvoError(ComErrorText("Unable to create a shell link object", created));
    const HRESULT persist = link_->QueryInterface(IID_IPersistFile, persistFile_.receiveVoid());
    if (FAILED(persist) || !persistFile_)
        throw ETarvoError(ComErrorText("Unable to use the shell link object", persist));
    // A missing file is no error: the link simply starts empty.
    loaded_ = persistFile_->Load(wideFileName_.get(), STGM_READ) == S_OK;
    const HRESULT shellLink = link_->QueryInterface(IID_IShellLinkA, shellLink_.receiveVoid());
    if (FAILED(shellLink) || !shellLink_)
        throw ETarvoError(ComErrorText("Unable to use the shell link object", shellLink));
}

void TShellLink::ReadIconLocation(std::string& path, int& index) const {
    char buffer[MAX_PATH] = {};
    int icon = 0;
    // Checked before the results are copied, so a failure leaves the caller's path and index as
    // they were.
    Check(shellLink_->GetIconLocation(buffer, MAX_PATH, &icon), kIconLocationError);
    path = buffer;
    index = icon;
}

std::string TShellLink::GetIconPath() const {
    std::string path;
    int index = 0;
    ReadIconLocation(path, index);
    return path;
}

int TShellLink::GetIconIndex() const {
    std::string path;
    int index = 0;
    ReadIconLocation(path, index);
    return index;
}

// The link object's own file save writes these same bytes, but under Wine it
// also starts a menu-entry process for each link and waits for it (about 18 ms).
// The shell is told by the caller, which knows whether the folder is new too.
bool TShellLink::WriteLinkFile(const wchar_t* path) const {
    TComPtr<IPersistStream> persistStream;
    if (FAILED(link_->QueryInterface(IID_IPersistStream, persistStream.receiveVoid())) || !persistStream) return false;
    TComPtr<IStream> file;
    // STGM_CREATE replaces an existing file at once, so from here on the earlier link at this path
    // is gone even if the save fails.
    if (FAILED(SHCreateStreamOnFileW(path, STGM_WRITE | STGM_CREATE | STGM_SHARE_EXCLUSIVE, file.receive())))
        return false;
    const HRESULT saved = persistStream->Save(file.get(), FALSE);
    // The stream must be closed first: while it holds the file open without sharing, the deletion
    // below would fail.
    file.reset();
    if (saved != S_OK) {
        DeleteFileW(path);
        return false;
    }
    return true;
}

bool TShellLink::Save() { return WriteLinkFile(wideFileName_.get()); }

// The temporary wide string lives until the whole call has returned, so the pointer stays valid
// while the file is written.
bool TShellLink::SaveAs(const std::string& fileName) { return WriteLinkFile(ToWide(fileName).c_str()); }

void TShellLink::SetArguments(const std::string& arguments) {
    Check(shellLink_->SetArguments(arguments.c_str()),
          "A COM Error was returned while setting the Arguments of the Shell Link Object");
}

void TShellLink::SetDescription(const std::string& description) {
    Check(shellLink_->SetDescription(description.c_str()),
          "A COM Error was returned while setting the Description of the Shell Link Object");
}

void TShellLink::SetHotKey(uint8_t key, uint8_t modifiers) {
    // The key goes into the low byte and the modifiers into the high one: key 0x43 with modifiers
    // 0x02 gives 0x0243. Two zeros give 0, which clears the hot key.
    const WORD hotKey = static_cast<WORD>(key | (modifiers << 8));
    Check(shellLink_->SetHotkey(hotKey),
          "A COM Error was returned while setting the Shortcut Key of the Shell Link Object");
}

void TShellLink::SetIconIndex(int index) {
    // The shell link object takes path and index only as a pair, so the current path is read back
    // first; passing an empty one would lose the icon file.
    const std::string path = GetIconPath();
    Check(shellLink_->SetIconLocation(path.c_str(), index),
          "A COM Error was returned while setting the Icon Index of the Shell Link Object");
}

void TShellLink::SetIconPath(const std::string& path) {
    // The counterpart of SetIconIndex: the index already in the object, perhaps loaded from the
    // link file, is carried over to the new path.
    const int index = GetIconIndex();
    Check(shellLink_->SetIconLocation(path.c_str(), index),
          "A COM Error was returned while setting the Icon Path of the Shell Link Object");
}

void TShellLink::SetPath(const std::string& path) {
    Check(shellLink_->SetPath(path.c_str()),
          "A COM Error was returned while setting the Path of the Shell Link Object");
}

void TShellLink::SetShowCmd(int showCommand) {
    Check(shellLink_->SetShowCmd(showCommand),
          "A COM Error was returned while setting the Show Command of the Shell Link Object");
}

void TShellLink::SetWorkingDirectory(const std::string& path) {
    Check(shellLink_->SetWorkingDirectory(path.c_str()),
          "A COM Error was returned while setting the Working Directory of the Shell Link Object");
}

}  // namespace tarvo
