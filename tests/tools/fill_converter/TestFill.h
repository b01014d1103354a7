#pragma once
// Builds small fills on disk for conversion tests, runs the converter on them and reads back what it
// wrote.

#include <sys/stat.h>
#include <sys/wait.h>
#include <zip.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/DataBaseCommandExecutor.h"
#include "catalogue/general_commands/StringCommand.h"
#include "engine/core/MainLoop.h"
#include "engine/tasks/RunUntilComplete.h"
#include "support/FileFaults.h"
#include "tools/fill_converter/FillConverter.h"
#include "tools/fill_converter/cli/ErrorChain.h"
#include "tools/fill_converter/files/ZipArchiveWriter.h"

namespace fs = std::filesystem;

using testsupport::ReadFile;
using testsupport::WriteFile;

// Two-language text in the fill's format.
inline std::string RuEn(const std::string& ru, const std::string& en) {
    return "ru\n\n\n" + ru + "\n\n---\nen\n\n\n" + en + "\n";
}

// Bytes that start as a PNG picture does, followed by the text: enough for the converter, which looks
// at a screenshot's first bytes only.
inline std::string Png(const std::string& text) {
    return std::string("\x89PNG\r\n\x1a\n", 8) + text;
}

// A uuid made from a text, the same for the same text.
inline std::string UuidFor(const std::string& text) {
    static constexpr char kHex[] = "0123456789abcdef";
    const std::uint64_t halves[] = {std::hash<std::string>{}(text), std::hash<std::string>{}(text + "#")};
    std::string digits;
    for (std::uint64_t half : halves)
        for (int i = 0; i < 16; ++i) digits += kHex[(half >> (4 * i)) & 0xF];
    return digits.substr(0, 8) + "-" + digits.substr(8, 4) + "-" + digits.substr(12, 4) + "-" +
           digits.substr(16, 4) + "-" + digits.substr(20, 12);
}

// A manifest as the game reads it, with uuids of its own for the name.
inline std::string ManifestFor(const std::string& name) {
    return R"({"format_version": 2, "header": {"name": ")" + name + R"(", "uuid": ")" + UuidFor(name + "/h") +
           R"(", "version": [1, 0, 0]}, "modules": [{"type": "resources", "uuid": ")" + UuidFor(name + "/m") +
           R"(", "version": [1, 0, 0]}]})";
}

// A game package: a zip archive holding a manifest.
inline void WritePackage(const fs::path& file, const std::string& name) {
    fs::create_directories(file.parent_path());
    fill_converter::ZipArchiveWriter archive(file);
    archive.AddStoredData("manifest.json", ManifestFor(name));
    archive.Close();
}

// Entry names of a zip archive and whether every entry is stored without compression.
struct ArchiveListing {
    std::vector<std::string> names;
    bool allStored = true;
};

inline ArchiveListing ListArchive(const fs::path& file) {
    ArchiveListing listing;
    int error = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY, &error);
    if (!archive) return listing;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t stat;
        zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat);
        listing.names.emplace_back(stat.name);
        listing.allStored = listing.allStored && stat.comp_method == ZIP_CM_STORE;
    }
    zip_discard(archive);
    return listing;
}

// Descriptors of this process open on a file in the folder or below it (removed files included).
inline int OpenDescriptorsUnder(const fs::path& folder) {
    int count = 0;
    std::error_code error;
    const std::string prefix = folder.string() + "/";
    for (const auto& entry : fs::directory_iterator("/proc/self/fd", error)) {
        std::error_code linkError;
        if (fs::read_symlink(entry.path(), linkError).string().rfind(prefix, 0) == 0) ++count;
    }
    return count;
}

class TestFill {
public:
    TestFill() {
        fs::create_directories(Fill());
        fs::create_directories(Output());
        WriteFile(Locales(), "ru, en");
    }

    fs::path Fill() const { return _folder / "fill"; }
    fs::path Output() const { return _folder / "out"; }
    fs::path Locales() const { return _folder / "AvailableLocales.txt"; }
    fs::path Addon(const std::string& name) const { return Fill() / "АДДОНЫ" / name; }
    fs::path Category(const std::string& name) const { return Fill() / "КАТЕГОРИИ" / name; }
    fs::path Database() const { return Output() / "objectsList.db"; }

    // A complete add-on folder: description, icon, two screenshots and one package.
    void AddAddon(const std::string& name) {
        const fs::path folder = Addon(name);
        WriteFile(folder / "ОПИСАНИЕ.txt",
                  RuEn("Аддон " + name + "\nОписание " + name, "Addon " + name + "\nAbout " + name));
        WriteFile(folder / "icon.png", "icon of " + name);
        WriteFile(folder / "СКР" / "1.png", Png("screen 1"));
        WriteFile(folder / "СКР" / "2.png", Png("screen 2"));
        WritePackage(folder / (name + ".mcpack"), name);
    }

    void AddCategory(const std::string& name, bool withIcon = true) {
        WriteFile(Category(name) / "ЛОКАЛИЗАЦИЯ.txt", RuEn("Категория " + name, "Category " + name));
        if (withIcon) WriteFile(Category(name) / "icon.png", "category icon " + name);
    }

    // Runs a whole conversion; the error chain's lines, or nothing on success.
    std::vector<std::string> Convert() {
        engine::MainLoop loop;
        auto converter =
            std::make_shared<fill_converter::FillConverter>(Fill(), Output(), Locales().string());
        auto task = converter->Convert();
        engine::RunUntil(loop, [&] { return task.IsCompleted(); });
        // Taken while the converter still lives: its executor must be closed on every path.
        DescriptorsOpenAfterRun = OpenDescriptorsUnder(Output());
        return fill_converter::ErrorChain::Lines(task.Error());
    }

    // Rows of a query on the written catalogue, each column as text ("NULL" for NULL).
    std::vector<std::vector<std::string>> Query(const std::string& sql) const {
        auto db = std::make_shared<catalogue::DataBaseCommandExecutor>(Database().string());
        db->OpenConnection();
        std::vector<std::vector<std::string>> rows;
        db->ExecuteReader(catalogue::StringCommand(sql), [&](catalogue::DataBaseReader& reader) {
            while (reader.NextRow()) {
                std::vector<std::string> row;
                for (int column = 0;; ++column) {
                    try {
                        row.push_back(reader.IsNull(column) ? "NULL" : reader.GetText(column));
                    } catch (const engine::ArgumentError&) {
                        break;  // past the last column
                    }
                }
                rows.push_back(std::move(row));
            }
        });
        return rows;
    }

    int DescriptorsOpenAfterRun = 0;

private:
    testsupport::TempFolder _folder;
};

// Points the system's temporary folder (TMPDIR) at a fresh folder while it lives.
class TemporaryFolderRedirect {
public:
    TemporaryFolderRedirect() {
        const char* old = std::getenv("TMPDIR");
        if (old) _previous = old;
        setenv("TMPDIR", _folder.path().c_str(), 1);
    }
    ~TemporaryFolderRedirect() {
        if (_previous.empty())
            unsetenv("TMPDIR");
        else
            setenv("TMPDIR", _previous.c_str(), 1);
    }
    bool Empty() const { return fs::is_empty(_folder.path()); }

private:
    testsupport::TempFolder _folder;
    std::string _previous;
};

// The program itself, run in a folder with its standard output and error captured.
struct ToolRun {
    int status = -1;
    std::string out;
    std::vector<std::string> errLines;
};

inline std::string Quote(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Runs the program in a folder, with its standard output and error captured.
inline ToolRun RunTool(const fs::path& workingFolder, const std::vector<std::string>& arguments) {
    const fs::path out = workingFolder / "stdout.txt";
    const fs::path err = workingFolder / "stderr.txt";
    std::string command =
        "cd " + Quote(workingFolder.string()) + " && " + Quote(APP_BINARY_DIR "/bin/fill_converter");
    for (const auto& argument : arguments) command += " " + Quote(argument);
    command += " >" + Quote(out.string()) + " 2>" + Quote(err.string()) + " </dev/null";
    const int raw = std::system(command.c_str());
    ToolRun run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = ReadFile(out);
    std::istringstream lines(ReadFile(err));
    for (std::string line; std::getline(lines, line);) run.errLines.push_back(line);
    fs::remove(out);
    fs::remove(err);
    return run;
}

using Rows = std::vector<std::vector<std::string>>;
using Lines = std::vector<std::string>;
