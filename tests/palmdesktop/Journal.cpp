/*
 * Builds one text line per exported call and appends it to the journal file. A line collects its
 * arguments in the order the methods are chained, and Answer ends the chain: it runs the call,
 * writes the line and hands the result back.
 */
#include "Journal.h"

#include <windows.h>

#include "StandInLayout.h"
#include "StandInState.h"
#include "base/WinHandles.h"

namespace tarvo::standin {

void AppendJournalLine(const std::string& line) {
    // Several processes append to the same file; each line goes in one write.
    const TFileHandle file(CreateFileA(JournalPath().c_str(), FILE_APPEND_DATA,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                                       FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return;
    const std::string text = line + "\r\n";
    DWORD written = 0;
    WriteFile(file.get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

TJournalLine& TJournalLine::Raw(const std::string& text) {
    // The separator goes in front of the second and later arguments, so none is left at the end.
    if (!arguments_.empty()) arguments_ += ", ";
    arguments_ += text;
    return *this;
}

TJournalLine& TJournalLine::Text(const char* text) {
    if (!text) return Raw("null");
    std::string quoted(1, '"');
    quoted.append(text).push_back('"');
    return Raw(quoted);
}

TJournalLine& TJournalLine::Signed(int32_t value) { return Raw(std::to_string(value)); }

TJournalLine& TJournalLine::Unsigned(uint32_t value) { return Raw(std::to_string(value)); }

TJournalLine& TJournalLine::Out() { return Raw("*"); }

int32_t TJournalLine::Answer(const std::function<int32_t()>& call) {
    int32_t result = kErrFailed;
    // A function set to fail is not run at all, and the result stays kErrFailed.
    if (!IsFailing(function_)) {
        try {
            result = call();
        } catch (...) {
            result = kErrFailed;
        }
    }
    // Written after the call, so lines the call itself appends come before this one.
    AppendJournalLine(function_ + "(" + arguments_ + ") = " + std::to_string(result));
    return result;
}

}  // namespace tarvo::standin
