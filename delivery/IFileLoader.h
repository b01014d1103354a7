#pragma once
// A loader of one keyed file into the save folder.

#include <filesystem>

#include "delivery/ILoader.h"

namespace delivery {

class IFileLoader : public ILoader {
public:
    // Replace an existing destination on load.
    virtual bool IsOverwriteFile() const = 0;
    virtual void SetIsOverwriteFile(bool overwrite) = 0;
    // Full path of the destination.
    virtual std::filesystem::path PathToFile() const = 0;
};

}  // namespace delivery
