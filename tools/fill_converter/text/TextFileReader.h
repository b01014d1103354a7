#pragma once
// Reads an authored text file whole, as UTF-8: a byte-order mark selects UTF-8, UTF-16 or UTF-32 and is
// dropped; without one the file must be valid UTF-8 (a file saved in a legacy code page is an error,
// not a text of replacement characters).

#include <filesystem>
#include <string>

namespace fill_converter {

class TextFileReader {
public:
    // Throws engine::FileNotFound when there is no such file, engine::ArgumentError for bad encoding.
    static std::string ReadAllText(const std::filesystem::path& file);
    // The same for bytes already read; `origin` names them in errors.
    static std::string Decode(const std::string& bytes, const std::string& origin);
    // The byte offset of the first invalid UTF-8 sequence, or npos.
    static std::size_t FindInvalidUtf8(const std::string& text);
};

}  // namespace fill_converter
