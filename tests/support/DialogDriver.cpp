/*
 * Starts a program, or opens one that another process started, then reads and answers its dialogs
 * from outside. WaitForBox polls the program's top-level windows for one of the dialog class,
 * copies its texts, icon kind and buttons, and remembers it in box_. Press clicks in that
 * remembered box and forgets it, so the two calls alternate, with WaitForBox first. Icons are
 * recognised by comparing screen pixels with the standard icons. The process handle is owned by
 * the object, whose destructor ends a program that is still running.
 */
#include "support/DialogDriver.h"

#include <string_view>
#include <utility>

#include <tlhelp32.h>

#include "base/TextCatalogue.h"
#include "base/TextUtils.h"
#include "support/WindowQueries.h"
#include "wizard/WizardControlIds.h"

namespace tarvo::test {
namespace {

// Message boxes, and the system's other dialogs, have the dialog class; the
// wizard has a class of its own, so it is never taken for a box.
constexpr std::string_view kDialogClass = "#32770";
static_assert(kDialogClass != kWizardWindowClass);

bool IsBox(HWND window) { return ClassName(window) == kDialogClass; }

// The standard icons are shared, so the box shows the very handle LoadIcon gives.
// Icon handles belong to their process, so the picture on the screen is compared
// with each standard icon where that icon is opaque.
std::vector<COLORREF> IconPixels(HICON icon, COLORREF background) {
    const int size = 32;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, size, size);
    HGDIOBJ old = SelectObject(memory, bitmap);
    HBRUSH brush = CreateSolidBrush(background);
    RECT all{0, 0, size, size};
    FillRect(memory, &all, brush);
    DeleteObject(brush);
    DrawIconEx(memory, 0, 0, icon, size, size, 0, nullptr, DI_NORMAL);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) pixels.push_back(GetPixel(memory, x, y));
    // A bitmap cannot be deleted while it is selected into a device context, so the old one goes
    // back first.
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return pixels;
}

// Reads from the screen itself, so the control must be in view and uncovered. Pixels come row by
// row, the order IconPixels uses, so that equal indexes mean equal places.
std::vector<COLORREF> ShownPixels(HWND control) {
    std::vector<COLORREF> pixels;
    RECT place{};
    GetWindowRect(control, &place);
    HDC screen = GetDC(nullptr);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) pixels.push_back(GetPixel(screen, place.left + x, place.top + y));
    ReleaseDC(nullptr, screen);
    return pixels;
}

// A pixel that comes out the same on white and on black is opaque; the others let the background
// through and are not compared. Nine tenths of the opaque pixels must match exactly: of 600, at
// least 540. An icon without opaque pixels matches nothing.
bool LooksLike(const std::vector<COLORREF>& shown, LPCSTR standardIcon) {
    HICON icon = LoadIconA(nullptr, standardIcon);
    const auto onWhite = IconPixels(icon, RGB(255, 255, 255));
    const auto onBlack = IconPixels(icon, RGB(0, 0, 0));
    size_t opaque = 0;
    size_t matching = 0;
    for (size_t i = 0; i < shown.size(); ++i) {
        if (onWhite[i] != onBlack[i]) continue;
        ++opaque;
        if (shown[i] == onWhite[i]) ++matching;
    }
    return opaque > 0 && matching * 10 >= opaque * 9;
}

BOOL CALLBACK FindIconControl(HWND window, LPARAM context) {
    const LONG style = GetWindowLongA(window, GWL_STYLE);
    if (ClassName(window) == "Static" && (style & SS_TYPEMASK) == SS_ICON && IsWindowVisible(window)) {
        *reinterpret_cast<HWND*>(context) = window;
        // Returning FALSE ends the enumeration, so the first visible icon control is the one kept.
        return FALSE;
    }
    return TRUE;
}

std::string IconKind(HWND box) {
    HWND iconControl = nullptr;
    EnumChildWindows(box, FindIconControl, reinterpret_cast<LPARAM>(&iconControl));
    // The handle is only tested for null here; the kind is read from the pixels.
    if (!iconControl || !SendMessageA(iconControl, STM_GETICON, 0, 0)) return "none";
    const auto shown = ShownPixels(iconControl);
    if (LooksLike(shown, IDI_HAND)) return "error";
    if (LooksLike(shown, IDI_ASTERISK)) return "information";
    if (LooksLike(shown, IDI_QUESTION)) return "question";
    if (LooksLike(shown, IDI_EXCLAMATION)) return "warning";
    return "other";
}

BOOL CALLBACK CollectButtons(HWND window, LPARAM context) {
    if (ClassName(window) == "Button" && IsWindowVisible(window))
        reinterpret_cast<std::vector<std::string>*>(context)->push_back(WindowText(window));
    return TRUE;
}

}  // namespace

bool IsRemovalQuestion(const TSeenBox& box) {
    // Not by its icon, which is read only at 100 %.
    if (box.buttons.size() != 2) return false;
    for (const TLanguage language : kLanguages) {
        // The text around the product's name.
        const std::string pattern = FromWide(Text(language, TTextId::RemovalQuestion, {L"\x01"}));
        // The marker splits the sentence into what stands before and after the name. With a
        // pattern such as "Remove \x01?", 9 characters long, "Remove X?" fits, while "Remove ?"
        // has 8 and fails the size test, which also keeps the two parts from overlapping.
        const size_t name = pattern.find('\x01');
        if (box.caption == FromWide(Text(language, TTextId::CaptionTarvoRemoval)) &&
            box.text.size() >= pattern.size() && box.text.starts_with(pattern.substr(0, name)) &&
            box.text.ends_with(pattern.substr(name + 1)))
            return true;
    }
    return false;
}

TProgramUnderTest::TProgramUnderTest(const std::string& commandLine, const std::string& workingDirectory) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    // CreateProcessA takes a writable buffer for the command line, hence the copy. If the start
    // fails, process_ stays null and started() answers false.
    std::string line = commandLine;
    if (CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                       workingDirectory.empty() ? nullptr : workingDirectory.c_str(), &startup, &info)) {
        CloseHandle(info.hThread);
        process_ = info.hProcess;
        processId_ = info.dwProcessId;
    }
}

namespace {

// Answers the first process in the snapshot that names parentId as its parent, or 0 when there is
// none.
DWORD ChildProcessId(DWORD parentId) {
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return 0;
    PROCESSENTRY32 entry{};
    entry.dwSize = sizeof entry;
    DWORD child = 0;
    for (BOOL more = Process32First(snapshot, &entry); more && !child; more = Process32Next(snapshot, &entry))
        if (entry.th32ParentProcessID == parentId && entry.th32ProcessID != parentId) child = entry.th32ProcessID;
    CloseHandle(snapshot);
    return child;
}

}  // namespace

TProgramUnderTest TProgramUnderTest::StartedBy(DWORD parentId, DWORD timeoutMs) {
    TProgramUnderTest program;
    const DWORD start = GetTickCount();
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 it is
    // 32.
    while (!program.process_ && GetTickCount() - start < timeoutMs) {
        if (const DWORD child = ChildProcessId(parentId)) {
            // The rights cover what the class does later: waiting, reading the exit code and
            // terminating. If the child cannot be opened, process_ stays null and the search goes
            // on.
            program.process_ =
                OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION | PROCESS_TERMINATE, FALSE, child);
            program.processId_ = child;
        }
        if (!program.process_) Sleep(50);
    }
    return program;
}

// The source is left without a handle, so its destructor neither ends the program nor closes the
// handle now held here.
TProgramUnderTest::TProgramUnderTest(TProgramUnderTest&& other) noexcept
    : process_(std::exchange(other.process_, nullptr)),
      processId_(std::exchange(other.processId_, 0)),
      box_(std::exchange(other.box_, nullptr)) {}

TProgramUnderTest::~TProgramUnderTest() {
    if (!process_) return;
    // A wait of zero only asks whether the program is still running.
    if (WaitForSingleObject(process_, 0) == WAIT_TIMEOUT) TerminateProcess(process_, 999);
    CloseHandle(process_);
}

std::optional<TSeenBox> TProgramUnderTest::WaitForBox(DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    while (process_ && GetTickCount() - start < timeoutMs) {
        const HWND found = FindTopLevelWindow(processId_, IsBox);
        // A box already returned is not reported again while box_ still holds it.
        if (found && found != box_) {
            Sleep(100);  // let the box finish drawing its controls
            box_ = found;
            TSeenBox seen;
            seen.caption = WindowText(box_);
            seen.text = WindowText(GetDlgItem(box_, 0xFFFF));
            seen.icon = IconKind(box_);
            EnumChildWindows(box_, CollectButtons, reinterpret_cast<LPARAM>(&seen.buttons));
            seen.owner = GetWindow(box_, GW_OWNER);
            return seen;
        }
        // This wait is also the pause between two looks, and it ends at once when the program
        // does.
        if (WaitForSingleObject(process_, 50) == WAIT_OBJECT_0) return std::nullopt;
    }
    return std::nullopt;
}

void TProgramUnderTest::Press(const std::string& buttonCaption) {
    HWND button = FindWindowExA(box_, nullptr, "Button", buttonCaption.c_str());
    // Posted rather than sent, so the test does not block while the other process handles the
    // click. The caption must match with its ampersand, as in "&Yes".
    if (button) PostMessageA(button, BM_CLICK, 0, 0);
    // A closed box's handle may be reused by the next one; wait until it is gone.
    const DWORD start = GetTickCount();
    while (IsWindow(box_) && IsWindowVisible(box_) && GetTickCount() - start < 5000) Sleep(20);
    // With box_ cleared, the next WaitForBox accepts a new box even if it has the same handle.
    box_ = nullptr;
}

// Also answers -1 when no program was started. The handle stays open until the destructor closes
// it.
long TProgramUnderTest::WaitForExit(DWORD timeoutMs) {
    if (!process_) return -1;
    if (WaitForSingleObject(process_, timeoutMs) != WAIT_OBJECT_0) {
        TerminateProcess(process_, 999);
        return -1;
    }
    DWORD code = 0;
    GetExitCodeProcess(process_, &code);
    return static_cast<long>(code);
}

}  // namespace tarvo::test
