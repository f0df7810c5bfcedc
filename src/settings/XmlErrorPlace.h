// Where a document that the XML engine refused breaks, for engines whose
// document loader does not say (Wine's reports neither line nor reason).
#pragma once

#include <oaidl.h>

#include <optional>
#include <string>

namespace tarvo {

struct TXmlErrorPlace {
    long line = 0;
    long column = 0;
    std::string reason;
};

// Reads the same input (the document's bytes or its text) with the engine's
// SAX reader and answers its first fatal error; none when it finds none.
std::optional<TXmlErrorPlace> FindXmlErrorPlace(const VARIANT& input);

}  // namespace tarvo
