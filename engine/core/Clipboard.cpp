/*
 * Passes text to the installed backend or keeps it in memory, deciding separately for reading and
 * writing, so a backend with only one function leaves the other direction on the stored text.
 */
#include "engine/core/Clipboard.h"

namespace engine {
namespace {
struct ClipboardState {
    Clipboard::Backend backend;
    std::string text;
};
ClipboardState& ClipboardData() {
    static ClipboardState state;
    return state;
}
}  // namespace

void Clipboard::SetText(const std::string& utf8) {
    auto& c = ClipboardData();
    if (c.backend.set)
        c.backend.set(utf8);
    else
        c.text = utf8;
}

std::string Clipboard::GetText() {
    auto& c = ClipboardData();
    return c.backend.get ? c.backend.get() : c.text;
}

void Clipboard::SetBackend(Backend backend) {
    ClipboardData().backend = std::move(backend);
}
// Text stored in memory earlier was not touched by the backend and becomes readable again.
void Clipboard::ClearBackend() {
    ClipboardData().backend = {};
}

}  // namespace engine
