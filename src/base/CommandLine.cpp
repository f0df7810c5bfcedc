#include "base/CommandLine.h"

#include "base/TextUtils.h"

namespace tarvo {
namespace {

// Backslashes count only before a quote: 2n of them and a quote give n and a
// quote mark, 2n+1 of them and a quote give n and a literal quote.
size_t TrailingBackslashes(const std::string& text, std::string::size_type end) {
    const std::string::size_type last = end == 0 ? std::string::npos : text.find_last_not_of('\\', end - 1);
    return last == std::string::npos ? end : end - 1 - last;
}

// Whether the text goes on, after any backslashes, with a quote.
bool QuoteFollows(const std::string& text, std::string::size_type position) {
    position = text.find_first_not_of('\\', position);
    return position != std::string::npos && text[position] == '"';
}

bool NeedsOwnQuotes(const std::string& value, bool quoteFollows) {
    return value.find_first_of(" \t\n\v\"") != std::string::npos || (value.back() == '\\' && quoteFollows);
}

// Writes the vendor's text as it stands and each value as literal text of the
// argument it stands in. Two quote marks side by side are avoided: the parsers
// read them as a literal quote. So a value's own quotes join a quoted part that
// ends right before it or begins right after it.
class TCommandLineWriter {
public:
    explicit TCommandLineWriter(const std::string& text) : text_(text) {}

    // The vendor's character at position; answers the next position.
    std::string::size_type AppendText(std::string::size_type position) {
        const char c = text_[position];
        if (closePending_) {
            closePending_ = false;
            if (c == '"') {
                // The value's quoted part and this one become one.
                DoubleBackslashesIf(QuoteFollows(text_, position + 1));
                return position + 1;
            }
            AppendQuoteMark();
            inQuotes_ = false;
        }
        if (c == '"' && TrailingBackslashes(out_, out_.size()) % 2 == 0) inQuotes_ = !inQuotes_;
        out_ += c;
        return position + 1;
    }

    // A value whose placeholder ends before position.
    void AppendValue(const std::string& value, std::string::size_type position) {
        if (value.empty()) return;
        const bool quoteFollows = QuoteFollows(text_, position);
        if (!inQuotes_ && !NeedsOwnQuotes(value, quoteFollows)) {
            out_ += value;
            return;
        }
        if (!inQuotes_) OpenQuotes();
        for (const char c : value) {
            if (c == '"') {
                DoubleBackslashesIf(true);
                out_ += '\\';
            }
            out_ += c;
        }
        if (!closePending_) DoubleBackslashesIf(quoteFollows);
    }

    std::string Finish() {
        if (closePending_) AppendQuoteMark();
        closePending_ = false;
        return out_;
    }

private:
    void DoubleBackslashesIf(bool quoteFollows) {
        if (quoteFollows) out_.append(TrailingBackslashes(out_, out_.size()), '\\');
    }

    void AppendQuoteMark() {
        DoubleBackslashesIf(true);
        out_ += '"';
    }

    // Reopens a quoted part that has just ended, or begins one; it is closed
    // before the vendor's next character.
    void OpenQuotes() {
        const bool closedJustNow =
            !out_.empty() && out_.back() == '"' && TrailingBackslashes(out_, out_.size() - 1) % 2 == 0;
        if (closedJustNow) {
            out_.pop_back();
            // The backslashes before it were doubled for the quote.
            out_.resize(out_.size() - TrailingBackslashes(out_, out_.size()) / 2);
        } else {
            AppendQuoteMark();
        }
        inQuotes_ = true;
        closePending_ = true;
    }

    const std::string& text_;
    std::string out_;
    bool inQuotes_ = false;
    bool closePending_ = false;
};

const std::pair<std::string, std::string>* PlaceholderAt(const std::string& text, std::string::size_type position,
                                                         const TPlaceholderValues& values) {
    for (const auto& entry : values) {
        const std::string& name = entry.first;
        if (!name.empty() && SameText(text.substr(position, name.size()), name)) return &entry;
    }
    return nullptr;
}

}  // namespace

std::string InsertCommandLineValues(const std::string& text, const TPlaceholderValues& values) {
    TCommandLineWriter line(text);
    for (std::string::size_type i = 0; i < text.size();) {
        if (const auto* placeholder = PlaceholderAt(text, i, values)) {
            i += placeholder->first.size();
            line.AppendValue(placeholder->second, i);
        } else {
            i = line.AppendText(i);
        }
    }
    return line.Finish();
}

}  // namespace tarvo
