#include "base/CommandLine.h"

#include "base/TextUtils.h"

namespace tarvo {
namespace {

// Backslashes count only before a quote: 2n of them and a quote give n and a
// quote mark, 2n+1 of them and a quote give n and a literal quote.
size_t TrailingBackslashes(const std::string& text) {
    const std::string::size_type last = text.find_last_not_of('\\');
    return last == std::string::npos ? text.size() : text.size() - 1 - last;
}

// A quote mark after the backslashes already written, which stay literal.
void AppendQuoteMark(std::string& out) {
    out.append(TrailingBackslashes(out), '\\');
    out += '"';
}

// Characters inside quotes: a quote of the value becomes a literal quote.
void AppendQuotedContent(std::string& out, const std::string& value) {
    for (const char c : value) {
        if (c == '"') {
            out.append(TrailingBackslashes(out), '\\');
            out += "\\\"";
        } else {
            out += c;
        }
    }
}

// Whether the text goes on, after any backslashes, with a quote.
bool QuoteFollows(const std::string& text, std::string::size_type position) {
    position = text.find_first_not_of('\\', position);
    return position != std::string::npos && text[position] == '"';
}

void AppendValue(std::string& out, const std::string& value, bool inQuotes, bool quoteFollows) {
    if (value.empty()) return;
    const bool ownQuotes = !inQuotes && (value.find_first_of(" \t\n\v\"") != std::string::npos ||
                                         (value.back() == '\\' && quoteFollows));
    if (!inQuotes && !ownQuotes) {
        out += value;
        return;
    }
    if (ownQuotes) AppendQuoteMark(out);
    AppendQuotedContent(out, value);
    if (ownQuotes)
        AppendQuoteMark(out);
    else if (quoteFollows)
        out.append(TrailingBackslashes(value), '\\');
}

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
    std::string out;
    bool inQuotes = false;
    for (std::string::size_type i = 0; i < text.size();) {
        if (const auto* placeholder = PlaceholderAt(text, i, values)) {
            i += placeholder->first.size();
            AppendValue(out, placeholder->second, inQuotes, QuoteFollows(text, i));
            continue;
        }
        if (text[i] == '"' && TrailingBackslashes(out) % 2 == 0) inQuotes = !inQuotes;
        out += text[i++];
    }
    return out;
}

}  // namespace tarvo
