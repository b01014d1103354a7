#pragma once
// An add-on's type from what the package checks found in its packages: a world (a package holding
// level.dat and no pack), a skin pack (a module of type "skin_pack"), a texture pack (every module of
// type "resources"), else an add-on. Packages of different types make an add-on.

#include "catalogue/addon_details/AddonType.h"
#include "tools/fill_converter/packages/FillPackageChecks.h"

namespace fill_converter::packages {

class AddonTypeDetector {
public:
    static catalogue::AddonType TypeOf(const PackageChecker::Result& package);
    static catalogue::AddonType TypeOf(const FillPackageChecks::FolderResults& packages);
};

}  // namespace fill_converter::packages
