/*
 * Makes a file key by normalising both paths, walking them in step until the root is used up, and
 * joining the remaining parts with "/". The comparison is purely textual, so symbolic links are
 * not resolved.
 */
#include "tools/fill_converter/PathExtensions.h"

#include "engine/core/Errors.h"

namespace fill_converter {
namespace fs = std::filesystem;

namespace {

fs::path Normalised(const fs::path& path) {
    fs::path normal = (path.is_absolute() ? path : fs::absolute(path)).lexically_normal();
    // "/out/" has an empty last part after normalising; left in, it would match no real name and
    // every path below the root would be refused.
    if (normal.has_parent_path() && normal.filename().empty()) normal = normal.parent_path();  // trailing "/"
    return normal;
}

}  // namespace

std::string PathExtensions::ConvertToServerFormat(const fs::path& localPath,
                                                  const fs::path& platformDependentPath) {
    const fs::path path = Normalised(localPath);
    const fs::path root = Normalised(platformDependentPath);
    auto p = path.begin();
    // Whole parts are compared, so "/out2/a" does not pass as lying below "/out".
    for (auto r = root.begin(); r != root.end(); ++r, ++p) {
        if (p == path.end() || *p != *r)
            throw engine::ArgumentError("Путь " + localPath.string() + " не лежит в папке " +
                                        platformDependentPath.string());
    }
    if (p == path.end())
        throw engine::ArgumentError("Путь " + localPath.string() + " совпадает с папкой " +
                                    platformDependentPath.string() + ", а не лежит в ней");
    std::string key;
    for (; p != path.end(); ++p) {
        if (!key.empty()) key += '/';
        key += p->string();
    }
    return key;
}

}  // namespace fill_converter
