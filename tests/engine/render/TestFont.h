#pragma once
// The packaged interface font, as the build copies it.

#include <memory>
#include <string>

#include "engine/assets/Font.h"

namespace engine::testing {

inline std::shared_ptr<Font> PackagedFont() {
    static auto font = Font::FromFiles(std::string(APP_BINARY_DIR) + "/package/fonts/DejaVuSans.ttf",
                                       std::string(APP_BINARY_DIR) + "/package/fonts/DejaVuSans-Bold.ttf");
    return font;
}

}  // namespace engine::testing
