// The uninstall document itself: started before the first change and kept in
// step with the record, so that a killed run leaves one that removes what it
// made; written whole at the end; those that killed runs left deleted.
#include <windows.h>

#include "changes/Changes.h"
#include "engine/UninstallListEntry.h"

namespace tarvo::changes {

TChange DocumentStarted(TUninstallRecord& record, const std::string& path, const std::string& closing) {
    return {"write " + path,
            {},
            [&record, path] {
                record.StopDocument();
                DeleteFileA(path.c_str());
            },
            [&record, path, closing] { record.StartDocument(path, closing); }};
}

TChange DocumentWritten(const std::string& text, const std::string& path) {
    return {"write " + path, {}, nullptr, [text, path] { WriteUninstallDocument(text, path); }};
}

TChange StrayDocumentsDeleted(const std::string& productName, const std::string& keep) {
    return {"delete the documents killed runs of " + productName + " left", {}, nullptr, [productName, keep] {
                DeleteStrayDocuments(productName, keep);
            }};
}

}  // namespace tarvo::changes
