#pragma once
// Inserts a text row; locales that the text lacks stay NULL. Codes as for CreateLocalizationCommand.

#include <string>

#include "catalogue/ICommand.h"
#include "catalogue/localizations/Localization.h"

namespace catalogue {

class InsertLocalizationCommand : public ICommand {
public:
    Localization Value;

    std::string Command() const override;

private:
    static constexpr const char* _separator = ", ";
};

}  // namespace catalogue
