/*
 * Runs a second reader, loaded at run time, over a document's bytes only to learn the line and
 * column of its first error. Each step that cannot be done ends in an empty result instead of an
 * exception.
 */
#include "settings/XmlErrorPlace.h"

#include <windows.h>
#include <objidl.h>
#include <shlwapi.h>
#include <xmllite.h>

#include "base/WinHandles.h"
#include "base/vlInstallUtilities.h"

namespace tarvo {
namespace {

using TCreateXmlReader = HRESULT(WINAPI*)(REFIID, void**, IMalloc*);
// The toolchain's uuid library lacks it.
const IID kXmlReaderInterface = {0x7279fc81, 0x709d, 0x4095, {0xb6, 0x3d, 0x69, 0xfe, 0x4b, 0x0d, 0x90, 0x30}};

std::optional<TXmlErrorPlace> ReadUpToError(IXmlReader* reader, IStream* stream) {
    if (FAILED(reader->SetInput(stream))) return std::nullopt;
    XmlNodeType type = XmlNodeType_None;
    HRESULT result = S_OK;
    while ((result = reader->Read(&type)) == S_OK) {
    }
    UINT line = 0;
    UINT column = 0;
    if (SUCCEEDED(result) || FAILED(reader->GetLineNumber(&line)) || line == 0) return std::nullopt;
    reader->GetLinePosition(&column);
    return TXmlErrorPlace{static_cast<long>(line), static_cast<long>(column)};
}

}  // namespace

std::optional<TXmlErrorPlace> FindXmlErrorPlace(const std::string& bytes) {
    // Not one of the libraries Windows always takes from the system directory.
    const TLibraryHandle library(LoadSystemLibrary("xmllite.dll"));
    const auto create = library ? GetEntryPoint<TCreateXmlReader>(library.get(), "CreateXmlReader") : nullptr;
    if (!create) return std::nullopt;
    // Declared after the library and so destroyed before it: the reader's code lives in that DLL.
    TComPtr<IXmlReader> reader;
    if (FAILED(create(kXmlReaderInterface, reader.receiveVoid(), nullptr)) || !reader) return std::nullopt;
    const auto stream = TComPtr<IStream>::Attach(
        SHCreateMemStream(reinterpret_cast<const BYTE*>(bytes.data()), static_cast<UINT>(bytes.size())));
    if (!stream) return std::nullopt;
    return ReadUpToError(reader.get(), stream.get());
}

}  // namespace tarvo
