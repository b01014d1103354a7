#include "tools/fill_converter/files/ZipArchiveWriter.h"

#include <zip.h>

#include "engine/core/Errors.h"

namespace fill_converter {

ZipArchiveWriter::ZipArchiveWriter(const std::filesystem::path& archivePath) : _archivePath(archivePath) {
    int code = 0;
    _archive = zip_open(archivePath.c_str(), ZIP_CREATE | ZIP_EXCL, &code);
    if (!_archive) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const std::string message = zip_error_strerror(&error);
        zip_error_fini(&error);
        throw engine::IOError("Не удалось создать архив " + archivePath.string() + ": " + message);
    }
}

ZipArchiveWriter::~ZipArchiveWriter() {
    if (_archive) zip_discard(_archive);
}

void ZipArchiveWriter::ThrowArchiveError(const std::string& what) {
    const std::string message = zip_error_strerror(zip_get_error(_archive));
    throw engine::IOError(what + ": " + message);
}

void ZipArchiveWriter::AddStoredFile(const std::string& entryName, const std::filesystem::path& source) {
    zip_source_t* data = zip_source_file(_archive, source.c_str(), 0, -1);
    if (!data) ThrowArchiveError("Не удалось прочитать " + source.string());
    const zip_int64_t index = zip_file_add(_archive, entryName.c_str(), data, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(data);
        ThrowArchiveError("Не удалось добавить " + source.string() + " в архив");
    }
    if (zip_set_file_compression(_archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0) != 0)
        ThrowArchiveError("Не удалось добавить " + source.string() + " в архив без сжатия");
}

void ZipArchiveWriter::Close() {
    if (!_archive) return;
    if (zip_close(_archive) != 0) ThrowArchiveError("Не удалось записать архив " + _archivePath.string());
    _archive = nullptr;
}

}  // namespace fill_converter
