// Path tests and path arithmetic: what a path names, where it lies, and the
// directories it still lacks.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/RegistryNames.h"

namespace tarvo {

std::string NormalizeRegistryKey(const std::string& key);
std::string TopmostMissingDirectory(const std::string& path);
// Every directory of the path that does not exist yet, the topmost first: the
// ones that creating the path makes.
std::vector<std::string> MissingDirectories(const std::string& path);
// Makes the levels in order (as MissingDirectories lists them); answers the
// system's code of the first that failed, or ERROR_SUCCESS.
unsigned long CreateDirectoryLevels(const std::vector<std::string>& levels);
std::string NearestExistingDir(const std::string& path);
bool HasInvalidPathChars(const std::string& path);
// The path for the W functions; a long one (the system's limit is 260
// characters) as a full path with the "\\?\" prefix, so it can be reached too.
std::wstring ExtendedPath(const std::string& path);
// What the file system's entry says of a file or directory, read without
// opening it; none when there is no such entry.
std::optional<WIN32_FILE_ATTRIBUTE_DATA> FileAttributeData(const std::string& path);
uint64_t FileByteCount(const WIN32_FILE_ATTRIBUTE_DATA& data);
bool FileExists(const std::string& path);
// The names of the directories directly inside path, "." and ".." left out, in
// the order the listing gives them.
std::vector<std::string> SubdirectoryNames(const std::string& path);
bool DirectoryExists(const std::string& path);
// The full path, "/" and ".." resolved by text alone, without asking the file system.
std::string FullPath(const std::string& path);
// The path as the file system knows it: full, long names, "/" and ".." resolved,
// no "\\?\" prefix. A path that names nothing gets its full form only.
std::string CanonicalPath(const std::string& path);
// Whether path lies directly in directory, or anywhere below it when deep is set;
// both compared as full paths, ignoring case. Callers that must see through short
// names and links pass canonical paths.
bool PathLiesIn(const std::string& path, const std::string& directory, bool deep);
// Files of the Windows directory, the system directory and the folders below them:
// they belong to the system and to every program that shares them.
bool IsInSystemFolders(const std::string& path);

}  // namespace tarvo
