#include "settings/XmlErrorPlace.h"

#include <msxml2.h>

#include "base/TextUtils.h"
#include "base/WinHandles.h"

namespace tarvo {
namespace {

// The SAX interfaces' identifiers, which the toolchain's uuid library lacks.
const IID kSaxReaderInterface = {0xa4f96ed0, 0xf829, 0x476e, {0x81, 0xc0, 0xcd, 0xc7, 0xbd, 0x2a, 0x08, 0x02}};
const IID kSaxErrorHandlerInterface = {0xa60511c4, 0xccf5, 0x479e, {0x98, 0xa3, 0xdc, 0x8d, 0xc5, 0x45, 0xb7, 0xd0}};

// Keeps the first fatal error. Lives on the stack, longer than the reader that
// holds it, so it counts no references.
class TFatalErrorCatcher : public ISAXErrorHandler {
public:
    HRESULT WINAPI QueryInterface(REFIID iid, void** object) override {
        if (iid == IID_IUnknown || iid == kSaxErrorHandlerInterface) {
            *object = static_cast<ISAXErrorHandler*>(this);
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG WINAPI AddRef() override { return 1; }
    ULONG WINAPI Release() override { return 1; }

    HRESULT WINAPI error(ISAXLocator*, const wchar_t*, HRESULT) override { return S_OK; }
    HRESULT WINAPI ignorableWarning(ISAXLocator*, const wchar_t*, HRESULT) override { return S_OK; }
    HRESULT WINAPI fatalError(ISAXLocator* locator, const wchar_t* message, HRESULT) override {
        if (place || !locator) return S_OK;
        int line = 0;
        int column = 0;
        locator->getLineNumber(&line);
        locator->getColumnNumber(&column);
        place = TXmlErrorPlace{line, column, Trim(message ? FromWide(message) : std::string())};
        return S_OK;
    }

    std::optional<TXmlErrorPlace> place;
};

}  // namespace

std::optional<TXmlErrorPlace> FindXmlErrorPlace(const VARIANT& input) {
    CLSID readerClass;
    if (FAILED(CLSIDFromProgID(L"Msxml2.SAXXMLReader.3.0", &readerClass))) return std::nullopt;
    TFatalErrorCatcher catcher;
    TComPtr<ISAXXMLReader> reader;
    if (FAILED(CoCreateInstance(readerClass, nullptr, CLSCTX_INPROC_SERVER, kSaxReaderInterface,
                                reader.receiveVoid())) ||
        !reader)
        return std::nullopt;
    reader->putErrorHandler(&catcher);
    reader->parse(input);
    if (catcher.place && catcher.place->line <= 0) return std::nullopt;
    return catcher.place;
}

}  // namespace tarvo
