// vlInstallUtilities: the operating-system services the installation stages
// share. Each lives in a header of its own, and a file includes the ones it
// uses, never this one (tests/check_layers.sh fails on an include of it): it
// is the index of where each service is.
#pragma once

#include "base/FileCopying.h"      // files put in place and removed, now or at the next start
#include "base/FilePaths.h"        // path tests, canonical and long paths, missing directories
#include "base/FileSizeText.h"     // a file's size as the wizard shows it
#include "base/FileVersions.h"     // version resources and the replacement rule
#include "base/Folders.h"          // the well-known folders, the system folder where it lies
#include "base/Libraries.h"        // system libraries, self-registering libraries
#include "base/Programs.h"         // starting a program and waiting for it, the message pump
#include "base/SharedUseCounts.h"  // the system's shared-use counts
#include "base/TarvoErrors.h"      // EConduitRegistryError and the other exception classes
