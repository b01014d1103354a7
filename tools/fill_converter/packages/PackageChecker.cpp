/*
 * Runs a package through libzip and collects what is wrong with it as text in a Result, instead of
 * throwing for a bad package. Both public entry points wrap their input in a libzip source and
 * hand it to CheckSource, which picks the kind from the name, opens the archive and passes it to
 * CheckArchive. That function appends to the one Result it is given by reference. For an add-on it
 * reads each nested pack or world into memory and sends it back through PackageChecker::CheckData,
 * then merges the nested Result under the inner name.
 */
#include "tools/fill_converter/packages/PackageChecker.h"

#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <set>
#include <string_view>

#include "tools/fill_converter/files/ZipArchiveWriter.h"
#include "tools/fill_converter/packages/ManifestChecker.h"

namespace fill_converter::packages {
namespace {

// Unknown ends the check before the archive is opened; Addon is the only kind that leads to nested
// packages being read.
enum class PackageKind { Pack, Addon, World, Unknown };

// Only the last extension counts, in any letter case: "A.MCPACK" is a Pack, "a.mcpack.zip" is
// Unknown. A folder entry such as "a.mcpack/" has an empty file name, so it is Unknown too and is
// not taken for a nested package.
PackageKind KindOf(const std::string& name) {
    std::string extension = std::filesystem::path(name).extension().string();
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // the bytes of a non-ASCII extension can be where char is signed.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".mcpack") return PackageKind::Pack;
    if (extension == ".mcaddon") return PackageKind::Addon;
    if (extension == ".mcworld") return PackageKind::World;
    return PackageKind::Unknown;
}

using ArchiveHandle = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// The open archive; on failure, why (in libzip's words).
ArchiveHandle OpenArchive(zip_source_t* source, std::string& failure) {
    zip_error_t error;
    zip_error_init(&error);
    // ZIP_CHECKCONS makes libzip run extra consistency checks on the archive and fail to open it
    // when they find a mismatch.
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive) {
        // libzip takes over the source only when the open succeeds, so on failure it is freed
        // here. The message is copied into `failure` before zip_error_fini releases the error that
        // owns it.
        failure = zip_error_strerror(&error);
        zip_source_free(source);
    }
    zip_error_fini(&error);
    // The handle closes with zip_discard, which drops the archive without writing anything. With a
    // null archive the unique_ptr does not call it.
    return ArchiveHandle(archive, zip_discard);
}

// Names come in archive order. An entry whose name can't be read is skipped, so a position in this
// list may differ from the entry's index in the archive; later steps look entries up by name.
std::vector<std::string> EntryNames(zip_t* archive) {
    std::vector<std::string> names;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(archive, static_cast<zip_uint64_t>(i), 0);
        if (name) names.emplace_back(name);
    }
    return names;
}

// One decimal place: 1572864 bytes give "1.5 МБ". The buffer has room for the largest 64-bit size,
// which is 14 digits before the point.
std::string Megabytes(zip_uint64_t bytes) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f МБ", static_cast<double>(bytes) / (1024.0 * 1024.0));
    return text;
}

// The entry's bytes, at most `limit` of them. The size in the archive's header is checked before anything
// is read or allocated, and no more than that size is read, so a header or a stream that lies costs no
// more than the limit.
std::optional<std::string> ReadEntry(zip_t* archive, const std::string& name, zip_uint64_t limit,
                                     std::string& failure) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(archive, name.c_str(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
        failure = zip_error_strerror(zip_get_error(archive));
        return std::nullopt;
    }
    // A size equal to the limit is still accepted. This must stay ahead of the allocation of
    // `data`, which trusts stat.size for its length.
    if (stat.size > limit) {
        failure = "по заголовку архива в нём " + Megabytes(stat.size) + ", а проверяется не больше " +
                  Megabytes(limit);
        return std::nullopt;
    }
    zip_file_t* file = zip_fopen(archive, name.c_str(), 0);
    if (!file) {
        failure = zip_error_strerror(zip_get_error(archive));
        return std::nullopt;
    }
    std::string data(static_cast<std::size_t>(stat.size), '\0');
    std::size_t got = 0;
    // zip_fread may return fewer bytes than asked for, so it is repeated from where the last read
    // stopped. Zero (end of data) or a negative value (an error) ends the loop, and the comparison
    // after it catches both.
    while (got < data.size()) {
        const zip_int64_t read = zip_fread(file, data.data() + got, data.size() - got);
        if (read <= 0) break;
        got += static_cast<std::size_t>(read);
    }
    if (got != data.size()) {
        const zip_error_t* error = zip_file_get_error(file);
        // Tells a libzip read error from a stream that simply ended early. The text is copied
        // before zip_fclose, since the error belongs to the open file.
        failure = zip_error_code_zip(error) != ZIP_ER_OK ? zip_error_strerror(zip_file_get_error(file))
                                                         : "данных меньше, чем сказано в заголовке архива";
        zip_fclose(file);
        return std::nullopt;
    }
    zip_fclose(file);
    return data;
}

// Whether an entry's name leads out of the folder the archive is unpacked into: an absolute name, or
// more ".." parts than folders before them. Backslashes count as separators too: archives made on
// Windows use them and some unpackers follow them.
bool ClimbsOut(const std::string& name) {
    if (name.empty()) return false;
    if (name.front() == '/' || name.front() == '\\') return true;
    // Depth counts the folders entered so far and must not drop below zero. For "a/../../x" it
    // goes 1, 0, -1, so the name climbs out; for "a/../x" it goes 1, 0, 1, so it stays inside.
    int depth = 0;
    std::size_t start = 0;
    while (start <= name.size()) {
        // Without another separator the part runs to the end of the name; `start` then becomes
        // size + 1, which ends the loop.
        const std::size_t end = std::min(name.find_first_of("/\\", start), name.size());
        const std::string_view part(name.data() + start, end - start);
        if (part == "..") {
            // Returns at the first step above the root, because folders named later can't make up
            // for it: "../a/b" climbs out although its depth would end at 1.
            if (--depth < 0) return true;
        } else if (!part.empty() && part != ".") {
            ++depth;
        }
        start = end + 1;
    }
    return false;
}

// The file at the root, or inside the archive's single top folder; nullopt when neither.
std::optional<std::string> AtRootOrSingleTopFolder(const std::vector<std::string>& names,
                                                   const std::string& file) {
    if (std::find(names.begin(), names.end(), file) != names.end()) return file;
    std::set<std::string> tops;
    for (const auto& name : names) {
        const auto slash = name.find('/');
        // A folder keeps its slash, so "pack/" and "pack/a.txt" both give "pack/", while a file at
        // the root gives its bare name.
        tops.insert(slash == std::string::npos ? name : name.substr(0, slash + 1));
    }
    // One stray file beside the folder is enough to fail: "pack/manifest.json" with "readme.txt"
    // gives two tops. A lone root file gives one top without a slash and fails too.
    if (tops.size() != 1 || tops.begin()->back() != '/') return std::nullopt;
    const std::string inside = *tops.begin() + file;
    if (std::find(names.begin(), names.end(), inside) != names.end()) return inside;
    return std::nullopt;
}

void Prefixed(std::vector<std::string>& into, const std::string& prefix,
              const std::vector<std::string>& problems) {
    for (const auto& problem : problems) into.push_back(prefix + problem);
}

// An entry that can't be read adds one problem and nothing else. Otherwise the UUID and module
// types are kept even when the manifest has problems, so the caller sees whatever could be parsed.
void CheckManifestEntry(zip_t* archive, const std::string& entry, const std::string& prefix,
                        const PackageChecker::Limits& limits, PackageChecker::Result& result) {
    std::string failure;
    const auto text = ReadEntry(archive, entry, limits.manifestBytes, failure);
    if (!text) {
        result.problems.push_back(prefix + entry + " не читается: " + failure);
        return;
    }
    auto manifest = ManifestChecker::Check(*text);
    Prefixed(result.problems, prefix + entry + ": ", manifest.problems);
    if (manifest.headerUuid) result.headerUuids.push_back(*manifest.headerUuid);
    result.moduleTypes.insert(result.moduleTypes.end(), manifest.moduleTypes.begin(), manifest.moduleTypes.end());
}

void CheckArchive(zip_t* archive, PackageKind kind, const PackageChecker::Limits& limits,
                  PackageChecker::Result& result) {
    const auto names = EntryNames(archive);
    // Runs before the branches by kind, as those for worlds and packs return early and would
    // otherwise skip it.
    for (const auto& name : names)
        if (ClimbsOut(name)) result.unsafe.push_back("запись \"" + name + "\" ведёт за пределы пакета");
    if (kind == PackageKind::World) {
        // Set by the kind alone, so a world without level.dat still counts as one.
        result.holdsWorld = true;
        if (!AtRootOrSingleTopFolder(names, "level.dat"))
            result.problems.push_back("нет level.dat ни в корне, ни в единственной папке верхнего уровня");
        return;
    }
    if (kind == PackageKind::Pack) {
        const auto manifest = AtRootOrSingleTopFolder(names, "manifest.json");
        if (!manifest) {
            result.problems.push_back(
                "нет manifest.json ни в корне, ни в единственной папке верхнего уровня");
            return;
        }
        CheckManifestEntry(archive, *manifest, "", limits, result);
        return;
    }
    // An add-on: the outermost folders holding a manifest.json, and the packages inside it.
    std::vector<std::string> packFolders;
    std::vector<std::string> manifests;
    for (const auto& name : names) {
        const std::filesystem::path path(name);
        if (path.filename() != "manifest.json") continue;
        manifests.push_back(name);
    }
    // Shorter names come first, so the manifest of an outer folder is handled before those of the
    // folders inside it, which the prefix test below relies on. Equal lengths fall back to the
    // text, for a stable order.
    std::sort(manifests.begin(), manifests.end(), [](const std::string& a, const std::string& b) {
        return a.size() < b.size() || (a.size() == b.size() && a < b);
    });
    int packs = 0;
    for (const auto& manifest : manifests) {
        const std::string folder = manifest.substr(0, manifest.size() - std::string("manifest.json").size());
        // Folders end in a slash, so "a/" covers "a/b/" but not "ab/". A manifest at the root
        // gives an empty folder, which covers every other folder, and then only the root manifest
        // is checked.
        const bool inner = std::any_of(packFolders.begin(), packFolders.end(), [&](const std::string& outer) {
            return folder.size() > outer.size() && folder.compare(0, outer.size(), outer) == 0;
        });
        if (inner) continue;
        packFolders.push_back(folder);
        ++packs;
        CheckManifestEntry(archive, manifest, "", limits, result);
    }
    for (const auto& name : names) {
        const PackageKind inner = KindOf(name);
        // Add-ons inside an add-on are passed over. This also bounds the recursion: a nested pack
        // or world returns from CheckArchive before reaching this loop.
        if (inner != PackageKind::Pack && inner != PackageKind::World) continue;
        // Counted before reading, so an unreadable nested package is reported as such and not also
        // as an add-on without packages.
        ++packs;
        std::string failure;
        const auto data = ReadEntry(archive, name, limits.nestedPackageBytes, failure);
        if (!data) {
            result.problems.push_back(name + " не читается: " + failure);
            continue;
        }
        auto nested = PackageChecker::CheckData(name, *data, limits);
        Prefixed(result.problems, name + ": ", nested.problems);
        Prefixed(result.unsafe, name + ": ", nested.unsafe);
        result.headerUuids.insert(result.headerUuids.end(), nested.headerUuids.begin(),
                                  nested.headerUuids.end());
        result.moduleTypes.insert(result.moduleTypes.end(), nested.moduleTypes.begin(), nested.moduleTypes.end());
        result.holdsWorld = result.holdsWorld || nested.holdsWorld;
    }
    if (packs == 0)
        result.problems.push_back(
            "в нём нет ни одного пакета (папки с manifest.json или вложенного .mcpack)");
}

// Takes ownership of `source`: it is freed here for an unknown kind, by OpenArchive when opening
// fails, and otherwise along with the archive.
PackageChecker::Result CheckSource(const std::string& name, zip_source_t* source,
                                   const PackageChecker::Limits& limits) {
    PackageChecker::Result result;
    const PackageKind kind = KindOf(name);
    if (kind == PackageKind::Unknown) {
        if (source) zip_source_free(source);
        result.problems.push_back("не пакет игры (.mcpack, .mcaddon или .mcworld)");
        return result;
    }
    // This text remains when the source is null; OpenArchive replaces it when opening fails.
    std::string failure = "нет данных";
    ArchiveHandle archive = source ? OpenArchive(source, failure) : ArchiveHandle(nullptr, zip_discard);
    if (!archive) {
        result.problems.push_back("не читается как zip-архив: " + failure);
        return result;
    }
    CheckArchive(archive.get(), kind, limits, result);
    return result;
}

}  // namespace

PackageChecker::Result PackageChecker::Check(const std::filesystem::path& package) {
    return Check(package, Limits{});
}

PackageChecker::Result PackageChecker::CheckData(const std::string& name, const std::string& data) {
    return CheckData(name, data, Limits{});
}

PackageChecker::Result PackageChecker::Check(const std::filesystem::path& package, const Limits& limits) {
    ZipArchiveWriter::InitialiseLibzip();
    zip_error_t error;
    zip_error_init(&error);
    // Offset 0 and length -1 take the whole file. A null source is passed on and reported by
    // CheckSource.
    zip_source_t* source = zip_source_file_create(package.c_str(), 0, -1, &error);
    zip_error_fini(&error);
    return CheckSource(package.filename().string(), source, limits);
}

PackageChecker::Result PackageChecker::CheckData(const std::string& name, const std::string& data,
                                                 const Limits& limits) {
    ZipArchiveWriter::InitialiseLibzip();
    zip_error_t error;
    zip_error_init(&error);
    // The 0 means libzip neither copies nor frees the buffer, so `data` must outlive the archive.
    // It does, because CheckSource closes the archive before it returns.
    zip_source_t* source = zip_source_buffer_create(data.data(), data.size(), 0, &error);
    zip_error_fini(&error);
    return CheckSource(name, source, limits);
}

}  // namespace fill_converter::packages
