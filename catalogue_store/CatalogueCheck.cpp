/*
 * Decides whether a catalogue database can serve the screens and turns a refusal into one
 * engine::IOError. OpenChecked opens the connection before Check runs its queries. Check asks
 * Problem for the first defect, where an empty text means none, and Unusable puts the database
 * path in front of the reason.
 */
#include "catalogue_store/CatalogueCheck.h"

#include <set>
#include <string>
#include <vector>

#include "catalogue/general_commands/StringCommand.h"
#include "engine/core/Errors.h"

namespace catalogue {
namespace {

struct RequiredTable {
    const char* name;
    std::vector<const char*> columns;
};

// What the screens read; other tables and columns may be there too.
const std::vector<RequiredTable>& RequiredTables() {
    // Names are compared byte for byte, case included, so each must be spelled as in the database,
    // odd spellings too.
    static const std::vector<RequiredTable> tables = {
        {"Addon",
         {"Id", "AddonNameLocalizationId", "PreviewImageFileKey", "DescrtiptionLocalizationId", "Versions"}},
        {"AddonCategory", {"AddonId", "CategoryId"}},
        {"AddonFile", {"AddonId", "FileKey"}},
        {"AddonImage", {"AddonId", "ImageFileKey"}},
        {"Category", {"Id", "CategoryNameLocalizationId", "PreviewImageFileKey"}},
        {"Localization", {"Id"}},
    };
    return tables;
}

std::string Problem(DataBaseCommandExecutor& executor) {
    std::vector<std::string> integrity;
    // A sound database answers with the single row "ok"; otherwise the rows describe defects. Only
    // the first is reported, so reading stops early on a badly damaged file.
    executor.ExecuteReader(StringCommand("PRAGMA quick_check"), [&integrity](DataBaseReader& reader) {
        while (reader.NextRow() && integrity.size() < 3)
            integrity.push_back(reader.IsNull(0) ? std::string() : reader.GetText(0));
    });
    if (integrity.empty() || integrity.front() != "ok")
        return integrity.empty() ? "the integrity check gave no answer"
                                 : "the integrity check found: " + integrity.front();
    for (const RequiredTable& table : RequiredTables()) {
        std::set<std::string> columns;
        // SQLite answers table_info for an unknown table with no rows, not an error, so an empty
        // set means the table is missing. Field 1 of each row is the column name.
        executor.ExecuteReader(StringCommand(std::string("PRAGMA table_info(") + table.name + ")"),
                               [&columns](DataBaseReader& reader) {
                                   while (reader.NextRow()) columns.insert(reader.GetText(1));
                               });
        if (columns.empty()) return std::string("it has no table ") + table.name;
        for (const char* column : table.columns)
            if (!columns.contains(column))
                return std::string("its table ") + table.name + " has no column " + column;
    }
    return {};
}

std::string Unusable(const DataBaseCommandExecutor& executor, const std::string& problem) {
    return "The catalogue " + executor.PathToDatabase() + " cannot be used: " + problem + ".";
}

}  // namespace

void CatalogueCheck::OpenChecked(DataBaseCommandExecutor& executor) {
    try {
        executor.OpenConnection();
    } catch (const std::exception& e) {
        throw engine::IOError(Unusable(executor, e.what()));
    }
    Check(executor);
}

void CatalogueCheck::Check(DataBaseCommandExecutor& executor) {
    std::string problem;
    try {
        problem = Problem(executor);
    } catch (const std::exception& e) {
        // Garbage in place of a database fails its first statement ("file is not a database").
        problem = e.what();
    }
    // Thrown outside the try block, so the handler above cannot catch this error and wrap its
    // message a second time.
    if (!problem.empty()) throw engine::IOError(Unusable(executor, problem));
}

}  // namespace catalogue
