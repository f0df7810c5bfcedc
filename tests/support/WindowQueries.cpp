/*
 * Reads window texts and class names, and searches the top-level windows of one process by passing
 * a TSearch through EnumWindows to its callback.
 */
#include "support/WindowQueries.h"

namespace tarvo::test {
namespace {

struct TSearch {
    DWORD processId;
    // Borrowed from the caller; this works because EnumWindows returns only after its last
    // callback.
    const std::function<bool(HWND)>* accept;
    HWND found;
};

BOOL CALLBACK AcceptWindowOfProcess(HWND window, LPARAM context) {
    auto* search = reinterpret_cast<TSearch*>(context);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == search->processId && IsWindowVisible(window) && (*search->accept)(window)) {
        search->found = window;
        // FALSE ends the enumeration, so the first match is kept.
        return FALSE;
    }
    return TRUE;
}

}  // namespace

std::string WindowText(HWND window) {
    char text[4096] = {};
    GetWindowTextA(window, text, sizeof text);
    return text;
}

std::string ClassName(HWND window) {
    char name[256] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

HWND FindTopLevelWindow(DWORD processId, const std::function<bool(HWND)>& accept) {
    TSearch search{processId, &accept, nullptr};
    EnumWindows(AcceptWindowOfProcess, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

}  // namespace tarvo::test
