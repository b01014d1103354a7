/*
 * Checks the conversion between file paths and file URLs in both directions, and which URL forms
 * count as local. Parsing yields either a plain file or an asset inside an archive, and an empty
 * result for anything else.
 */
#include <gtest/gtest.h>

#include "engine/core/AppPaths.h"
#include "engine/web/FileUrl.h"

using engine::FileUrl;

TEST(FileUrl, EncodesEverySegmentAndDecodesBack) {
    struct Case {
        std::string path, url;
    };
    // Characters with a meaning in URLs must be escaped: # would start a fragment, ? a query and %
    // an escape. Other text is escaped per UTF-8 byte, so one Cyrillic letter becomes two escapes,
    // while - _ . ~ stay as they are.
    const std::vector<Case> cases = {
        {"/data/v1/objectsList.db", "file:///data/v1/objectsList.db"},
        {"/my files/a#b?c%d.txt", "file:///my%20files/a%23b%3Fc%25d.txt"},
        {"/п/аддон.mcaddon", "file:///%D0%BF/%D0%B0%D0%B4%D0%B4%D0%BE%D0%BD.mcaddon"},
        {"/a-b_c.d~e", "file:///a-b_c.d~e"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileUrl::FromPath(c.path), c.url);
        auto target = FileUrl::Parse(c.url);
        ASSERT_TRUE(target) << c.url;
        EXPECT_EQ(target->kind, FileUrl::Target::Kind::File);
        EXPECT_EQ(target->path, c.path);
    }
    // A relative path gets no scheme, and its slashes remain separators.
    EXPECT_EQ(FileUrl::EncodeRelative("v1/scr/a b.png"), "v1/scr/a%20b.png");
    // A percent sign without two hex digits after it is kept as text instead of failing.
    EXPECT_EQ(FileUrl::Decode("100%"), "100%");
    EXPECT_EQ(FileUrl::Decode("%zz%4"), "%zz%4");
}

TEST(FileUrl, ParsesTheLocalFormsAndRejectsTheRest) {
    // Without an archive part after "!/", the jar prefix is dropped and the rest is an ordinary
    // file.
    auto stored = FileUrl::Parse("jar:file:///data/FillData/v1/scr/1.png");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->kind, FileUrl::Target::Kind::File);
    EXPECT_EQ(stored->path, "/data/FillData/v1/scr/1.png");

    auto asset = FileUrl::Parse("jar:file:///base.apk!/assets/v1/a%20b.db");
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->kind, FileUrl::Target::Kind::ArchiveAsset);
    // The archive's own path is discarded and the asset path is relative to the assets folder,
    // already decoded.
    EXPECT_EQ(asset->path, "v1/a b.db");

    EXPECT_EQ(FileUrl::Parse("file://localhost/etc/x")->path, "/etc/x");
    // Refused here are a remote scheme, a foreign host, relative forms, an escaped NUL that would
    // cut a C path short, and an archive URL that names no asset.
    for (const char* bad : {"http://example.invalid/x", "file://otherhost/x", "file:relative", "v1/x.db",
                            "file:///a%00b", "jar:file:///base.apk!/assets/", ""})
        EXPECT_FALSE(FileUrl::Parse(bad)) << bad;
}

TEST(FileUrl, PackageUrlIsThePackageFolderWithATrailingSlash) {
    engine::AppPaths::SetPackageFolder("/opt/app package");
    EXPECT_EQ(FileUrl::PackageUrl(), "file:///opt/app%20package/");
    // The folder is process-wide state, so it is reset for later tests.
    engine::AppPaths::SetPackageFolder({});
}
