/*
 * Plays the device's part in opening a file: OpenContent checks the file and the active settings,
 * then either starts a configured program or copies the file into the inbox. The failures it
 * detects are thrown as AndroidError with Java class names, so callers can handle them as on a
 * device. The outcome is also raised as an event. RemoveLeftovers deletes the same kind of
 * temporary that ImportIntoGame writes, so it must not run beside an import.
 */
#include "engine/android/DesktopContentOpener.h"

#include <spawn.h>
#include <unistd.h>
#include <sys/wait.h>

#include <system_error>
#include <thread>
#include <vector>

#include "engine/android/AndroidError.h"
#include "engine/android/DeviceEventSink.h"
#include "engine/android/DeviceSettings.h"
#include "engine/core/AppPaths.h"

// POSIX leaves this declaration to the program; the handler inherits this environment.
extern char** environ;

namespace engine::android {

std::filesystem::path DesktopContentOpener::Inbox() {
    return AppPaths::DataFolder() / InboxFolder;
}

void DesktopContentOpener::OpenContent(const std::string& filePath) {
    const DeviceSettings settings = DeviceSettings::Active();
    try {
        std::error_code error;
        if (!std::filesystem::is_regular_file(filePath, error))
            throw AndroidError("java.io.FileNotFoundException", filePath + " (No such file or directory)");
        // A missing game wins over openError, and both win over handlerCommand.
        if (!settings.gameInstalled)
            throw AndroidError("android.content.ActivityNotFoundException",
                               "No Activity found to handle Intent { act=android.intent.action.VIEW "
                               "typ=application/octet-stream flg=0x1 }");
        if (!settings.openError.empty()) throw AndroidError("java.lang.RuntimeException", settings.openError);
        if (!settings.handlerCommand.empty())
            RunHandler(settings.handlerCommand, filePath);
        else
            ImportIntoGame(filePath);
    } catch (const std::exception& e) {
        DeviceEventSink::Raise("open_content", {{"path", filePath}, {"result", e.what()}});
        throw;
    }
    // Outside the try block, so a subscriber that throws here does not cause a second, failing
    // report.
    DeviceEventSink::Raise("open_content", {{"path", filePath}, {"result", "Success"}});
}

int DesktopContentOpener::RemoveLeftovers() {
    int removed = 0;
    std::error_code ec;
    // A missing inbox sets ec, so the loop is skipped and the result is 0.
    for (std::filesystem::directory_iterator it(Inbox(), ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        const std::string name = it->path().filename().string();
        // A bare ".temp" has five characters and is kept; "a.temp" has six and is removed.
        if (!it->is_regular_file(typeError) || name.size() <= 5 || !name.ends_with(".temp")) continue;
        if (::unlink(it->path().c_str()) == 0) ++removed;
    }
    return removed;
}

void DesktopContentOpener::ImportIntoGame(const std::filesystem::path& file) {
    const std::filesystem::path inbox = Inbox();
    std::error_code error;
    std::filesystem::create_directories(inbox, error);
    const std::filesystem::path target = inbox / file.filename();
    std::filesystem::path temp = target;
    temp += ".temp";
    if (!error)
        std::filesystem::copy_file(file, temp, std::filesystem::copy_options::overwrite_existing, error);
    // Renaming within one folder puts the finished copy in place in one step, replacing an earlier
    // import of the same name.
    if (!error) std::filesystem::rename(temp, target, error);
    if (error) {
        std::filesystem::remove(temp);
        throw AndroidError("java.io.IOException",
                           "The game could not import " + file.string() + ": " + error.message());
    }
}

// A normal return means the program was started, not that it has opened the file.
void DesktopContentOpener::RunHandler(const std::string& command, const std::string& filePath) {
    // The program and the path go as separate arguments: no shell sees the path.
    std::vector<std::string> words{command, filePath};
    // These pointers refer into words, which must stay unchanged until the spawn; a null pointer
    // ends the list.
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int status = posix_spawnp(&pid, command.c_str(), nullptr, nullptr, argv.data(), environ);
    // posix_spawnp returns the error number itself, so the message comes from status and not from
    // errno.
    if (status != 0)
        throw AndroidError("android.content.ActivityNotFoundException",
                           "The handler \"" + command +
                               "\" could not be started: " + std::generic_category().message(status));
    // The handler runs on its own; reap it when it has ended so no zombie stays behind.
    std::thread([pid] {
        int ignored = 0;
        waitpid(pid, &ignored, 0);
    }).detach();
}

}  // namespace engine::android
