// What a removal has given up so far, noted beside its document: a removal
// that was stopped and is started again gives up no use of a shared file twice.
#pragma once

#include <set>
#include <string>

namespace tarvo {

class TRemovalProgress {
public:
    explicit TRemovalProgress(const std::string& documentPath);

    // Whether an earlier run of this removal gave up its use of the file.
    bool Released(const std::string& path) const;
    // Notes the use as given up before it is: a run stopped in between leaves a
    // count one too high (the file stays) rather than one too low (another
    // product's file goes). Raises ETarvoError when the note cannot be written.
    void MarkReleased(const std::string& path);
    // The removal is complete: the note goes with the document.
    void Finish();

private:
    std::string path_;
    std::set<std::string> released_;  // upper case
};

}  // namespace tarvo
