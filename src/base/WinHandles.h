// Owning wrappers for the handles the engine opens. Each closes its handle once.
#pragma once

#include <windows.h>
#include <objbase.h>
#include <unknwn.h>

#include <utility>

namespace tarvo {

// Holds one handle; Traits supplies the empty value, the validity test and the closing call.
// Copying is deleted because two owners would close the same handle twice; moving leaves the
// source holding Traits::Invalid().
template <typename Handle, typename Traits>
class TUniqueHandle {
public:
    TUniqueHandle() = default;
    explicit TUniqueHandle(Handle handle) : handle_(handle) {}
    TUniqueHandle(const TUniqueHandle&) = delete;
    TUniqueHandle& operator=(const TUniqueHandle&) = delete;
    TUniqueHandle(TUniqueHandle&& other) noexcept : handle_(other.release()) {}
    TUniqueHandle& operator=(TUniqueHandle&& other) noexcept {
        if (this != &other) reset(other.release());
        return *this;
    }
    ~TUniqueHandle() { reset(); }

    Handle get() const { return handle_; }
    bool valid() const { return Traits::IsValid(handle_); }
    explicit operator bool() const { return valid(); }
    // Gives up ownership without closing: the caller must now close the returned handle.
    Handle release() { return std::exchange(handle_, Traits::Invalid()); }
    // Closes the old handle before storing the new one, so passing the handle already held would
    // store a closed one. A value that fails IsValid is not passed to Close.
    void reset(Handle handle = Traits::Invalid()) {
        if (Traits::IsValid(handle_)) Traits::Close(handle_);
        handle_ = handle;
    }
    // For calls that write a handle through an out-parameter. The old handle is closed first,
    // since such a write bypasses reset and would leak it.
    Handle* receive() {
        reset();
        return &handle_;
    }

private:
    Handle handle_ = Traits::Invalid();
};

struct TLibraryTraits {
    static HMODULE Invalid() { return nullptr; }
    // A load yielding a value of 32 or less counts as failed.
    static bool IsValid(HMODULE h) { return reinterpret_cast<ULONG_PTR>(h) > 32; }
    static void Close(HMODULE h) { FreeLibrary(h); }
};
struct TRegistryKeyTraits {
    static HKEY Invalid() { return nullptr; }
    static bool IsValid(HKEY h) { return h != nullptr; }
    static void Close(HKEY h) { RegCloseKey(h); }
};
struct TKernelHandleTraits {
    static HANDLE Invalid() { return nullptr; }
    // INVALID_HANDLE_VALUE is also the pseudo handle GetCurrentProcess returns, so a wrapper
    // holding that one reports not valid and does not close it.
    static bool IsValid(HANDLE h) { return h != nullptr && h != INVALID_HANDLE_VALUE; }
    static void Close(HANDLE h) { CloseHandle(h); }
};
struct TFileHandleTraits {
    // CreateFile reports failure with INVALID_HANDLE_VALUE, not null, so the empty state matches a
    // failed open.
    static HANDLE Invalid() { return INVALID_HANDLE_VALUE; }
    static bool IsValid(HANDLE h) { return h != nullptr && h != INVALID_HANDLE_VALUE; }
    static void Close(HANDLE h) { CloseHandle(h); }
};
struct TFindHandleTraits {
    static HANDLE Invalid() { return INVALID_HANDLE_VALUE; }
    static bool IsValid(HANDLE h) { return h != nullptr && h != INVALID_HANDLE_VALUE; }
    // Search handles from FindFirstFile are closed with FindClose, not CloseHandle.
    static void Close(HANDLE h) { FindClose(h); }
};

using TLibraryHandle = TUniqueHandle<HMODULE, TLibraryTraits>;
using TRegistryKey = TUniqueHandle<HKEY, TRegistryKeyTraits>;
using TKernelHandle = TUniqueHandle<HANDLE, TKernelHandleTraits>;  // processes, tokens, events
using TFileHandle = TUniqueHandle<HANDLE, TFileHandleTraits>;      // CreateFile results
using TFindHandle = TUniqueHandle<HANDLE, TFindHandleTraits>;

// Looks an entry point up with its typed signature.
template <typename Function>
Function GetEntryPoint(HMODULE library, const char* name) {
    // Null when the library does not export the name, so test before calling. The cast checks
    // nothing: Function must match the real signature and calling convention, and the pointer is
    // good only while the library stays loaded.
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

// A COM interface pointer released when it goes.
template <typename Interface>
class TComPtr {
public:
    TComPtr() = default;
    // Takes over a reference the caller already holds.
    static TComPtr Attach(Interface* ptr) {
        // No AddRef here: a count of 1 stays 1, and the destructor's Release gives that reference
        // back.
        TComPtr result;
        result.ptr_ = ptr;
        return result;
    }
    TComPtr(const TComPtr& other) : ptr_(other.ptr_) {
        // The copy holds a reference of its own: a count of 1 becomes 2, and each owner releases
        // one.
        if (ptr_) ptr_->AddRef();
    }
    TComPtr& operator=(const TComPtr& other) {
        if (this != &other) {
            reset();
            ptr_ = other.ptr_;
            if (ptr_) ptr_->AddRef();
        }
        return *this;
    }
    TComPtr(TComPtr&& other) noexcept : ptr_(std::exchange(other.ptr_, nullptr)) {}
    TComPtr& operator=(TComPtr&& other) noexcept {
        if (this != &other) {
            reset();
            ptr_ = std::exchange(other.ptr_, nullptr);
        }
        return *this;
    }
    ~TComPtr() { reset(); }

    Interface* get() const { return ptr_; }
    Interface* operator->() const { return ptr_; }
    explicit operator bool() const { return ptr_ != nullptr; }
    void reset() {
        if (ptr_) ptr_->Release();
        ptr_ = nullptr;
    }
    Interface** receive() {
        reset();
        return &ptr_;
    }
    void** receiveVoid() { return reinterpret_cast<void**>(receive()); }

private:
    Interface* ptr_ = nullptr;
};

// This thread's membership of a COM apartment, left again when it goes.
class TComApartment {
public:
    // S_FALSE, meaning COM was already initialized on this thread, also succeeds and needs its own
    // CoUninitialize. A failure such as RPC_E_CHANGED_MODE must not be balanced by one, so joined_
    // is then false. Create this before the COM pointers of the same scope, so that they are
    // released first.
    explicit TComApartment(DWORD model = COINIT_APARTMENTTHREADED)
        : joined_(SUCCEEDED(CoInitializeEx(nullptr, model))) {}
    ~TComApartment() {
        if (joined_) CoUninitialize();
    }
    TComApartment(const TComApartment&) = delete;
    TComApartment& operator=(const TComApartment&) = delete;

private:
    bool joined_;
};

// A BSTR freed when it goes.
class TBstr {
public:
    TBstr() = default;
    explicit TBstr(const wchar_t* text) : bstr_(SysAllocString(text)) {}
    TBstr(const TBstr&) = delete;
    TBstr& operator=(const TBstr&) = delete;
    ~TBstr() { SysFreeString(bstr_); }
    BSTR get() const { return bstr_; }
    BSTR* receive() {
        // SysFreeString accepts null, so an empty object needs no test here or in the destructor.
        SysFreeString(bstr_);
        bstr_ = nullptr;
        return &bstr_;
    }

private:
    BSTR bstr_ = nullptr;
};

}  // namespace tarvo
