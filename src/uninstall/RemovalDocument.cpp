#include "uninstall/RemovalDocument.h"

#include "base/TextUtils.h"

namespace tarvo {

std::string TRemovalEntry::Attribute(const std::string& name) const { return node_.Attribute(name).value_or(""); }

TRemovalDocument::TRemovalDocument(const std::string& path) : document_(TXmlDocument::LoadFromFile(path)) {
    for (auto& child : document_.Root().ChildNodes()) {
        if (child.IsElement()) entries_.emplace_back(LowerCase(child.Name()), child);
    }
}

}  // namespace tarvo
