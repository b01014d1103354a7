/*
 * Checks that a file write either replaces the whole file or leaves the old one as it was, and
 * that system error numbers turn into the exception types callers tell apart. Failures are
 * provoked for real, with a read-only folder and a tiny file system, and each is followed by
 * reading the old content back.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "engine/core/AtomicFile.h"
#include "engine/core/Errors.h"
#include "engine/core/FileError.h"
#include "support/FileFaults.h"

using engine::AtomicFile;
using testsupport::TempFolder;

namespace {

// True if the error number raises E or a type derived from it, as the handler catches by reference
// to the base; any other exception gives false.
template <class E>
bool Raises(int errorNumber) {
    try {
        engine::FileError::Throw(errorNumber, "Cannot write", "/x/y");
    } catch (const E&) {
        return true;
    } catch (...) {
    }
    return false;
}

// Directory iteration includes names that start with a dot, so a leftover hidden temporary file
// would be counted.
std::size_t EntriesIn(const std::filesystem::path& folder) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

}  // namespace

TEST(FileError, ErrorNumbersBecomeTheErrorKindsCallersClassify) {
    EXPECT_TRUE(Raises<engine::UnauthorizedAccess>(EACCES));
    EXPECT_TRUE(Raises<engine::UnauthorizedAccess>(EPERM));
    EXPECT_TRUE(Raises<engine::UnauthorizedAccess>(EROFS));
    EXPECT_TRUE(Raises<engine::DiskFull>(ENOSPC));
    EXPECT_TRUE(Raises<engine::DiskFull>(EDQUOT));
    EXPECT_TRUE(Raises<engine::FileNotFound>(ENOENT));
    EXPECT_TRUE(Raises<engine::ArgumentError>(ENOTDIR));
    EXPECT_TRUE(Raises<engine::ArgumentError>(ENAMETOOLONG));
    EXPECT_TRUE(Raises<engine::IOError>(EIO));
    // The check on EIO needs this counterpart: a general I/O error must not be reported as a full
    // disk.
    EXPECT_FALSE(Raises<engine::DiskFull>(EIO));
    try {
        engine::FileError::Throw(ENOSPC, "Cannot write", "/x/y");
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("Disk full."), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("/x/y"), std::string::npos);
    }
}

TEST(AtomicFile, ReplacesTheWholeFileAndLeavesNoTemporary) {
    TempFolder folder;
    const auto file = folder / "a" / "b" / "state.json";
    // The folders a and b do not exist yet, so the write has to create them.
    AtomicFile::Write(file, "first, longer text");
    // Shorter than the first content, so any remains of the old text would show up at the end.
    AtomicFile::Write(file, "second");
    EXPECT_EQ(AtomicFile::Read(file), "second");
    EXPECT_EQ(EntriesIn(file.parent_path()), 1u);
    EXPECT_THROW(AtomicFile::Read(folder / "missing"), engine::FileNotFound);
}

TEST(AtomicFile, AFailedWriteLeavesThePreviousFileIntact) {
    TempFolder folder;
    const auto file = folder / "ro" / "state.json";
    AtomicFile::Write(file, "old");
    testsupport::MakeReadOnly(file.parent_path());
    {
        // Root is not bound by permission bits, so the write must run as an ordinary user to be
        // refused. The block ends that before the file is read back.
        testsupport::Unprivileged user;
        EXPECT_THROW(AtomicFile::Write(file, "new"), engine::UnauthorizedAccess);
    }
    EXPECT_EQ(AtomicFile::Read(file), "old");
}

TEST(AtomicFile, AFullDiskMidWriteLeavesThePreviousFileIntact) {
    TempFolder folder;
    testsupport::SmallTmpfs disk(folder / "disk", 64 * 1024);
    if (!disk.Mounted()) GTEST_SKIP() << "mounting a tmpfs needs root";
    const auto file = folder / "disk" / "state.json";
    AtomicFile::Write(file, "old");
    try {
        // 256 KiB cannot fit on a 64 KiB disk, so the failure comes while data is being written
        // and not when the file is opened.
        AtomicFile::Write(file, std::string(256 * 1024, 'x'));
        FAIL() << "the write should not fit";
    } catch (const engine::DiskFull& e) {
        EXPECT_NE(std::string(e.what()).find("Disk full."), std::string::npos);
    }
    EXPECT_EQ(AtomicFile::Read(file), "old");
    // One entry means that the partly written temporary was removed after the failure.
    EXPECT_EQ(EntriesIn(file.parent_path()), 1u);
}
