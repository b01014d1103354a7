/*
 * Gives localization tests real files to read: it builds a throwaway content folder and sets up
 * localization over it. A test first adjusts the files, the stored locale or the system language,
 * then calls Make, which picks the start locale from them and installs the result as the current
 * settings for references that name none. Table reads run on a worker and finish through the loop,
 * so a test has to step it, as Await does. Teardown drains that work before the folder goes.
 */
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/MainLoop.h"
#include "engine/localization/ILocaleStore.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/tasks/RunUntilComplete.h"

// A content folder with the package's settings and tables, and a loop the test steps.
struct LocalizationFixture : ::testing::Test {
    // Counts saves as well as keeping the code, so a test can tell a user's choice from a start
    // locale that was merely picked.
    struct MemoryStore final : engine::ILocaleStore {
        std::optional<std::string> stored;
        int saves = 0;
        std::optional<std::string> LoadSelectedLocale() override { return stored; }
        void SaveSelectedLocale(const std::string& code) override {
            stored = code;
            ++saves;
        }
    };

    engine::MainLoop loop;
    std::filesystem::path folder;
    std::shared_ptr<MemoryStore> store = std::make_shared<MemoryStore>();
    std::optional<std::string> systemLanguage;

    LocalizationFixture() {
        // The process id and the test name keep test processes that run side by side out of each
        // other's folder.
        folder = std::filesystem::temp_directory_path() /
                 ("localization-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        Write("localization/settings.json",
              R"({"locales": [{"code": "en", "name": "English"}, {"code": "ru", "name": "Русский"},
                              {"code": "de", "name": "Deutsch"}], "fallback": "en", "preload": ["UI"]})");
        Write(
            "localization/UI/en.json",
            R"({"continue": "Continue", "back": "Back", "progress": "{0} of {1}", "popup": {"title": "Hello"}})");
        // Russian lacks "back" and "popup", and German gets no file at all, so tests can reach
        // both the missing entry and the missing table.
        Write("localization/UI/ru.json", R"({"continue": "Продолжить", "progress": "{0} из {1}"})");
    }
    ~LocalizationFixture() override {
        // Table reads still on a worker post back to this loop: let them land before it goes.
        engine::RunUntil(loop, [this] { return loop.OutstandingWork() == 0; });
        loop.Step(0.01);
        // The settings hold a callback that captures this fixture, so the current instance must
        // not stay installed after it.
        engine::LocalizationSettings::SetCurrent(nullptr);
        // With an error code a failed removal is ignored; an exception leaving a destructor would
        // end the test process.
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    void Write(const std::string& key, const std::string& text) {
        const auto path = folder / key;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    std::shared_ptr<engine::LocalizationSettings> Make(
        std::shared_ptr<engine::ILocaleStore> withStore = nullptr) {
        engine::LocalizationOptions options;
        options.contentRoots = {folder};
        options.store = withStore ? withStore : store;
        options.systemLanguage = [this] { return systemLanguage; };
        auto settings = engine::LocalizationSettings::Create(std::move(options));
        engine::LocalizationSettings::SetCurrent(settings);
        return settings;
    }

    template <class T>
    T Await(engine::Task<T> task) {
        if constexpr (std::is_void_v<T>)
            engine::RunUntilComplete(loop, task);
        else
            return engine::RunUntilComplete(loop, task);
    }
};
