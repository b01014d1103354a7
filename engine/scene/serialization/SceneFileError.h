#pragma once
// A scene file or template that cannot be loaded: which file, where in it (a JSON pointer such as
// "/children/2/components/0/color", or a line and column for a syntax error) and why.

#include <string>

#include "engine/core/Errors.h"

namespace engine {

class SceneFileError : public Error {
public:
    SceneFileError(std::string file, std::string jsonPath, std::string reason, std::string includedFrom = {})
        : Error(Compose(file, jsonPath, reason, includedFrom)),
          _file(std::move(file)),
          _jsonPath(std::move(jsonPath)),
          _reason(std::move(reason)),
          _includedFrom(std::move(includedFrom)) {}

    const std::string& file() const { return _file; }
    const std::string& jsonPath() const { return _jsonPath; }
    const std::string& reason() const { return _reason; }
    // "other.json at /children/1" when the file was reached through another one.
    const std::string& includedFrom() const { return _includedFrom; }

private:
    static std::string Compose(const std::string& file, const std::string& path, const std::string& reason,
                               const std::string& includedFrom) {
        std::string text = file + ": ";
        if (!path.empty()) text += path + ": ";
        text += reason;
        if (!includedFrom.empty()) text += " (included from " + includedFrom + ")";
        return text;
    }

    std::string _file;
    std::string _jsonPath;
    std::string _reason;
    std::string _includedFrom;
};

}  // namespace engine
