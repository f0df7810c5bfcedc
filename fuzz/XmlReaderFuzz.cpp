// Fuzz target for the XML reader: any bytes either read as a tree whose every
// element knows where it stands, or are refused with a line and a column.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "xml/XmlParser.h"

namespace {

void CheckTree(const tarvo::TXmlNodeData& root) {
    std::vector<const tarvo::TXmlNodeData*> open{&root};
    while (!open.empty()) {
        const tarvo::TXmlNodeData* node = open.back();
        open.pop_back();
        if (node->kind == tarvo::TXmlNodeData::TKind::Element &&
            (node->name.empty() || node->line < 1 || node->column < 1))
            __builtin_trap();
        for (const auto& child : node->children) open.push_back(child.get());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    try {
        CheckTree(*tarvo::ParseXml(tarvo::DecodeXmlBytes(bytes)));
    } catch (const tarvo::TXmlSyntaxError& e) {
        if (e.Line() < 1 || e.Column() < 1 || std::string(e.what()).empty()) __builtin_trap();
    }
    return 0;
}
