// What a removal has given up so far, noted beside its document: a removal
// that was stopped and is started again gives up no use of a shared file twice.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace tarvo {

class TRemovalProgress {
public:
    explicit TRemovalProgress(const std::string& documentPath);

    // Whether an earlier run of this removal gave up its use of the file, whose
    // count is now count: one noted with the count it had is given up only when
    // the count is below that (or gone).
    bool Released(const std::string& path, std::optional<int32_t> count) const;
    // Notes the use, with the count it has, as given up before it is: a run
    // stopped in between finds the count unchanged and gives it up then, never
    // twice. Raises ETarvoError when the note cannot be written.
    void MarkReleased(const std::string& path, std::optional<int32_t> count);
    // The removal is complete: the note goes with the document.
    void Finish();

private:
    static constexpr int kNoCount = -1;
    std::string path_;
    std::map<std::string, int> released_;  // upper case: the count before, kNoCount when none was noted
};

}  // namespace tarvo
