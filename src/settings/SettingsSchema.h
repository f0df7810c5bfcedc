// Every element settings.xml knows, where it may stand and what its text may
// be: the reference the strict check and the installation's warnings walk.
#pragma once

#include <string>
#include <vector>

#include "xml/XmlDocument.h"

namespace tarvo {

enum class TFindingKind { Error, Warning };

// One thing the check found, with where it stands.
struct TSettingsFinding {
    TFindingKind kind = TFindingKind::Error;
    std::string where;  // "Line 12, column 7, installationFile[3]/shortCut/windowState"
    std::string message;
};

// "error: <where>: <message>" or "warning: ...".
std::string FindingText(const TSettingsFinding& finding);

// What an element's text may be.
enum class TValueKind {
    Record,  // child elements only
    Text,
    Bool,           // true/false in any letter case, or a number
    Int,            // a whole number
    Int16,          // a whole number kept in 16 bits
    Choice,         // one of the words, exactly
    ChoiceAnyCase,  // one of the words, any letter case
    RegistryList,   // registryFile records and registry values of any name
};

struct TElementRule {
    std::string name;
    TValueKind kind = TValueKind::Text;
    std::vector<TElementRule> children;
    std::vector<std::string> words;  // Choice, ChoiceAnyCase
};

// The document's top level (the root's own name is free).
const TElementRule& SettingsSchema();

// Walks the document against the schema: unknown and wrongly cased names (with
// the nearest known one), elements out of place, repeated ones, texts that are
// not of their kind or outside their set. Unknown names are warnings (older
// documents may carry elements of their own); a value the loader cannot read is
// an error.
std::vector<TSettingsFinding> CheckAgainstSchema(const TXmlNode& root);

}  // namespace tarvo
