/*
 * Composes the INSERT from Value; the key goes through SqlText::Literal, which doubles its single
 * quotes.
 */
#include "catalogue/addon_keys/InsertAddonKeyCommand.h"

#include "catalogue/SqlText.h"

namespace catalogue {

std::string InsertAddonKeyCommand::Command() const {
    return "INSERT INTO AddonKey(AddonId, Key) VALUES(" + SqlText::Integer(Value.AddonId) + ", " +
           SqlText::Literal(Value.Key) + ")";
}

}  // namespace catalogue
