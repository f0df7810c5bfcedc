// What the Conduit Manager must be told to run a conduit: native, Java or COM.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace tarvo {

class TXmlNode;

class TJavaConduitSettings {
public:
    explicit TJavaConduitSettings(TXmlNode node);
    TJavaConduitSettings() = default;
    std::string ClassPath;
    std::string ClassName;
};

class TComConduitSettings {
public:
    explicit TComConduitSettings(TXmlNode node);
    TComConduitSettings() = default;
    std::string COMClient;
};

class TConduitSettings {
public:
    explicit TConduitSettings(TXmlNode node);
    TConduitSettings() = default;

    std::string fileName;  // replaced by the installed file's full path before registration
    std::string creatorID;
    int16_t priority = 0;
    std::string file;
    std::string directory;
    std::string remote;
    std::string name;
    std::string user;
    std::string info;
    std::unique_ptr<TComConduitSettings> COMSettings;
    std::unique_ptr<TJavaConduitSettings> JavaSettings;
};

}  // namespace tarvo
