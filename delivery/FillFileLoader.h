#pragma once
// A FileLoader for a key below a second "v1" folder ("v1/v1/<key>").

#include "delivery/FileLoader.h"

namespace delivery {

class FillFileLoader : public FileLoader {
public:
    explicit FillFileLoader(const std::string& fileKey);
};

}  // namespace delivery
