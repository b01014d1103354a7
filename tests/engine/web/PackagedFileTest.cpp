/*
 * Checks that packaged files are read whole and byte for byte, and that an empty file stays
 * distinct from one that cannot be read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/PackagedFile.h"
#include "support/FileFaults.h"

namespace {

using engine::PackagedFile;

TEST(PackagedFile, ReadsWholeFilesAndTellsMissingOnesApart) {
    testsupport::TempFolder folder;
    // Bigger than one read chunk, with bytes a text read would stop at.
    std::string big(200 * 1024 + 7, 'x');
    big[5] = '\0';
    big[big.size() - 1] = '\xFF';
    testsupport::WriteFile(folder / "content" / "big.bin", big);
    testsupport::WriteFile(folder / "empty.json", "");
    std::filesystem::create_directories(folder / "folder.json");

    EXPECT_EQ(PackagedFile::Read(folder / "content" / "big.bin"), big);
    // Empty content is still a value; a missing file and a folder both give nullopt.
    EXPECT_EQ(PackagedFile::Read(folder / "empty.json"), std::string());
    EXPECT_EQ(PackagedFile::Read(folder / "missing.json"), std::nullopt);
    EXPECT_EQ(PackagedFile::Read(folder / "folder.json"), std::nullopt);
    EXPECT_FALSE(PackagedFile::Open(folder / "folder.json"));
    auto stream = PackagedFile::Open(folder / "content" / "big.bin");
    ASSERT_TRUE(stream);
    // The size is available from the opened stream before anything is read.
    EXPECT_EQ(SDL_RWsize(stream.get()), static_cast<Sint64>(big.size()));
}

}  // namespace
