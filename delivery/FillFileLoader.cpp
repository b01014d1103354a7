/*
 * Adds the folder prefix once here; the base constructor then adds it again.
 */
#include "delivery/FillFileLoader.h"

#include "catalogue_store/FillFilePathes.h"

namespace delivery {

FillFileLoader::FillFileLoader(const std::string& fileKey)
    : FileLoader(std::string(catalogue::FillFilePathes::AddonsFolderName) + "/" + fileKey) {}

}  // namespace delivery
