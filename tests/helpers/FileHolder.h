// Keeps a file in use from another process (hold_file.exe) for as long as a test needs.
#pragma once

#include <windows.h>

#include <string>

#include "base/WinHandles.h"
#include "support/TestSupport.h"

namespace tarvo::test {

class TFileHolder {
public:
    // Returns once the helper holds the file; Held() tells whether it does.
    explicit TFileHolder(const std::string& path) {
        static unsigned counter = 0;
        const std::string events =
            "TarvoHold-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++counter);
        held_.reset(CreateEventA(nullptr, TRUE, FALSE, (events + ".held").c_str()));
        release_.reset(CreateEventA(nullptr, TRUE, FALSE, (events + ".release").c_str()));
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process{};
        std::string commandLine = "\"" + BinaryDirectory() + "hold_file.exe\" \"" + path + "\" " + events;
        if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                            &process))
            return;
        process_.reset(process.hProcess);
        TKernelHandle thread(process.hThread);
        // The helper either holds the file or ends.
        HANDLE either[] = {held_.get(), process_.get()};
        held = WaitForMultipleObjects(2, either, FALSE, 30000) == WAIT_OBJECT_0;
    }
    ~TFileHolder() { Release(); }
    TFileHolder(const TFileHolder&) = delete;
    TFileHolder& operator=(const TFileHolder&) = delete;

    // Lets the file go and waits until the helper has closed it.
    void Release() {
        if (!process_) return;
        SetEvent(release_.get());
        WaitForSingleObject(process_.get(), 30000);
        process_.reset();
        held = false;
    }

    bool held = false;

private:
    TKernelHandle held_;
    TKernelHandle release_;
    TKernelHandle process_;
};

}  // namespace tarvo::test
