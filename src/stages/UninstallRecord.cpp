#include "stages/UninstallRecord.h"

namespace tarvo {

std::string UninstallRecordOpening() {
    return "<?xml version=\"1.0\" encoding=\"UTF-16\"?>"
           "<TarvoRemoval xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
           "xsi:noNamespaceSchemaLocation=\"https://tarvo.example/schemas/TarvoRemoval.xsd\">";
}

}  // namespace tarvo
