// The call journal: one line per exported call, appended to the journal file.
// Format: Name(arg, arg, ...) = result
//   texts in double quotes as passed (null for a null pointer), numbers in
//   decimal, an output-only pointer as *, an in/out size or count as the value
//   passed in; the result in signed decimal.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace tarvo::standin {

void AppendJournalLine(const std::string& line);

class TJournalLine {
public:
    explicit TJournalLine(std::string function) : function_(std::move(function)) {}

    TJournalLine& Text(const char* text);
    TJournalLine& Signed(int32_t value);
    TJournalLine& Unsigned(uint32_t value);
    TJournalLine& Out();
    template <typename Number>
    TJournalLine& InOut(const Number* value) {
        return value ? Signed(static_cast<int32_t>(*value)) : Raw("null");
    }

    // Runs the call unless the set-up made this function refuse; a failure inside
    // becomes kErrFailed. Writes the line with the result and answers the result.
    int32_t Answer(const std::function<int32_t()>& call);

private:
    TJournalLine& Raw(const std::string& text);

    std::string function_;
    std::string arguments_;
};

}  // namespace tarvo::standin
