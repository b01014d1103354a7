/*
 * Builds the message for a missing locale list from the path looked for plus a sample of the
 * expected content; handlers for engine::FileNotFound catch it too.
 */
#pragma once
// The locale list file is missing.

#include <filesystem>
#include <string>

#include "engine/core/Errors.h"

namespace fill_converter {

class AvailableLocalizationsNotFoundException : public engine::FileNotFound {
public:
    explicit AvailableLocalizationsNotFoundException(const std::filesystem::path& file)
        : engine::FileNotFound("Не найден список языков " + file.string() +
                               " (коды языков через запятую, например: ru, en)") {}
};

}  // namespace fill_converter
