/*
 * Puts the version folder before the key: "a/b" reaches the base loader as "v1/a/b".
 */
#include "delivery/FillFileLoader.h"

#include "delivery/FillFilePathes.h"

namespace delivery {

FillFileLoader::FillFileLoader(const std::string& fileKey)
    : FileLoader(std::string(delivery::FillFilePathes::AddonsFolderName) + "/" + fileKey) {}

}  // namespace delivery
