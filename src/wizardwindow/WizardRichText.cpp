#include "wizardwindow/WizardRichText.h"

#include <richedit.h>

#include <algorithm>
#include <cstring>

#include "base/FileBytes.h"
#include "base/TextUtils.h"
#include "base/Libraries.h"

namespace tarvo {
namespace {

struct TStreamSource {
    const std::string* bytes;
    size_t offset;
};

DWORD CALLBACK ReadFromSource(DWORD_PTR cookie, LPBYTE buffer, LONG wanted, LONG* given) {
    auto* source = reinterpret_cast<TStreamSource*>(cookie);
    const size_t count = std::min<size_t>(static_cast<size_t>(wanted), source->bytes->size() - source->offset);
    std::memcpy(buffer, source->bytes->data() + source->offset, count);
    source->offset += count;
    *given = static_cast<LONG>(count);
    return 0;
}

bool IsRichEdit(HWND view) {
    char name[64] = {};
    GetClassNameA(view, name, sizeof name);
    return StartsWith(UpperCase(name), "RICHEDIT");
}

}  // namespace

TRichEditLibrary::TRichEditLibrary() {
    library_.reset(LoadSystemLibrary("msftedit.dll"));
    if (library_) {
        className_ = L"RICHEDIT50W";
        return;
    }
    library_.reset(LoadSystemLibrary("riched20.dll"));
    if (library_) className_ = RICHEDIT_CLASSW;
}

void LoadRichText(HWND view, const std::string& fileName) {
    const std::string bytes = fileName.empty() ? std::string() : ReadFileBytes(fileName).value_or("");
    const bool rich = StartsWith(bytes, "{\\rtf");
    if (IsRichEdit(view)) {
        TStreamSource source{&bytes, 0};
        EDITSTREAM stream{reinterpret_cast<DWORD_PTR>(&source), 0, ReadFromSource};
        // Plain text is read in the system's code page, as the vendor's editor wrote it.
        SendMessageW(view, EM_STREAMIN, rich ? SF_RTF : SF_TEXT, reinterpret_cast<LPARAM>(&stream));
    } else {
        SetWindowTextW(view, ToWide(bytes).c_str());
    }
    SendMessageW(view, EM_SETSEL, 0, 0);
    SendMessageW(view, WM_VSCROLL, SB_TOP, 0);
}

}  // namespace tarvo
