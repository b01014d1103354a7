/*
 * Loads the AddonDetails rows into a map keyed by add-on id, so that lookups need no database
 * access. Read first asks sqlite_master whether the table exists and then copies the rows; Find
 * and TypeOf work on that copy alone.
 */
#include "catalogue/addon_details/AddonDetailsTable.h"

#include "catalogue/DataBaseCommandExecutor.h"
#include "catalogue/general_commands/StringCommand.h"

namespace catalogue {

AddonDetailsTable AddonDetailsTable::Read(DataBaseCommandExecutor& executor) {
    AddonDetailsTable table;
    bool present = false;
    executor.ExecuteReader(
        StringCommand("SELECT 1 FROM sqlite_master WHERE type='table' AND name='AddonDetails'"),
        [&present](DataBaseReader& reader) { present = reader.NextRow(); });
    // Selecting from a missing table is an error in SQLite, so a catalogue without it leaves here
    // with an empty result.
    if (!present) return table;
    executor.ExecuteReader(StringCommand("SELECT AddonId, Type, FileSize FROM AddonDetails"),
                           [&table](DataBaseReader& reader) {
                               while (reader.NextRow()) {
                                   const auto id = reader.TryGetInt(0);
                                   if (!id || reader.IsNull(1)) continue;  // a damaged row tells nothing
                                   AddonDetails details;
                                   details.AddonId = *id;
                                   // An unknown type name falls back to Addon, and the row is kept
                                   // for its size.
                                   details.Type = AddonTypes::FromName(reader.GetText(1)).value_or(AddonType::Addon);
                                   // Sizes past 2 GB do not fit the reader's whole numbers: read as text.
                                   if (!reader.IsNull(2)) {
                                       // 3000000000 is read whole as 64 bits; text that does not
                                       // start with a number, or a number past 64 bits, throws and
                                       // leaves the size at 0.
                                       try {
                                           details.FileSize = std::stoll(reader.GetText(2));
                                       } catch (const std::exception&) {
                                           details.FileSize = 0;
                                       }
                                   }
                                   table.Add(details);
                               }
                           });
    return table;
}

std::optional<AddonDetails> AddonDetailsTable::Find(int addonId) const {
    const auto it = _byId.find(addonId);
    if (it == _byId.end()) return std::nullopt;
    return it->second;
}

AddonType AddonDetailsTable::TypeOf(int addonId) const {
    const auto details = Find(addonId);
    return details ? details->Type : AddonType::Addon;
}

}  // namespace catalogue
