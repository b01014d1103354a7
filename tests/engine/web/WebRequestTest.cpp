/*
 * Runs web requests against local files: a request is made for a URL, given a download handler,
 * sent, and waited for with a time limit. The outcome has two sides: the response code and error
 * text describe the request, while HandlerError() carries the exception raised on the receiving
 * side. Sources are ordinary files, unreadable ones, pipes and packaged assets; destinations
 * include folders that refuse writing and a full disk.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fcntl.h>
#include <unistd.h>

#include "engine/assets/Texture2D.h"
#include "engine/core/Errors.h"
#include "engine/core/AppPaths.h"
#include "engine/web/DownloadHandlerFile.h"
#include "engine/web/DownloadHandlerTexture.h"
#include "engine/web/FileUrl.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebRequestError.h"
#include "support/FileFaults.h"

using namespace engine;
using testsupport::ReadFile;
using testsupport::TempFolder;
using testsupport::WriteFile;

namespace {

// An upper limit for a stuck transfer; a finished one returns at once, so the length does not slow
// passing runs.
constexpr auto kWait = std::chrono::seconds(20);

// Makes content in which misplaced blocks show. The first term repeats every 256 bytes, so the
// second shifts it by one for each 4096-byte block: byte 0 is 0 and byte 4096 is 1. A lost,
// repeated or swapped neighbouring block then breaks the comparison.
std::string Pattern(std::size_t size) {
    std::string data(size, '\0');
    for (std::size_t i = 0; i < size; ++i) data[i] = static_cast<char>((i * 131 + i / 4096) & 0xFF);
    return data;
}

// Prepares a file-to-file copy without sending it, so that a test can look at the request in its
// created state first.
std::shared_ptr<WebRequest> FileRequest(const std::filesystem::path& source,
                                        const std::filesystem::path& dest, bool removeOnAbort = true) {
    auto request = WebRequest::Get(FileUrl::FromPath(source));
    request->SetDownloadHandler(std::make_shared<DownloadHandlerFile>(dest, removeOnAbort));
    return request;
}

// The type held by an exception_ptr can be tested only by throwing it again. Gives false both when
// there is no error and when it is of another kind; types derived from E match as well.
template <class E>
bool HandlerErrorIs(const WebRequest& request) {
    try {
        if (request.HandlerError()) std::rethrow_exception(request.HandlerError());
    } catch (const E&) {
        return true;
    } catch (...) {
    }
    return false;
}

// A pipe as the source: the test decides when data arrives and when the body ends.
struct Pipe {
    // While this descriptor is open for writing, a reader waits for more data instead of seeing
    // the end of the body.
    explicit Pipe(const std::filesystem::path& path) : path(path) {
        if (::mkfifo(path.c_str(), 0644) != 0) throw std::runtime_error("mkfifo");
        fd = ::open(path.c_str(), O_RDWR);  // read-write: neither side blocks on open
    }
    ~Pipe() { Close(); }
    // The result is dropped on purpose; the negation quiets the warning about an unused result,
    // which a cast to void alone may not.
    void Send(const std::string& data) const { (void)!::write(fd, data.data(), data.size()); }
    // Resets the descriptor, so the destructor does nothing after an explicit call.
    void Close() {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
    std::filesystem::path path;
    int fd = -1;
};

}  // namespace

TEST(WebRequest, CopiesAFileWithItsSizeAsProgress) {
    TempFolder folder;
    const std::string body = Pattern(3 * 1024 * 1024 + 17);
    WriteFile(folder / "src.bin", body);
    auto request = FileRequest(folder / "src.bin", folder / "dst.bin");
    EXPECT_EQ(request->GetState(), WebRequest::State::Created);
    EXPECT_FLOAT_EQ(request->DownloadProgress(), 0.f);
    request->SendWebRequest();
    ASSERT_TRUE(request->WaitUntilDone(kWait));
    EXPECT_EQ(request->ResponseCode(), 200);
    EXPECT_EQ(request->Error(), "");
    EXPECT_FALSE(request->HandlerError());
    EXPECT_FLOAT_EQ(request->DownloadProgress(), 1.f);
    EXPECT_EQ(request->DownloadedBytes(), body.size());
    EXPECT_TRUE(ReadFile(folder / "dst.bin") == body);
    // A request is good for one sending, even after it has succeeded.
    EXPECT_THROW(request->SendWebRequest(), InvalidOperation);

    // An empty body is a success too.
    WriteFile(folder / "empty", "");
    auto empty = FileRequest(folder / "empty", folder / "empty.out");
    empty->SendWebRequest();
    ASSERT_TRUE(empty->WaitUntilDone(kWait));
    EXPECT_EQ(empty->ResponseCode(), 200);
    EXPECT_TRUE(std::filesystem::exists(folder / "empty.out"));
}

TEST(WebRequest, SourcesThatCannotBeReadGiveTheLocalFileOutcomes) {
    TempFolder folder;
    WriteFile(folder / "secret", "x");
    std::filesystem::permissions(folder / "secret", std::filesystem::perms::none);
    std::filesystem::create_directories(folder / "dir");
    struct Case {
        std::filesystem::path source;
        std::int64_t code;
        std::string error;
    };
    // A path that does not exist gives 404, whether the file or its folder is missing. A source
    // that exists but cannot be read as a file gives code 0 and a receive error.
    const std::vector<Case> cases = {
        {folder / "missing.db", 404, "HTTP/1.1 404 Not Found"},
        {folder / "missing-dir" / "x.db", 404, "HTTP/1.1 404 Not Found"},
        {folder / "dir", 0, "Failed to receive data"},
        {folder / "secret", 0, "Failed to receive data"},
    };
    // Root ignores permission bits, so the "secret" case needs reduced rights. They are taken
    // after the files have been set up and last through the loop.
    testsupport::Unprivileged user;
    for (const auto& c : cases) {
        auto request = FileRequest(c.source, folder / "out");
        request->SendWebRequest();
        ASSERT_TRUE(request->WaitUntilDone(kWait));
        EXPECT_EQ(request->ResponseCode(), c.code) << c.source;
        EXPECT_EQ(request->Error(), c.error) << c.source;
        // The cases share one destination, so a file left by one of them would also fail those
        // after it.
        EXPECT_FALSE(std::filesystem::exists(folder / "out")) << c.source;
    }
}

TEST(WebRequest, AbortStopsATransferAndRemovesItsFileWhenAsked) {
    TempFolder folder;
    for (const bool remove : {true, false}) {
        Pipe pipe(folder / (remove ? "pipe-a" : "pipe-b"));
        const auto dest = folder / (remove ? "a.out" : "b.out");
        auto request = FileRequest(pipe.path, dest, remove);
        request->SendWebRequest();
        pipe.Send("partial");
        // The pipe is still open for writing, so the body has not ended and the request cannot be
        // done.
        EXPECT_FALSE(request->WaitUntilDone(std::chrono::milliseconds(1)));
        // Wait until the handler has created the file, so that the abort has something to remove.
        for (int i = 0; i < 2000 && request->DownloadedBytes() == 0; ++i)
            request->WaitUntilDone(std::chrono::milliseconds(5));
        ASSERT_EQ(request->DownloadedBytes(), 7u);
        EXPECT_FLOAT_EQ(request->DownloadProgress(), 0.f);  // a pipe has no known size
        request->Abort();
        EXPECT_TRUE(request->IsDone());
        EXPECT_EQ(request->ResponseCode(), 0);
        EXPECT_EQ(request->Error(), "Request aborted");
        // The partial file goes or stays according to the handler's removeOnAbort flag.
        EXPECT_EQ(std::filesystem::exists(dest), !remove);
        request->Abort();  // no effect once done
        EXPECT_EQ(request->Error(), "Request aborted");
    }
}

TEST(WebRequest, DestinationFaultsAreRaisedAsErrorKindsOfTheHandler) {
    TempFolder folder;
    WriteFile(folder / "src.bin", Pattern(256 * 1024));
    std::filesystem::create_directories(folder / "ro");
    testsupport::MakeReadOnly(folder / "ro");
    WriteFile(folder / "plainfile", "x");

    auto Run = [&](const std::filesystem::path& dest) {
        auto request = FileRequest(folder / "src.bin", dest);
        request->SendWebRequest();
        EXPECT_TRUE(request->WaitUntilDone(kWait));
        // The source was read without trouble, so the code stays 200; the failure shows in the
        // error text and in the handler's exception.
        EXPECT_EQ(request->ResponseCode(), 200);
        EXPECT_NE(request->Error(), "");
        return request;
    };
    {
        // Confined to this block so that the reduced rights end before the tmpfs mount below,
        // which needs root.
        testsupport::Unprivileged user;
        EXPECT_TRUE(HandlerErrorIs<UnauthorizedAccess>(*Run(folder / "ro" / "x")));
    }
    // Here a plain file stands where a folder is needed, which is a different kind of error from
    // the missing folder in the next check.
    EXPECT_TRUE(HandlerErrorIs<ArgumentError>(*Run(folder / "plainfile" / "x")));
    EXPECT_TRUE(HandlerErrorIs<FileNotFound>(*Run(folder / "nowhere" / "x")));

    // The disk holds 64 KiB and the source has 256 KiB, so writing fails partway. Without root
    // this last check is skipped, after the others have already run.
    testsupport::SmallTmpfs disk(folder / "disk", 64 * 1024);
    if (!disk.Mounted()) GTEST_SKIP() << "mounting a tmpfs needs root";
    auto full = Run(folder / "disk" / "x");
    EXPECT_TRUE(HandlerErrorIs<DiskFull>(*full));
    EXPECT_NE(full->Error().find("Disk full."), std::string::npos);
}

TEST(WebRequest, TextureHandlerDecodesTheBody) {
    TempFolder folder;
    WriteFile(folder / "pic.svg",
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"2\">"
              "<rect width=\"4\" height=\"2\" fill=\"#ff0000\"/></svg>");
    WriteFile(folder / "broken.png", "\x89PNG not really");
    auto handler = std::make_shared<DownloadHandlerTexture>();
    // A jar URL without an archive entry part is read as a plain file path.
    auto request = WebRequest::Get("jar:file://" + (folder / "pic.svg").string());
    request->SetDownloadHandler(handler);
    request->SendWebRequest();
    ASSERT_TRUE(request->WaitUntilDone(kWait));
    EXPECT_EQ(request->ResponseCode(), 200);
    ASSERT_TRUE(handler->Texture());
    EXPECT_EQ(handler->Texture()->width(), 4);
    EXPECT_EQ(handler->Texture()->height(), 2);

    auto badHandler = std::make_shared<DownloadHandlerTexture>();
    auto bad = WebRequest::Get(FileUrl::FromPath(folder / "broken.png"));
    bad->SetDownloadHandler(badHandler);
    bad->SendWebRequest();
    ASSERT_TRUE(bad->WaitUntilDone(kWait));
    // The body arrives, but decoding fails: no texture is kept and the handler reports an IOError.
    EXPECT_FALSE(badHandler->Texture());
    EXPECT_TRUE(HandlerErrorIs<IOError>(*bad));
}

TEST(WebRequest, ArchiveAssetsAreReadThroughSdl) {
    TempFolder folder;
    WriteFile(folder / "v1" / "objectsList.db", "catalogue");
    // The part of the URL after "!/assets/" is looked up below this folder, so base.apk itself
    // need not exist.
    engine::AppPaths::SetPackageFolder(folder.path());  // the assets' root away from Android
    auto asset = WebRequest::Get("jar:file:///base.apk!/assets/v1/objectsList.db");
    asset->SetDownloadHandler(std::make_shared<DownloadHandlerFile>(folder / "out"));
    asset->SendWebRequest();
    auto missing = WebRequest::Get("jar:file:///base.apk!/assets/v1/none.db");
    missing->SendWebRequest();
    ASSERT_TRUE(asset->WaitUntilDone(kWait));
    ASSERT_TRUE(missing->WaitUntilDone(kWait));
    // The package folder is static, so it is cleared for later tests, but only once both requests
    // are done with it.
    engine::AppPaths::SetPackageFolder({});
    EXPECT_EQ(asset->ResponseCode(), 200);
    EXPECT_EQ(ReadFile(folder / "out"), "catalogue");
    EXPECT_EQ(missing->ResponseCode(), 404);
}

TEST(WebRequest, OnlyLocalFileUrlsAreServed) {
    // The constructor itself refuses these, before a handler is set or anything is sent. A bare
    // file name without a scheme is refused too.
    EXPECT_THROW(WebRequest("https://example.invalid/v1/objectsList.db"), WebRequestError);
    EXPECT_THROW(WebRequest("objectsList.db"), WebRequestError);
}
