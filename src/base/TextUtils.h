// Text and path helpers shared by every part of the engine. Paths and texts are
// 8-bit strings in the system code page; letter case follows the system's rules.
#pragma once

#include <string>

namespace tarvo {

std::string UpperCase(std::string text);
std::wstring UpperCase(std::wstring text);
std::string LowerCase(std::string text);
bool SameText(const std::string& a, const std::string& b);
// Position of the first occurrence of needle in text, ignoring case; npos when absent.
std::string::size_type FindText(const std::string& text, const std::string& needle, std::string::size_type from = 0);
bool ContainsText(const std::string& text, const std::string& needle);
// Replaces every occurrence, ignoring case. Replacements are not scanned again.
std::string ReplaceText(const std::string& text, const std::string& from, const std::string& to);
std::string Trim(const std::string& text);
bool StartsWith(const std::string& text, const std::string& prefix);

std::string IncludeTrailingPathDelimiter(const std::string& path);
std::string ExcludeTrailingPathDelimiter(const std::string& path);
// "C:\A\b.txt" -> "C:\A\" (delimiter kept); "b.txt" -> "".
std::string ExtractFilePath(const std::string& path);
// "C:\A\b.txt" -> "b.txt".
std::string ExtractFileName(const std::string& path);
// "C:\A\b.txt" -> "C:"; "\\server\share\b.txt" -> "\\server\share"; "" for a path without one.
std::string ExtractFileDrive(const std::string& path);
// The directory with a delimiter added only when it has none, then the name.
std::string JoinPath(const std::string& directory, const std::string& name);
// A name as it stands when it is a full path ("C:\...", "\\server\...", "\..."),
// otherwise joined to the directory; empty stays empty.
std::string PathBeside(const std::string& directory, const std::string& name);

// Conversions at the COM and wide-API boundary (system code page).
std::wstring ToWide(const std::string& text);
std::string FromWide(const std::wstring& text);
// UTF-8, as the wizard's control model holds what it shows.
std::string WideToUtf8(const std::wstring& text);
std::wstring Utf8ToWide(const std::string& text);
// Little-endian UTF-16 bytes with their byte-order mark.
std::string Utf16Bytes(const std::wstring& text);

}  // namespace tarvo
