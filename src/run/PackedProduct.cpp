#include "run/PackedProduct.h"

#include <windows.h>

#include <memory>

#include "run/CommandLineSwitches.h"
#include "run/EntryPoint.h"
#include "run/ExitCodes.h"
#include "launcher/CabinetUnpacker.h"
#include "launcher/Payload.h"
#include "base/DebugLog.h"
#include "base/FileBytes.h"
#include "base/PrivateTempFolder.h"
#include "base/QuietUserInterface.h"
#include "base/TarvoErrors.h"
#include "base/TextUtils.h"
#include "base/UserInterface.h"
#include "base/WinHandles.h"
#include "base/FilePaths.h"

namespace tarvo {
namespace {

using launcher::TUnpackFailure;
using launcher::TUnpackResult;

std::wstring ProgramPath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) return path.substr(0, length);
        path.resize(path.size() * 2);
    }
}

// Why the carried product could not be installed, as the box tells it.
struct TProblem {
    TTextId text = TTextId::SetupDamaged;
    std::wstring reason;
};

TProblem Refusal(const TUnpackResult& result) {
    switch (result.failure) {
        case TUnpackFailure::MemberOutside:
            return {TTextId::SetupMemberOutside, result.detail};
        case TUnpackFailure::CannotWrite:
            return {TTextId::SetupCannotUnpack, result.detail};
        default:
            return {TTextId::SetupDamaged, result.detail};
    }
}

// Where a run's boxes would go, the refusal goes too: the log /log names, or
// with /quiet the usual one.
void LogRefusal(const TCommandLine& line, TLanguage language, const TProblem& problem, const std::string& program) {
    if (!line.quiet && line.logPath.empty()) return;
    TDebugLog log;
    if (!line.logPath.empty()) log.Path = line.logPath;
    try {
        log.Start(program, line.logPath.empty() ? TWriteMode::Replace : TWriteMode::Append);
    } catch (const std::exception&) {
        return;  // the exit code still tells
    }
    TQuietUserInterface logged(log);
    logged.SetLanguage(language);
    logged.Show(problem.text, {problem.reason});
}

// The run's exit code once the product is unpacked; none when it could not
// be, and problem says why.
std::optional<int> InstallUnpacked(TUserInterface& ui, TWizardHost& wizardHost, const TCommandLine& line,
                                   const std::wstring& program, HANDLE programFile,
                                   const launcher::TPayloadPlace& place, TProblem& problem) {
    std::unique_ptr<TPrivateTempFolder> folder;
    try {
        folder = std::make_unique<TPrivateTempFolder>(kUnpackingFolderPrefix, TFolderLock::HeldBeside);
    } catch (const std::exception& e) {
        problem = {TTextId::SetupCannotUnpack, ToWide(e.what())};
        return std::nullopt;
    }
    const std::string path = IncludeTrailingPathDelimiter(folder->Path());
    // The check reads the folder as it is named; it has no spread files.
    const bool spread = !line.check;
    const TUnpackResult unpacked = launcher::UnpackCabinet(program, place, ToWide(path), spread);
    if (unpacked.failure != TUnpackFailure::None) {
        problem = Refusal(unpacked);
        return std::nullopt;
    }
    // The engine the product keeps in the system folder: as it was built (signed
    // when the setup program is), from what the cabinet carries of it; one packed
    // from a ready cabinet without it writes itself out.
    const std::string engine = path + "Tarvo.exe";
    const auto difference = ReadFileBytes(path + FromWide(launcher::kEngineCopyMember));
    std::wstring reason;
    const bool written =
        FileExists(engine) ||
        (difference ? launcher::WriteEngineCopy(programFile, place, *difference, ToWide(engine), reason)
                    : launcher::WritePlainEngine(programFile, place, ToWide(engine), reason));
    if (!written) {
        problem = {TTextId::SetupCannotUnpack, reason};
        return std::nullopt;
    }
    TUnpackedProduct product;
    product.startedAs = FromWide(program);
    for (const auto& member : unpacked.spread)
        product.spreadFiles[UpperCase(FullPath(FromWide(member.named)))] = FromWide(member.placed);
    return RunTarvo(ui, wizardHost, line, engine, &product);
}

}  // namespace

std::optional<int> RunPackedProduct(TUserInterface& ui, TWizardHost& wizardHost, const TCommandLine& line) {
    const std::wstring program = ProgramPath();
    TFileHandle file(CreateFileW(program.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, 0, nullptr));
    // A program that cannot read itself is taken for the plain engine.
    if (!file) return std::nullopt;
    const launcher::TPayloadSearch search = launcher::FindPayload(file.get());
    if (!search.packed) return std::nullopt;

    TProblem problem{TTextId::SetupDamaged, search.problem};
    if (search.place) {
        if (const auto exitCode = InstallUnpacked(ui, wizardHost, line, program, file.get(), *search.place, problem))
            return exitCode;
    }
    if (line.language) ui.SetLanguage(*line.language);
    if (!line.quiet) ui.Show(problem.text, {problem.reason});
    LogRefusal(line, ui.Language(), problem, FromWide(program));
    return kExitFailed;
}

}  // namespace tarvo
