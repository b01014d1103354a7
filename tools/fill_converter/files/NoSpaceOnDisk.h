#pragma once
// A write that did not fit on the disk, said in the tool's language: "<what failed>: на диске не
// хватает места". An engine::IOError, as every other file failure of the conversion.

#include <string>

#include "engine/core/Errors.h"

namespace fill_converter {

class NoSpaceOnDisk : public engine::IOError {
public:
    explicit NoSpaceOnDisk(const std::string& what) : engine::IOError(what + ": на диске не хватает места") {}
};

}  // namespace fill_converter
