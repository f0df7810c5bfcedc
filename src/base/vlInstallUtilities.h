// The operating-system services shared by the installation stages, each in a
// header of its own; this one brings them all.
#pragma once

#include "base/FileCopying.h"
#include "base/FilePaths.h"
#include "base/FileSizeText.h"
#include "base/FileVersions.h"
#include "base/Folders.h"
#include "base/Libraries.h"
#include "base/Programs.h"
#include "base/SharedUseCounts.h"
#include "base/TarvoErrors.h"
#include "base/WinHandles.h"
