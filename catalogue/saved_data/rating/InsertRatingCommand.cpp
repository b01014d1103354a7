/*
 * Builds an upsert: AddonId is unique in the table, so OR REPLACE drops the add-on's earlier rate.
 */
#include "catalogue/saved_data/rating/InsertRatingCommand.h"

#include <charconv>
#include <cmath>

#include "catalogue/SqlText.h"
#include "engine/core/Errors.h"

namespace catalogue {

std::string InsertRatingCommand::Command() const {
    if (!std::isfinite(Value.Rate)) throw engine::ArgumentError("Оценка должна быть конечным числом.");
    char buffer[64];
    // to_chars ignores the process locale, and fixed rules out an exponent: 4.5 gives "4.5".
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, Value.Rate, std::chars_format::fixed).ptr;
    return "INSERT OR REPLACE INTO Rating(AddonId, Rate) VALUES(" + SqlText::Integer(Value.AddonId) + ", " +
           std::string(buffer, end) + ")";
}

}  // namespace catalogue
