// A shell link file (".lnk") over the platform's shell link object.
#pragma once

#include <windows.h>
#include <objidl.h>
#include <shobjidl.h>

#include <cstdint>
#include <string>

#include "base/TarvoErrors.h"
#include "base/WinHandles.h"

namespace tarvo {

class TShellLink {
public:
    // Loads the link file when there is one; otherwise the link starts empty.
    // A shell link object that cannot be created raises ETarvoError.
    explicit TShellLink(const std::string& fileName);
    ~TShellLink() = default;
    TShellLink(const TShellLink&) = delete;
    TShellLink& operator=(const TShellLink&) = delete;

    std::string GetIconPath() const;
    int GetIconIndex() const;
    // Whether the link's own file was there and loaded.
    bool Loaded() const { return loaded_; }
    // Save writes the link's own file, SaveAs another one; the link keeps its name.
    // Neither tells the shell.
    bool Save();
    bool SaveAs(const std::string& fileName);

    void SetArguments(const std::string& arguments);
    void SetDescription(const std::string& description);
    void SetHotKey(uint8_t key, uint8_t modifiers);
    void SetIconIndex(int index);
    void SetIconPath(const std::string& path);
    void SetPath(const std::string& path);
    void SetShowCmd(int showCommand);
    void SetWorkingDirectory(const std::string& path);

private:
    void ReadIconLocation(std::string& path, int& index) const;
    bool WriteLinkFile(const wchar_t* path) const;

    // Links may be made from a thread that has not met COM yet. Declared first,
    // so the apartment is left only after the interfaces are released.
    TComApartment apartment_;
    std::string fileName_;
    TComPtr<IUnknown> link_;
    TComPtr<IPersistFile> persistFile_;
    TBstr wideFileName_;
    TComPtr<IShellLinkA> shellLink_;
    bool loaded_ = false;
};

}  // namespace tarvo
