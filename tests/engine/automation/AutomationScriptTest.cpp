/*
 * Checks how AutomationScript turns lines of JSON into typed commands and how it reports the lines
 * it refuses. Parse takes the text and Load a file; both give the commands in script order, and a
 * bad line throws an AutomationScriptError that carries the line number and the reason. No scene
 * or driver is needed, since parsing alone checks fields, types and ranges before anything runs.
 * Defaults are pinned here as well, so changing one in the parser means changing it in these
 * tests.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/automation/AutomationScript.h"
#include "support/FileFaults.h"

using namespace engine;

TEST(AutomationScriptTest, ParsesEveryCommandWithItsFieldsAndDefaults) {
    // The script mixes in a blank line, a Windows line ending, a key name in lower case and
    // non-ASCII text, so that each is covered next to ordinary commands.
    const std::string script =
        "{\"cmd\":\"tap\",\"target\":\"continueButton\"}\n"
        "\n"
        "{\"cmd\":\"tap_at\",\"x\":270,\"y\":480}\r\n"
        "{\"cmd\":\"drag\",\"target\":\"List\",\"dy\":-600}\n"
        "{\"cmd\":\"scroll_to\",\"text\":\"Item 7\"}\n"
        "{\"cmd\":\"key\",\"key\":\"escape\"}\n"
        "{\"cmd\":\"wait\",\"seconds\":1.5}\n"
        "{\"cmd\":\"wait_for\",\"target\":\"Root/popup\",\"state\":\"gone\",\"timeout\":3}\n"
        "{\"cmd\":\"wait_idle\"}\n"
        "{\"cmd\":\"expect\",\"target\":\"label\",\"text\":\"Hi\",\"is_on\":false,\"active\":true}\n"
        "{\"cmd\":\"expect\",\"text\":\"Hi\",\"comment\":\"selects by text\"}\n"
        "{\"cmd\":\"screenshot\",\"file\":\"out.png\"}\n"
        "{\"cmd\":\"type\",\"target\":\"searchField\",\"text\":\"меб\"}\n"
        "{\"cmd\":\"key\",\"key\":\"Delete\"}\n";
    const auto commands = AutomationScript::Parse(script);
    // Fourteen lines with one blank among them give 13 commands, so from the second command on the
    // line number is the index plus 2.
    ASSERT_EQ(commands.size(), 13u);

    EXPECT_EQ(commands[0].kind, AutomationCommandKind::Tap);
    EXPECT_EQ(commands[0].selector.target, "continueButton");
    EXPECT_EQ(commands[0].line, 1);
    EXPECT_EQ(commands[1].kind, AutomationCommandKind::TapAt);
    EXPECT_EQ(commands[1].line, 3);  // blank lines count
    // The source is the line without its carriage return, so it can be quoted in messages as it
    // stands.
    EXPECT_EQ(commands[1].source, "{\"cmd\":\"tap_at\",\"x\":270,\"y\":480}");
    EXPECT_FLOAT_EQ(commands[1].y, 480.f);
    // A drag needs only one of dx and dy; the one left out is 0. Its duration, left out as well,
    // is 0.3 s.
    EXPECT_FLOAT_EQ(commands[2].dx, 0.f);
    EXPECT_FLOAT_EQ(commands[2].dy, -600.f);
    EXPECT_DOUBLE_EQ(commands[2].seconds, 0.3);
    EXPECT_EQ(commands[3].selector.text, std::optional<std::string>("Item 7"));
    EXPECT_TRUE(commands[3].selector.target.empty());
    EXPECT_EQ(commands[4].key, Key::Escape);
    EXPECT_DOUBLE_EQ(commands[5].seconds, 1.5);
    EXPECT_EQ(commands[6].state, AutomationWaitState::Gone);
    EXPECT_DOUBLE_EQ(commands[6].timeout, 3.0);
    // The default timeout, as the command names none.
    EXPECT_DOUBLE_EQ(commands[7].timeout, 10.0);
    EXPECT_EQ(commands[8].selector.target, "label");
    // With a target present, the text of an expect is the value to compare. Without one, as in the
    // next command, the same field selects the object and there is nothing to compare. The comment
    // field is accepted and has no effect on either.
    EXPECT_EQ(commands[8].expectText, std::optional<std::string>("Hi"));
    EXPECT_EQ(commands[8].expectIsOn, std::optional<bool>(false));
    EXPECT_EQ(commands[8].expectActive, std::optional<bool>(true));
    EXPECT_EQ(commands[9].selector.text, std::optional<std::string>("Hi"));
    EXPECT_FALSE(commands[9].expectText);
    EXPECT_EQ(commands[10].file, "out.png");
    EXPECT_EQ(commands[11].kind, AutomationCommandKind::Type);
    EXPECT_EQ(commands[11].selector.target, "searchField");  // "text" is what is typed, not a selector
    EXPECT_FALSE(commands[11].selector.text);
    EXPECT_EQ(commands[11].typed, "меб");
    EXPECT_EQ(commands[12].keyName, "Delete");
    // Written as "escape" in the script: key names match whatever their case and are stored in one
    // spelling.
    EXPECT_EQ(commands[4].keyName, "Escape");
}

TEST(AutomationScriptTest, BadLinesNameTheLineAndTheReason) {
    struct Case {
        std::string line;
        std::string reason;
    };
    // Each reason is only a part of the full message. A misspelt field such as "timeot" is refused
    // by name, as ignoring it would leave the default in force unnoticed. The limits are tested
    // from outside: a timeout of 0 is too small and 86401 is one second over the longest wait.
    // 1e308 is a valid number in JSON, so only the range check can stop it.
    const Case cases[] = {
        {"{\"cmd\":\"tap\"", "not valid JSON"},
        {"[1,2]", "a command must be a JSON object"},
        {"{\"target\":\"x\"}", "missing \"cmd\""},
        {"{\"cmd\":\"fly\"}", "unknown command \"fly\""},
        {"{\"cmd\":\"tap\"}", "needs \"target\" or \"text\""},
        {"{\"cmd\":\"tap\",\"target\":\"\"}", "\"target\" must be a non-empty string"},
        {"{\"cmd\":\"tap\",\"target\":\"x\",\"timeot\":3}", "\"tap\" takes no field \"timeot\""},
        {"{\"cmd\":\"tap_at\",\"x\":1}", "missing \"y\""},
        {"{\"cmd\":\"tap_at\",\"x\":\"1\",\"y\":2}", "\"x\" must be a number"},
        {"{\"cmd\":\"drag\",\"target\":\"x\"}", "\"drag\" needs \"dx\" or \"dy\""},
        {"{\"cmd\":\"wait\",\"seconds\":-1}", "\"seconds\" must not be negative"},
        {"{\"cmd\":\"wait_for\",\"target\":\"x\",\"state\":\"hidden\"}",
         "\"state\" must be \"visible\" or \"gone\""},
        {"{\"cmd\":\"wait_idle\",\"timeout\":0}", "\"timeout\" must be greater than 0"},
        {"{\"cmd\":\"wait\",\"seconds\":1e308}", "\"seconds\" must be at most 86400 seconds"},
        {"{\"cmd\":\"wait_for\",\"target\":\"x\",\"timeout\":86401}",
         "\"timeout\" must be at most 86400 seconds"},
        {"{\"cmd\":\"expect\",\"target\":\"x\"}",
         "\"expect\" needs \"text\", \"is_on\", \"active\", \"count\" or \"columns\""},
        {"{\"cmd\":\"expect\",\"target\":\"x\",\"columns\":0}", "\"columns\" must be a whole number from 1"},
        {"{\"cmd\":\"resize\",\"width\":1920}", "missing \"height\""},
        {"{\"cmd\":\"resize\",\"width\":1920.5,\"height\":1200}", "\"width\" must be a whole number from 1 to 8192"},
        {"{\"cmd\":\"resize\",\"width\":9000,\"height\":1200}", "\"width\" must be a whole number from 1 to 8192"},
        {"{\"cmd\":\"expect\",\"target\":\"x\",\"is_on\":1}", "\"is_on\" must be true or false"},
        {"{\"cmd\":\"key\",\"key\":\"F13\"}", "unknown key \"F13\""},
        {"{\"cmd\":\"type\",\"text\":\"x\"}", "\"type\" needs \"target\""},
        {"{\"cmd\":\"type\",\"target\":\"x\"}", "missing \"text\""},
        {"{\"cmd\":\"screenshot\",\"file\":\"\"}", "\"file\" must not be empty"},
        {"{\"cmd\":\"wait\",\"seconds\":1,\"clock\":\"wall\"}", "\"clock\" must be \"game\" or \"real\""},
        {"{\"cmd\":\"wait_for\",\"target\":\"x\",\"optional\":1}", "\"optional\" must be true or false"},
        {"{\"cmd\":\"wheel\",\"target\":\"x\"}", "\"wheel\" needs \"dx\" or \"dy\""},
        {"{\"cmd\":\"wheel\",\"dy\":-3}", "needs \"target\" or \"text\""},
        {"{\"cmd\":\"drag\",\"x\":10,\"dy\":5}", "missing \"y\""},
        {"{\"cmd\":\"drag\",\"target\":\"List\",\"x\":10,\"y\":5,\"dy\":5}", "not both"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // The bad line is third, after a good command and a blank line. The good commands around
        // it do not help: one bad line makes the whole script fail.
        const std::string script = "{\"cmd\":\"back\"}\n\n" + c.line + "\n{\"cmd\":\"quit\"}\n";
        try {
            AutomationScript::Parse(script);
            // Reached only when Parse did not throw. It records the failure without ending the
            // test, so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const AutomationScriptError& e) {
            EXPECT_EQ(e.line(), 3);
            EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.reason();
            const std::string what = e.what();
            // Searching backwards from position 0 can match only at the start, so this checks that
            // the message begins with the line number and the quoted line.
            EXPECT_EQ(what.rfind("line 3: " + c.line + ": ", 0), 0u) << what;
        }
    }
}

TEST(AutomationScriptTest, AnEchoedLineHasNoControlCharactersAndIsCutWhenLong) {
    // The first line holds a raw escape character, which could change a terminal's display if
    // echoed. The second carries a name of 1,048,576 letters and never closes its object, so it
    // fails to parse and the error has to quote it in shortened form.
    for (const std::string& line : {std::string("{\"cmd\":\"fly\x1b[2J\"}"),
                                    "{\"cmd\":\"tap\",\"target\":\"" + std::string(1 << 20, 'a') + "\","}) {
        try {
            AutomationScript::Parse(line + "\n");
            ADD_FAILURE() << "no error";
        } catch (const AutomationScriptError& e) {
            const std::string what = e.what();
            EXPECT_LT(what.size(), 1000u);
            EXPECT_EQ(std::count_if(what.begin(), what.end(),
                                    [](unsigned char c) { return c < 0x20 || c == 0x7f; }),
                      0)
                << what;
        }
    }
}

TEST(AutomationScriptTest, WaitsOnEitherClockWaitForMayGoOnAndWheelAndDragFromAPointParse) {
    // Covers the forms that depend on which fields are present: a wait with a named clock, a
    // wait_for that may time out, and a drag that starts from a point and not from an object.
    const auto commands = AutomationScript::Parse(
        "{\"cmd\":\"wait\",\"seconds\":1,\"clock\":\"real\"}\n"
        "{\"cmd\":\"wait\",\"seconds\":2,\"clock\":\"game\"}\n"
        "{\"cmd\":\"wait_for\",\"target\":\"adCloseButton\",\"timeout\":3,\"optional\":true}\n"
        "{\"cmd\":\"wheel\",\"target\":\"List\",\"dy\":-3}\n"
        "{\"cmd\":\"drag\",\"x\":270,\"y\":500,\"dy\":-200}\n");
    ASSERT_EQ(commands.size(), 5u);
    EXPECT_EQ(commands[0].clock, AutomationClock::Real);
    EXPECT_EQ(commands[1].clock, AutomationClock::Game);
    EXPECT_TRUE(commands[2].optional);
    EXPECT_EQ(commands[3].kind, AutomationCommandKind::Wheel);
    EXPECT_EQ(commands[3].selector.target, "List");
    EXPECT_FLOAT_EQ(commands[3].dy, -3.f);
    EXPECT_FLOAT_EQ(commands[3].dx, 0.f);
    // The flag tells the two kinds of drag apart, since x and y alone could not: 0 is a valid
    // coordinate. The selector stays empty in this form.
    EXPECT_TRUE(commands[4].fromPoint);
    EXPECT_TRUE(commands[4].selector.empty());
    EXPECT_FLOAT_EQ(commands[4].x, 270.f);
    EXPECT_FLOAT_EQ(commands[4].y, 500.f);
    // A wait that names no clock must not run on real time.
    EXPECT_FALSE(AutomationScript::Parse("{\"cmd\":\"wait\",\"seconds\":1}")[0].clock ==
                 AutomationClock::Real);
}

TEST(AutomationScriptTest, LoadingAMissingScriptSaysSo) {
    testsupport::TempFolder folder;
    EXPECT_THROW(AutomationScript::Load(folder / "none.jsonl"), FileNotFound);
    // The first three bytes are the UTF-8 byte order mark that some editors put at the start of a
    // file. It must not spoil the first command.
    testsupport::WriteFile(folder / "s.jsonl", "\xEF\xBB\xBF{\"cmd\":\"quit\"}\n");
    const auto commands = AutomationScript::Load(folder / "s.jsonl");
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].kind, AutomationCommandKind::Quit);
}

TEST(AutomationScriptTest, SelectorsTakeAnIndexExpectACountAndTapsMayBeOptional) {
    // The index counts from 0 and belongs to the selector, so tap and wait_for share it. The count
    // belongs to expect alone and stands beside the selector.
    const auto commands = AutomationScript::Parse(
        "{\"cmd\":\"tap\",\"target\":\"openAddonButton\",\"index\":2,\"optional\":true}\n"
        "{\"cmd\":\"expect\",\"target\":\"addonNameText\",\"count\":18}\n"
        "{\"cmd\":\"wait_for\",\"text\":\"Cozy\",\"index\":1}\n");
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].selector.index, 2);
    EXPECT_TRUE(commands[0].optional);
    EXPECT_EQ(commands[1].expectCount, std::optional<int>(18));
    // Without an index the first match is meant, so older scripts and single matches need no extra
    // field.
    EXPECT_EQ(commands[1].selector.index, 0);
    EXPECT_EQ(commands[2].selector.index, 1);

    // An index must be a whole number from 0 and a count must be a number. The last line is well
    // formed, but a plain wait has nothing that could be optional, so the field is refused there.
    for (const char* bad : {"{\"cmd\":\"tap\",\"target\":\"x\",\"index\":-1}",
                            "{\"cmd\":\"tap\",\"target\":\"x\",\"index\":1.5}",
                            "{\"cmd\":\"expect\",\"target\":\"x\",\"count\":\"two\"}",
                            "{\"cmd\":\"wait\",\"seconds\":1,\"optional\":true}"}) {
        SCOPED_TRACE(bad);
        // These strings have no line break at the end, so a last line without one has to be
        // checked like the others.
        EXPECT_THROW(AutomationScript::Parse(bad), AutomationScriptError);
    }
}
