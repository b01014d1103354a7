#pragma once
// The version folder every key of the packaged content lives under.

namespace delivery {

class FillFilePathes {
public:
    static constexpr const char* AddonsFolderName = "v1";
};

}  // namespace delivery
