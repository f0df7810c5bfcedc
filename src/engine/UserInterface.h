// The one way the engine talks to the person at the machine outside the wizard:
// message boxes and the system restart. Tests replace it with a scripted double.
#pragma once

#include <string>

namespace tarvo {

class TUserInterface {
public:
    virtual ~TUserInterface() = default;
    // flags are the message box's MB_* button and icon flags; answers IDOK, IDYES, ...
    virtual int ShowMessage(const std::string& text, const std::string& caption, unsigned flags) = 0;
    // Enables the shutdown privilege and restarts the machine, closing applications.
    virtual void RestartSystem() = 0;
};

// MessageBoxA and ExitWindowsEx.
class TWindowsUserInterface : public TUserInterface {
public:
    int ShowMessage(const std::string& text, const std::string& caption, unsigned flags) override;
    void RestartSystem() override;
};

}  // namespace tarvo
