// Where a document that the XML engine refused breaks, for engines whose
// document loader does not say (Wine's reports neither line nor column).
#pragma once

#include <optional>
#include <string>

namespace tarvo {

struct TXmlErrorPlace {
    long line = 0;
    long column = 0;
};

// Reads the document's bytes with the system's pull reader (xmllite) up to its
// first error; none when it finds none or cannot be used.
std::optional<TXmlErrorPlace> FindXmlErrorPlace(const std::string& bytes);

}  // namespace tarvo
