/*
 * Redraws a single terminal line whenever the conversion progress reports a change. OnChanged()
 * limits the rate and renders the text, then stores and draws it under _mutex. PrintLine() takes
 * the same mutex, wipes the bar, writes its line and redraws the stored text, so it never touches
 * the progress object.
 */
#include "tools/fill_converter/cli/ProgressBar.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>

#include "tools/fill_converter/ConversionProgress.h"

namespace fill_converter {
namespace {

int TerminalColumns(std::FILE* terminal) {
    winsize size{};
    // A stream that is not a terminal makes ioctl fail, and some terminals report a width of 0;
    // both fall back to 80.
    if (::ioctl(::fileno(terminal), TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
    return 80;
}

// Code points in a UTF-8 text.
std::size_t Columns(const std::string& text) {
    std::size_t count = 0;
    for (unsigned char c : text) count += (c & 0xC0) != 0x80;
    return count;
}

// The last `columns` code points of a text, with an ellipsis in front when it was cut.
std::string TailToFit(const std::string& text, std::size_t columns) {
    if (Columns(text) <= columns) return text;
    if (columns == 0) return {};
    // One column is kept for the ellipsis. "abcdef" in 4 columns keeps 3 code points and gives
    // "…def". The loop stops only on a code point's first byte, so no character is split.
    std::size_t keep = columns - 1;
    std::size_t start = text.size();
    while (start > 0 && keep > 0) {
        --start;
        if ((static_cast<unsigned char>(text[start]) & 0xC0) != 0x80) --keep;
    }
    return "…" + text.substr(start);
}

}  // namespace

ProgressBar::ProgressBar(std::FILE* terminal, std::shared_ptr<ConversionProgress> progress)
    : _terminal(terminal), _progress(std::move(progress)) {
    _subscription = _progress->OnChanged.Subscribe([this] { OnChanged(); });
}

ProgressBar::~ProgressBar() {
    // The subscription captures this, so it ends before the bar is wiped; a later change would
    // otherwise draw again.
    _subscription.Disconnect();
    Clear();
}

std::string ProgressBar::Render(const ConversionProgress& progress, int columns) {
    constexpr int kBarWidth = 24;
    // With 0 folders the divisor becomes 1 and the bar stays empty. For 5 of 10, 24 * 5 / 10 fills
    // 12 cells.
    const int total = std::max(progress.TotalFolders(), 1);
    const int done = std::min(progress.FoldersDone(), total);
    const int filled = kBarWidth * done / total;
    std::string line = "[";
    for (int i = 0; i < kBarWidth; ++i) line += i < filled ? "#" : "-";
    line +=
        "] " + std::to_string(progress.FoldersDone()) + "/" + std::to_string(progress.TotalFolders()) + " ";
    // The last column stays free so that the line does not wrap. At 80 columns, "5/10" makes a
    // 32-column line and leaves 47 for the folder.
    const int room = std::max(columns - 1 - static_cast<int>(Columns(line)), 0);
    return line + TailToFit(progress.CurrentFolder(), static_cast<std::size_t>(room));
}

void ProgressBar::OnChanged() {
    const auto now = std::chrono::steady_clock::now();
    const bool finished = _progress->FoldersDone() >= _progress->TotalFolders();
    // Draws closer than 50 ms apart are dropped, except at the end, so the final count is shown.
    if (!finished && now - _lastDraw < std::chrono::milliseconds(50)) return;
    _lastDraw = now;
    std::string line = Render(*_progress, TerminalColumns(_terminal));
    std::lock_guard lock(_mutex);
    _line = std::move(line);
    DrawLocked();
}

void ProgressBar::DrawLocked() {
    std::fprintf(_terminal, "\r\033[K%s", _line.c_str());
    std::fflush(_terminal);
    _shown = true;
}

void ProgressBar::PrintLine(const std::string& line) {
    std::lock_guard lock(_mutex);
    // Read before ClearLocked(), which resets _shown; a bar that was hidden stays hidden.
    const bool wasShown = _shown;
    ClearLocked();
    std::fprintf(_terminal, "%s\n", line.c_str());
    if (wasShown) DrawLocked();
}

void ProgressBar::Clear() {
    std::lock_guard lock(_mutex);
    ClearLocked();
}

// The caller holds _mutex, which is not recursive, so code already under the lock calls this and
// not Clear().
void ProgressBar::ClearLocked() {
    if (!_shown) return;
    std::fprintf(_terminal, "\r\033[K");
    std::fflush(_terminal);
    _shown = false;
}

}  // namespace fill_converter
