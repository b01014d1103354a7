/*
 * Feeds LoadResult a table of response codes and error texts and checks both the status and the
 * side effects of each row. A row passes through in one go: the records are cleared, a result is
 * built, its status is read, and then the analytics records and log entries are compared with the
 * row's two flags. Rows whose text fits more than one rule pin down the order in which the rules
 * apply.
 */
#include <gtest/gtest.h>

#include "delivery/LoadResult.h"
#include "engine/core/LogCapture.h"
#include "tests/delivery/DeliveryFixture.h"

using namespace delivery;
using engine::AnalyticsRecord;

namespace {

struct Row {
    std::int64_t code;
    // No text and an empty text are separate rows, and both must give UnknownError with a report
    // but no event.
    std::optional<std::string> error;
    LoadStatus status;
    bool event;  // the "Connection error" event
    bool error_report;
};

class LoadResultTest : public deliverytest::DeliveryTest {};

}  // namespace

TEST_F(LoadResultTest, ClassifiesEveryRowInRuleOrderWithItsReports) {
    // Where two texts meet, the status shows which rule wins. "SSL CA certificate error; Failed to
    // receive data" is a ConnectionError, so the receive rule precedes the SSL one, and the SSL
    // rule in turn precedes the 502 rule, which alone would send an event. The 403 row shows that
    // "Request aborted" does not mean Cancel under a nonzero code.
    const std::vector<Row> rows = {
        {200, std::nullopt, LoadStatus::Success, false, false},
        {200, "Request aborted", LoadStatus::Success, false, false},  // the code decides first
        {0, "Request aborted", LoadStatus::Cancel, false, false},
        {0, "Request timeout after Request aborted", LoadStatus::Cancel, false, false},
        {0, "Cannot resolve destination host", LoadStatus::ConnectionError, true, false},
        {0, "Cannot connect to destination host", LoadStatus::ConnectionError, true, false},
        {0, "Failed to receive data", LoadStatus::ConnectionError, true, false},
        {0, "Received no data in response", LoadStatus::ConnectionError, true, false},
        {0, "SSL CA certificate error; Failed to receive data", LoadStatus::ConnectionError, true, false},
        {0, "SSL CA certificate error", LoadStatus::InternalError, false, false},
        {0, "Unable to complete SSL connection", LoadStatus::InternalError, false, false},
        {0, "Unable to complete SSL connection 502 HTTP/1.1 502 Bad Gateway", LoadStatus::InternalError,
         false, false},
        {0, "502 HTTP/1.1 502 Bad Gateway", LoadStatus::InternalError, true, false},
        {0, "502 HTTP/1.1 502 Bad Gateway Request timeout", LoadStatus::InternalError, true, false},
        {0, "Request timeout", LoadStatus::ConnectionError, true, false},
        {0, "Something else", LoadStatus::UnknownError, true, true},
        {0, "request aborted", LoadStatus::UnknownError, true, true},  // ordinal: case matters
        {0, std::nullopt, LoadStatus::UnknownError, false, true},
        {0, "", LoadStatus::UnknownError, false, true},
        {404, "HTTP/1.1 404 Not Found", LoadStatus::InternalError, false, false},
        {404, std::nullopt, LoadStatus::InternalError, false, false},
        {500, "HTTP/1.1 500 Internal Server Error", LoadStatus::UnknownError, false, true},
        {403, "Request aborted", LoadStatus::UnknownError, false, true},
    };
    for (const auto& row : rows) {
        ClearRecords();
        engine::LogCapture log;
        const LoadResult result(row.code, row.error, "file:///p/v1/a.db");
        const std::string where = std::to_string(row.code) + " '" + row.error.value_or("<none>") + "'";
        EXPECT_EQ(result.GetLoadStatus(), row.status) << where;
        const auto records = Records();
        // The flags add up as numbers: "Something else" expects 2 records and a 404 expects 0. The
        // assertion must stop the test on a mismatch, since records[0] and back() below need
        // elements to exist.
        ASSERT_EQ(records.size(), static_cast<std::size_t>(row.event) + row.error_report) << where;
        if (row.error_report) {
            // The error report comes first when both are made.
            const std::string message =
                std::to_string(row.code) + " " + row.error.value_or("") + " file:///p/v1/a.db";
            EXPECT_EQ(records[0].kind, AnalyticsRecord::Kind::Error) << where;
            EXPECT_EQ(records[0].message, message) << where;
            EXPECT_EQ(records[0].stackTrace, "") << where;
            EXPECT_EQ(log.Count(engine::LogLevel::Error, message), 1) << where;
        }
        if (row.event) {
            // The last element is the event whether it stands alone or follows an error report.
            const auto& event = records.back();
            EXPECT_EQ(event.kind, AnalyticsRecord::Kind::Event) << where;
            EXPECT_EQ(event.name, "Connection error") << where;
            using Params = std::vector<std::pair<std::string, std::string>>;
            // Dereferencing the text relies on the table: a row with event set must have one.
            EXPECT_EQ(event.params, (Params{{"Error", *row.error}, {"UrlToFile", "file:///p/v1/a.db"}}))
                << where;
            EXPECT_TRUE(log.Contains(engine::LogLevel::Info, *row.error)) << where;
        }
        if (!row.error_report) {
            EXPECT_EQ(log.Count(engine::LogLevel::Error, ""), 0) << where;
        }
    }
}
