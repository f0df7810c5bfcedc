// The folder the product is unpacked into: new, under the user's temporary
// folder, with a random name, and an access list that lets only this user and
// the system in. It is removed with everything in it when it goes.
#pragma once

#include <optional>
#include <string>

namespace tarvo::launcher {

class TPrivateFolder {
public:
    // A fresh folder; none when it cannot be made, and problem says why.
    static std::optional<TPrivateFolder> Create(std::wstring& problem);
    ~TPrivateFolder();
    TPrivateFolder(TPrivateFolder&& other) noexcept : path_(std::move(other.path_)) { other.path_.clear(); }
    TPrivateFolder(const TPrivateFolder&) = delete;
    TPrivateFolder& operator=(const TPrivateFolder&) = delete;
    TPrivateFolder& operator=(TPrivateFolder&&) = delete;

    const std::wstring& path() const { return path_; }  // ends with a backslash

private:
    explicit TPrivateFolder(std::wstring path) : path_(std::move(path)) {}
    std::wstring path_;
};

// The name part the folders get, followed by 16 random hexadecimal digits.
constexpr wchar_t kFolderPrefix[] = L"TarvoSetup-";

// Deletes a folder and everything below it. What is still in use (a program the
// product left running) is retried for a while, then left to the next start.
void RemoveFolderTree(const std::wstring& folder);

}  // namespace tarvo::launcher
