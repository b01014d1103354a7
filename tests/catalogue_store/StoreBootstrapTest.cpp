/*
 * Drives the start of the catalogue store on real files: a database is built as the packaged one,
 * the provider copies it to the save folder and opens the copy, and the tests read the load
 * status, the executor and one row back. PackageCatalogue writes the source, Init runs the
 * provider's task to its end, and AddonName tells which catalogue was opened. The package and data
 * folders are process-wide settings, so the fixture sets them before a provider starts and clears
 * them afterwards. Faults come from file permissions, a small disk and damaged bytes instead of
 * fakes.
 */
#include <gtest/gtest.h>

#include "catalogue_store/DataBaseCommandExecutorsProvider.h"
#include "delivery/FolderToSave.h"
#include "engine/core/AppPaths.h"
#include "engine/core/MainLoop.h"
#include "engine/tasks/RunUntilComplete.h"
#include "support/FileFaults.h"

using catalogue::DataBaseCommandExecutorsProvider;
using delivery::LoadStatus;

namespace {

// Owns its text, so a statement joined from temporary strings stays valid while the executor runs
// it.
struct Sql : catalogue::ICommand {
    explicit Sql(std::string text) : text(std::move(text)) {}
    std::string Command() const override { return text; }
    std::string text;
};

class StoreTest : public ::testing::Test {
protected:
    StoreTest() {
        engine::AppPaths::SetPackageFolder(folder / "package");
        engine::AppPaths::SetDataFolder(folder / "data");
    }
    // Runs before the members are destroyed, so the static paths are cleared while the temporary
    // folder still exists.
    ~StoreTest() override {
        engine::AppPaths::SetPackageFolder({});
        engine::AppPaths::SetDataFolder({});
    }

    // Can be called again on the same file: the tables are kept and the rows replaced, so after
    // "old" and then "new" the one row is (1, 'new'). The name is pasted between single quotes and
    // must not contain one.
    void PackageCatalogue(const std::string& name) {
        std::filesystem::create_directories(folder / "package" / "v1");
        catalogue::DataBaseCommandExecutor executor((folder / "package" / "v1" / "objectsList.db").string());
        executor.OpenConnection();
        // The tables the app reads, and a Name the tests tell the copies apart by.
        executor.ExecuteNonQuery(
            Sql("CREATE TABLE IF NOT EXISTS Addon(Id INTEGER, Name TEXT, AddonNameLocalizationId INTEGER, "
                "PreviewImageFileKey TEXT, DescrtiptionLocalizationId INTEGER, Versions TEXT);"
                "CREATE TABLE IF NOT EXISTS AddonCategory(AddonId INTEGER, CategoryId INTEGER);"
                "CREATE TABLE IF NOT EXISTS AddonFile(AddonId INTEGER, FileKey TEXT);"
                "CREATE TABLE IF NOT EXISTS AddonImage(Id INTEGER, AddonId INTEGER, ImageFileKey TEXT);"
                "CREATE TABLE IF NOT EXISTS Category(Id INTEGER, CategoryNameLocalizationId INTEGER, "
                "PreviewImageFileKey TEXT);"
                "CREATE TABLE IF NOT EXISTS Localization(Id INTEGER, ru TEXT);"
                "DELETE FROM Addon; INSERT INTO Addon(Id, Name) VALUES(1, '" +
                name + "')"));
        // Disposed before returning, so no executor of the test is still at work on the file when
        // the provider copies it.
        executor.Dispose();
    }

    // An exception of the task comes out of this call, which the damaged catalogue test relies on;
    // a failed copy is read from ObjectsListLoadResult instead.
    void Init(DataBaseCommandExecutorsProvider& provider) {
        auto task = provider.Init();
        engine::RunUntilComplete(loop, task);
    }

    // Needs a successful Init, since a failed copy leaves the executor null.
    std::string AddonName(DataBaseCommandExecutorsProvider& provider) {
        return provider.ObjectsListCommandExecutor()
            ->ExecuteScalar(Sql("SELECT Name FROM Addon WHERE Id = 1"))
            .AsText();
    }

    std::filesystem::path Stored() const { return folder / "data" / "FillData" / "v1" / "objectsList.db"; }

    testsupport::TempFolder folder;
    engine::MainLoop loop;
};

}  // namespace

TEST_F(StoreTest, CopiesThePackagedCatalogueToTheSaveFolderAndOpensItOnce) {
    PackageCatalogue("first");
    auto provider = std::make_shared<DataBaseCommandExecutorsProvider>();
    provider->Close();  // nothing to close yet
    EXPECT_EQ(delivery::FolderToSave::FolderPath(), folder / "data" / "FillData");
    Init(*provider);
    EXPECT_EQ(provider->ObjectsListLoadResult(), LoadStatus::Success);
    ASSERT_TRUE(provider->IsInitialized());
    ASSERT_TRUE(provider->ObjectsListCommandExecutor());
    EXPECT_TRUE(provider->ObjectsListCommandExecutor()->IsOpen());
    EXPECT_EQ(provider->ObjectsListCommandExecutor()->PathToDatabase(), Stored().string());
    EXPECT_EQ(AddonName(*provider), "first");

    // A second Init neither copies nor opens again.
    const auto executor = provider->ObjectsListCommandExecutor();
    // With the source gone another copy could not succeed, so the Success below shows that none
    // was tried.
    std::filesystem::remove(folder / "package" / "v1" / "objectsList.db");
    Init(*provider);
    EXPECT_EQ(provider->ObjectsListCommandExecutor(), executor);
    EXPECT_EQ(provider->ObjectsListLoadResult(), LoadStatus::Success);
    EXPECT_EQ(AddonName(*provider), "first");

    provider->Close();
    // Asks the pointer taken before Close, so it is the executor handed out earlier that must be
    // closed.
    EXPECT_FALSE(executor->IsOpen());
}

TEST_F(StoreTest, EveryStartReplacesTheStoredCatalogueWithThePackagedOne) {
    PackageCatalogue("old");
    auto first = std::make_shared<DataBaseCommandExecutorsProvider>();
    Init(*first);
    first->Close();
    // Both names have three letters, so a comparison of file sizes alone could miss the change.
    PackageCatalogue("new");
    auto second = std::make_shared<DataBaseCommandExecutorsProvider>();
    Init(*second);
    EXPECT_EQ(AddonName(*second), "new");
}

TEST_F(StoreTest, ACurrentCopyIsKeptSoAFolderThatCannotBeWrittenStillStarts) {
    PackageCatalogue("current");
    auto first = std::make_shared<DataBaseCommandExecutorsProvider>();
    Init(*first);
    first->Close();
    // The copy made by the first provider equals the packaged file, so the second start has
    // nothing to write here.
    testsupport::MakeReadOnly(Stored().parent_path());
    auto second = std::make_shared<DataBaseCommandExecutorsProvider>();
    {
        // Root ignores permission bits, so the start runs without privileges; the scope ends
        // before the permissions are put back.
        testsupport::Unprivileged user;
        Init(*second);
    }
    std::filesystem::permissions(Stored().parent_path(), std::filesystem::perms(0755));
    EXPECT_EQ(second->ObjectsListLoadResult(), LoadStatus::Success);
    EXPECT_TRUE(second->IsInitialized());
    EXPECT_EQ(AddonName(*second), "current");
    second->Close();
}

TEST_F(StoreTest, AFailedCopyLeavesNoExecutorAndALaterInitSucceeds) {
    PackageCatalogue("catalogue");
    // Only the folder is made, with no catalogue in it, so Init has to write and meets the
    // read-only folder.
    std::filesystem::create_directories(Stored().parent_path());
    testsupport::MakeReadOnly(Stored().parent_path());
    auto provider = std::make_shared<DataBaseCommandExecutorsProvider>();
    {
        testsupport::Unprivileged user;
        Init(*provider);
    }
    EXPECT_EQ(provider->ObjectsListLoadResult(), LoadStatus::NoAccess);
    EXPECT_FALSE(provider->ObjectsListCommandExecutor());
    EXPECT_FALSE(provider->IsInitialized());

    std::filesystem::permissions(Stored().parent_path(), std::filesystem::perms(0755));
    // The same provider is used again: a failed Init must not count as done, unlike a successful
    // one, which a second call leaves alone.
    Init(*provider);
    EXPECT_EQ(provider->ObjectsListLoadResult(), LoadStatus::Success);
    EXPECT_TRUE(provider->IsInitialized());
    EXPECT_EQ(AddonName(*provider), "catalogue");
}

TEST_F(StoreTest, AFullDiskGivesDiskIsFullThenSpaceLetsTheRetrySucceed) {
    PackageCatalogue("catalogue");
    // Fill the small disk so that the catalogue does not fit, then free it.
    testsupport::SmallTmpfs disk(folder / "data" / "FillData", 64 * 1024);
    if (!disk.Mounted()) GTEST_SKIP() << "mounting a tmpfs needs root";
    // 60 of the 64 KiB are taken, which leaves at most 4 KiB, too little for a catalogue of six
    // tables.
    std::string filler(60 * 1024, 'f');
    testsupport::WriteFile(folder / "data" / "FillData" / "filler", filler);
    auto provider = std::make_shared<DataBaseCommandExecutorsProvider>();
    Init(*provider);
    EXPECT_EQ(provider->ObjectsListLoadResult(), LoadStatus::DiskIsFull);
    EXPECT_FALSE(provider->ObjectsListCommandExecutor());

    // Removing the filler is the only change before the retry, so the lack of space alone explains
    // the first result.
    std::filesystem::remove(folder / "data" / "FillData" / "filler");
    Init(*provider);
    EXPECT_EQ(provider->ObjectsListLoadResult(), LoadStatus::Success);
    EXPECT_EQ(AddonName(*provider), "catalogue");
}

TEST_F(StoreTest, ADamagedCatalogueFailsTheStartWithItsReasonInsteadOfOpeningEmpty) {
    PackageCatalogue("whole");
    const auto packaged = folder / "package" / "v1" / "objectsList.db";
    const std::string whole = testsupport::ReadFile(packaged);
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;
    };
    std::string torn = whole;
    // The first 100 bytes stay whole, so the file still begins like a database and the damage
    // shows only further in. The pattern is the same on each run: byte 100 becomes 3100 modulo
    // 256, which is 28.
    for (std::size_t at = 100; at < torn.size(); ++at) torn[at] = static_cast<char>(at * 31);
    // The reason is the part of the message to look for. Garbage fails at the very start of the
    // file, while the other two keep a genuine beginning and must be caught by a closer check.
    const std::vector<Case> cases = {
        {"garbage", std::string(8192, 'g'), "not a database"},
        {"truncated", whole.substr(0, whole.size() / 2), "cannot be used"},
        {"scrambled pages", torn, "cannot be used"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::WriteFile(packaged, c.bytes);
        // A new provider for each case, so no state of an earlier failure carries over.
        auto provider = std::make_shared<DataBaseCommandExecutorsProvider>();
        try {
            Init(*provider);
            // Reached only when Init returns without throwing, which would mean that the damaged
            // file was accepted.
            ADD_FAILURE() << "opened";
        } catch (const engine::IOError& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("objectsList.db"), std::string::npos) << e.what();
        }
        EXPECT_FALSE(provider->IsInitialized());
        provider->Close();
    }
    // An empty file is refused by the copy already: no executor is made.
    testsupport::WriteFile(packaged, "");
    auto emptied = std::make_shared<DataBaseCommandExecutorsProvider>();
    // Returns normally, unlike the cases above: the copy reports a status, and only a file that
    // was copied and then found unusable throws.
    Init(*emptied);
    EXPECT_NE(emptied->ObjectsListLoadResult(), LoadStatus::Success);
    EXPECT_FALSE(emptied->IsInitialized());

    // A catalogue without a table the screens read is as unusable.
    std::filesystem::remove(packaged);
    PackageCatalogue("whole");
    {
        catalogue::DataBaseCommandExecutor executor(packaged.string());
        executor.OpenConnection();
        // The database itself stays intact, so only a check for the needed tables can refuse it.
        executor.ExecuteNonQuery(Sql("DROP TABLE AddonImage"));
        executor.Dispose();
    }
    auto provider = std::make_shared<DataBaseCommandExecutorsProvider>();
    EXPECT_THROW(Init(*provider), engine::IOError);
    provider->Close();
}

TEST_F(StoreTest, AMissingPackagedCatalogueIsAnInternalError) {
    // PackageCatalogue is not called, so there is no source file; the failure arrives as a status,
    // not as an exception.
    auto provider = std::make_shared<DataBaseCommandExecutorsProvider>();
    Init(*provider);
    EXPECT_EQ(provider->ObjectsListLoadResult(), LoadStatus::InternalError);
    EXPECT_FALSE(provider->IsInitialized());
}
