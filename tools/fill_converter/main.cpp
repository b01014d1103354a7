// fill_converter FILL_DIR OUT_DIR: converts an authored fill into the catalogue the app ships.
// Exit status: 0 done, 1 the conversion failed (the error chain is on standard error) or, with --strict, a
// package check found a problem; 2 usage error; an
// interrupted run (SIGINT, SIGTERM, SIGHUP) removes its temporary files and ends by that signal.

#include <malloc.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <climits>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>

#include "catalogue/FillFileNames.h"
#include "engine/core/Log.h"
#include "engine/core/MainLoop.h"
#include "engine/tasks/RunUntilComplete.h"
#include "tools/fill_converter/ConversionProgress.h"
#include "tools/fill_converter/FillConverter.h"
#include "tools/fill_converter/cli/ConsoleText.h"
#include "tools/fill_converter/cli/ErrorChain.h"
#include "tools/fill_converter/cli/ProgressBar.h"
#include "tools/fill_converter/files/InterruptCleanup.h"

namespace {

std::string Megabytes(std::uintmax_t bytes) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f МБ", static_cast<double>(bytes) / (1024.0 * 1024.0));
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    // First, before any thread: an interrupted run removes its temporary folders and partial files.
    fill_converter::InterruptCleanup::InstallHandlers();
    CLI::App app{
        "Преобразует наполнение (папки АДДОНЫ и КАТЕГОРИИ) в содержимое приложения: "
        "objectsList.db, addons/ и categories/."};
    std::string fillFolder;
    std::string outputFolder;
    std::string localesFile = catalogue::FillFileNames::AvailableLocalesFileName;
    bool quiet = false;
    bool strict = false;
    app.add_option("FILL_DIR", fillFolder, "Папка наполнения")->required();
    app.add_option("OUT_DIR", outputFolder, "Папка результата; должна существовать и быть пустой")
        ->required();
    app.add_option("--locales", localesFile,
                   "Список языков через запятую (по умолчанию AvailableLocales.txt в рабочей папке)");
    app.add_flag("-q,--quiet", quiet, "Не показывать ход работы");
    app.add_flag("--strict", strict, "Считать ошибками проблемы пакетов (иначе это предупреждения)");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? 0 : 2;
    }

    // Every add-on's archive is built in buffers of a few hundred KB; kept in the heap once freed, they are
    // reused instead of being mapped and faulted in afresh for each add-on (which doubled the packing time).
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);

    auto progress = std::make_shared<fill_converter::ConversionProgress>();
    progress->SetStrict(strict);
    std::unique_ptr<fill_converter::ProgressBar> bar;
    if (!quiet && ::isatty(STDERR_FILENO))
        bar = std::make_unique<fill_converter::ProgressBar>(stderr, progress);

    std::mutex printing;
    engine::Log::SetConsoleEnabled(false);
    engine::Connection listener =
        engine::Log::Subscribe([&](engine::LogLevel level, const std::string& text) {
            if (level == engine::LogLevel::Info && quiet) return;
            const char* kind = level == engine::LogLevel::Warning ? "предупреждение: " : "ошибка: ";
            const std::string line =
                fill_converter::ConsoleText::OneLine(level == engine::LogLevel::Info ? text : kind + text);
            std::lock_guard lock(printing);
            if (bar) {
                bar->PrintLine(line);
            } else {
                std::fprintf(stderr, "%s\n", line.c_str());
            }
        });

    const auto started = std::chrono::steady_clock::now();
    int status = 0;
    {
        engine::MainLoop loop;
        auto converter =
            std::make_shared<fill_converter::FillConverter>(fillFolder, outputFolder, localesFile, progress);
        auto conversion = converter->Convert();
        try {
            engine::RunUntil(
                loop, [&] { return conversion.IsCompleted(); }, 1.0 / 60.0, LONG_MAX);
            conversion.Result();
        } catch (...) {
            const auto lines = fill_converter::ErrorChain::Lines(std::current_exception());
            std::lock_guard lock(printing);
            bar.reset();
            for (const auto& line : lines)
                std::fprintf(stderr, "%s\n", fill_converter::ConsoleText::OneLine(line).c_str());
            status = 1;
        }
    }
    listener.Disconnect();
    bar.reset();
    if (status != 0) return status;
    if (strict && progress->PackageProblems() > 0) {
        std::fprintf(stderr, "Пакеты не прошли проверку: проблем %d.\n", progress->PackageProblems());
        return 1;
    }

    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("Готово за %.2f с: категорий %d, аддонов %d, скринов %d, упаковано %s, предупреждений %d\n",
                seconds, progress->Categories(), progress->Addons(), progress->Screenshots(),
                Megabytes(progress->PackedBytes()).c_str(), progress->PackageProblems());
    return 0;
}
