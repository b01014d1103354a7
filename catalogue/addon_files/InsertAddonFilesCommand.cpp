/*
 * Writes one file row as an INSERT text.
 */
#include "catalogue/addon_files/InsertAddonFilesCommand.h"

#include "catalogue/SqlText.h"

namespace catalogue {

std::string InsertAddonFilesCommand::Command() const {
    // Literal throws when FileKey contains a NUL, so no text results.
    return "INSERT INTO AddonFile(AddonId, FileKey) VALUES(" + SqlText::Integer(Value.AddonId) + ", " +
           SqlText::Literal(Value.FileKey) + ")";
}

}  // namespace catalogue
