#pragma once
// Names of the packaged content: the version folder every key lives under, and the catalogue's key.

namespace catalogue {

class FillFilePathes {
public:
    static constexpr const char* AddonsFolderName = "v1";
    static constexpr const char* ObjectsListFileKey = "objectsList.db";
};

}  // namespace catalogue
