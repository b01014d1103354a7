#include "tools/fill_converter/files/FillLinks.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "tools/fill_converter/files/FileOperations.h"

namespace fill_converter {
namespace fs = std::filesystem;

namespace {

bool IsInside(const fs::path& path, const fs::path& root) {
    auto [rootEnd, pathAt] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
    return rootEnd == root.end();
}

// Where the link leads: its resolved target, or, when that does not exist, the lexical one (a dangling
// link to "/etc/x" still names a place outside).
fs::path Target(const fs::path& link) {
    std::error_code error;
    fs::path target = fs::canonical(link, error);
    if (!error) return target;
    fs::path written = fs::read_symlink(link, error);
    if (error) return {};
    if (written.is_relative()) written = link.parent_path() / written;
    target = fs::weakly_canonical(written, error);
    return error ? written.lexically_normal() : target;
}

}  // namespace

void FillLinks::RefuseLinksOutOf(const fs::path& fill) {
    std::error_code error;
    const fs::path root = fs::canonical(fill, error);
    if (error) return;  // a missing fill is reported by the listing that needs it
    std::vector<std::pair<fs::path, fs::path>> outside;
    // Walked under the name the author gave, so that the message names the link as they know it.
    // A folder the conversion cannot read is no way out of the fill either.
    fs::recursive_directory_iterator it(fill, fs::directory_options::skip_permission_denied, error), end;
    for (; !error && it != end; it.increment(error)) {
        std::error_code typeError;
        if (!it->is_symlink(typeError)) continue;
        const fs::path target = Target(it->path());
        if (!target.empty() && !IsInside(target, root)) outside.emplace_back(it->path(), target);
    }
    if (error) FileOperations::ThrowError(error, "Не удалось обойти папку наполнения " + fill.string());
    if (outside.empty()) return;
    std::sort(outside.begin(), outside.end());
    std::string message = "Ссылка " + outside.front().first.string() +
                          " ведёт за пределы наполнения: " + outside.front().second.string();
    if (outside.size() > 1) message += " (и ещё таких ссылок: " + std::to_string(outside.size() - 1) + ")";
    throw engine::UnauthorizedAccess(message);
}

}  // namespace fill_converter
