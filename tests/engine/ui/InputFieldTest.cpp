/*
 * Tests a one-line text field from end to end: platform events go in through the UI, and the
 * checks read back the text, caret offset, selection, composition, clipboard, on-screen keyboard
 * and, in the last two tests, rendered pixels. The fixture builds the field with its text, caret,
 * placeholder and clear button, and records its change and submit notifications. A test has to
 * focus the field before typed text counts. Events take effect at once, so text is checked right
 * after them, while pixels need a frame before the capture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/core/Clipboard.h"
#include "engine/core/Input.h"
#include "engine/render/ScreenKeyboard.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputCaret.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/TextBoundaries.h"

namespace engine::testing {
namespace {

// "é" written as e + COMBINING ACUTE ACCENT: one grapheme of three bytes.
const std::string kCombinedE = "e\xCC\x81";

class InputFieldTest : public UiFixture {
protected:
    // The keyboard and the clipboard are reached through static calls, so what an earlier test
    // left in them would still be there; both are reset before the tree is built. The caret object
    // hangs under the text object and so shares its transform, while the placeholder sits beside
    // the text under the same mask.
    InputFieldTest() {
        ScreenKeyboard::Reset();
        Clipboard::SetText("");
        auto background = Panel("searchField", nullptr, {40, 1400, 800, 120}, Color(0.9f, 0.9f, 0.9f));
        GameObject& root = background->gameObject();
        auto area = Box("TextArea", &root, {24, 0, 640, 120});
        area->AddComponent<RectMask2D>();
        auto textObject = scene.CreateGameObject("Text", area.Get());
        textObject->rectTransform().StretchToParent();
        text = textObject->AddComponent<Text>();
        text->SetFontSize(40);
        text->SetAlignment(TextAnchor::MiddleLeft);
        auto caretObject = scene.CreateGameObject("Caret", textObject.Get());
        caretObject->rectTransform().StretchToParent();
        caretObject->AddComponent<InputCaret>();
        auto placeholderObject = scene.CreateGameObject("Placeholder", area.Get());
        placeholderObject->rectTransform().StretchToParent();
        placeholder = placeholderObject->AddComponent<Text>();
        placeholder->SetText("Search");
        // The text area ends at 24 + 640 = 664 and this button starts at 690, so a tap on the text
        // does not land on it. The field's centre, at x 400, is inside the text area, which lets
        // Focus tap there without clearing anything.
        auto clear = Panel("clearButton", &root, {690, 10, 100, 100}, Color(0.5f, 0.5f, 0.5f));
        clearButton = clear->gameObject().AddComponent<Button>();

        field = root.AddComponent<InputField>();
        field->SetTextComponent(text);
        field->SetPlaceholder(Handle<Graphic>(placeholder.Get()));
        field->SetClearButton(clearButton);
        listening.Add(
            field->onValueChanged().Subscribe([this](const std::string& v) { changes.push_back(v); }));
        listening.Add(field->onSubmit().Subscribe([this](const std::string& v) { submitted.push_back(v); }));
        Frame();
    }
    ~InputFieldTest() override { ScreenKeyboard::Reset(); }

    // World space is window pixels with y upwards, the same space pointer events use, so the
    // result goes to Tap without Px. The centre at (440, 1460) canvas units comes out at about
    // (220, 730).
    Vec2 FieldCentre() { return field->rectTransform().WorldRect().center(); }
    void Focus() {
        Tap(FieldCentre());
        Frame();
    }
    void Type(const std::string& typed) { Send(PlatformEventType::TextInput, "", typed); }
    // Carries an input method's unfinished text and the cursor within it. A following Type commits
    // the composition, and an empty string drops it.
    void Compose(const std::string& composing, int cursor) {
        PlatformEvent e;
        e.type = PlatformEventType::TextEditing;
        e.text = composing;
        e.editCursor = cursor;
        ui.HandleEvent(e);
    }
    // The flags are positional, shift before control, so Ctrl+Left is Key("Left", false, true).
    // The method shares its name with the engine's Key type, yet Key::Enter still compiles in the
    // tests because name lookup before :: ignores functions.
    void Key(const std::string& key, bool shift = false, bool control = false) {
        PlatformEvent e;
        e.type = PlatformEventType::Key;
        e.key = key;
        e.shift = shift;
        e.control = control;
        ui.HandleEvent(e);
    }
    void Send(PlatformEventType type, const std::string& key, const std::string& typed) {
        PlatformEvent e;
        e.type = type;
        e.key = key;
        e.text = typed;
        ui.HandleEvent(e);
    }

    Handle<Text> text;
    Handle<Text> placeholder;
    Handle<Button> clearButton;
    Handle<InputField> field;
    std::vector<std::string> changes;
    std::vector<std::string> submitted;
    // Declared after the vectors, so it is destroyed before them; the callbacks it holds push into
    // those vectors through this.
    Connections listening;
};

TEST_F(InputFieldTest, TypingInsertsAtTheCaretAndShowsThePlaceholderOrTheClearButton) {
    Type("lost");  // no focus: nothing
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(placeholder->gameObject().activeSelf());
    EXPECT_FALSE(clearButton->gameObject().activeSelf());

    Focus();
    EXPECT_TRUE(field->isFocused());
    EXPECT_TRUE(ScreenKeyboard::IsVisible());
    Type("меб");
    Type("ель");
    EXPECT_EQ(field->text(), "мебель");
    EXPECT_EQ(text->text(), "мебель");
    // One notification for each insertion, carrying the whole new text and not the added piece.
    // The text typed without focus left no entry.
    EXPECT_EQ(changes, (std::vector<std::string>{"меб", "мебель"}));
    EXPECT_FALSE(placeholder->gameObject().activeSelf());
    EXPECT_TRUE(clearButton->gameObject().activeSelf());

    Key("Left");
    Key("Left");
    // The two Left presses passed "л" and "ь", two bytes each in UTF-8, so the insertion point is
    // four bytes before the end, right after "е".
    Type("x");
    EXPECT_EQ(field->text(),
              "меб"
              "е"
              "x"
              "ль");
    Key("Home");
    Type("Big ");
    EXPECT_EQ(field->text(),
              "Big меб"
              "е"
              "x"
              "ль");
    Type("a\r\nb\tc");  // one line: breaks and tabs become spaces
    // The \r\n pair gives one space, not two. The caret was still behind "Big ", so the
    // pasted-looking run lands between that and the first Cyrillic letter.
    EXPECT_EQ(field->text(),
              "Big a b cмеб"
              "е"
              "x"
              "ль");

    Tap(clearButton->rectTransform().WorldRect().center());
    Frame();
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(changes.back(), "");
    EXPECT_TRUE(placeholder->gameObject().activeSelf());
    EXPECT_FALSE(clearButton->gameObject().activeSelf());
    EXPECT_TRUE(field->isFocused());  // the clear button is part of the field
}

TEST_F(InputFieldTest, AnImeCompositionShowsInPlaceUntilItIsCommitted) {
    Focus();
    Type("ab");
    Key("Left");
    // Drops the entry made by typing "ab", so that the later checks see only what the composition
    // and its commit raise.
    changes.clear();
    Compose("ni", 2);
    EXPECT_EQ(field->text(), "ab");
    EXPECT_EQ(field->composition(), "ni");
    EXPECT_EQ(text->text(), "anib");
    // An offset into the displayed text, not the stored one: the caret after "a" is at 1, and the
    // cursor 2 inside "ni" gives 1 + 2 = 3.
    EXPECT_EQ(field->DisplayCaret(), 3u);
    EXPECT_GT(field->LocalXOf(3), field->LocalXOf(1));  // the underline spans the composition
    EXPECT_TRUE(changes.empty());
    Key("Backspace");  // the IME's own editing: the text stays
    EXPECT_EQ(field->text(), "ab");
    Compose("你", 1);
    EXPECT_EQ(text->text(), "a你b");
    Type("你");
    EXPECT_EQ(field->text(), "a你b");
    EXPECT_EQ(field->composition(), "");
    // Caret positions are byte offsets: "a" takes one byte and "你" three, so this is 4.
    EXPECT_EQ(field->caretPosition(), std::string("a你").size());
    EXPECT_EQ(changes, std::vector<std::string>{"a你b"});
    Compose("x", 1);
    Compose("", 0);  // given up
    EXPECT_EQ(text->text(), "a你b");
}

TEST_F(InputFieldTest, BackspaceDeleteAndArrowsWorkOnWholeGraphemesAndCtrlOnWords) {
    Focus();
    const std::string thumbs = "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD";  // thumbs up with a skin tone
    Type("caf" + kCombinedE + thumbs);
    // One press has to remove all eight bytes of the emoji, that is the thumb and its skin tone
    // together, and the next one all three bytes of the combined letter.
    Key("Backspace");
    EXPECT_EQ(field->text(), "caf" + kCombinedE);
    Key("Backspace");
    EXPECT_EQ(field->text(), "caf");
    Type(kCombinedE + "s");
    Key("Left");
    Key("Left");
    EXPECT_EQ(field->caretPosition(), 3u);  // before the whole "é"
    Key("Delete");
    EXPECT_EQ(field->text(), "cafs");

    // Setting the text moves the caret to the end, 15; had it stayed at 3, the first jump would
    // give 0. Ctrl+Left stops at word starts (10, then 6) and Ctrl+Right at a word's end (9).
    // Deleting back from 9 removes "big" and leaves two spaces; deleting forward from 6 then takes
    // the second space along with "world".
    field->SetText("hello big world");
    Key("Left", false, true);
    EXPECT_EQ(field->caretPosition(), 10u);
    Key("Left", false, true);
    EXPECT_EQ(field->caretPosition(), 6u);
    Key("Right", false, true);
    EXPECT_EQ(field->caretPosition(), 9u);
    Key("Backspace", false, true);
    EXPECT_EQ(field->text(), "hello  world");
    Key("Delete", false, true);
    EXPECT_EQ(field->text(), "hello ");
}

TEST_F(InputFieldTest, SelectionByShiftAndDragCopiesCutsAndPastesThroughTheClipboard) {
    Focus();
    Type("hello world");
    Key("Home");
    for (int i = 0; i < 5; ++i) Key("Right", true);
    EXPECT_EQ(field->SelectedText(), "hello");
    EXPECT_FALSE(field->CaretVisible());  // a selection shows instead of the caret
    Key("C", false, true);
    EXPECT_EQ(Clipboard::GetText(), "hello");
    // Drops the selection and moves to the end; without it the paste would replace "hello" instead
    // of adding a second one.
    Key("End");
    Key("V", false, true);
    EXPECT_EQ(field->text(), "hello worldhello");
    Key("A", false, true);
    Key("X", false, true);
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(Clipboard::GetText(), "hello worldhello");
    Clipboard::SetText("one\ntwo");
    Key("V", false, true);
    EXPECT_EQ(field->text(), "one two");
    Type("!");  // typing replaces a selection
    // The two steps select "o!" at the end of "one two!", so the question mark leaves "one tw?".
    Key("Left", true);
    Key("Left", true);
    Type("?");
    EXPECT_EQ(field->text(), "one tw?");

    // A drag across the text selects what it passes over, from where it began.
    const Rect area = text->rectTransform().WorldRect();
    // One pixel inside the left edge, so the selection starts before the first character. The
    // other end lies well past the short text, where the caret settles at the text's end.
    const Vec2 start{area.x + 1.f, area.center().y};
    Drag(start, {area.xMax() - 1.f, area.center().y});
    Frame();
    EXPECT_EQ(field->SelectedText(), "one tw?");
    EXPECT_EQ(field->caretPosition(), field->text().size());
}

TEST_F(InputFieldTest, TheLimitCountsGraphemesForTypingPastingAndSetText) {
    field->SetCharacterLimit(5);
    Focus();
    // Seven letters of two bytes each go in and five stay, which is ten bytes, so the limit does
    // not count bytes.
    Type("абвгдеж");
    EXPECT_EQ(field->text(), "абвгд");
    Key("Backspace");
    Key("Backspace");
    // Three letters remain, so two of these three fit. The result has 5 graphemes but 7 code
    // points and 12 bytes, which tells the three ways of counting apart.
    Clipboard::SetText(kCombinedE + kCombinedE + kCombinedE);
    Key("V", false, true);
    EXPECT_EQ(field->text(), "абв" + kCombinedE + kCombinedE);
    EXPECT_EQ(TextBoundaries::GraphemeCount(field->text()), 5u);
    field->SetText("0123456789");
    EXPECT_EQ(field->text(), "01234");
}

TEST_F(InputFieldTest, TheKeyboardGoesOnEnterATapOutsideAndTheBackKeyWhichGoesNoFurther) {
    Focus();
    // Counted from the Reset in the fixture's constructor.
    EXPECT_EQ(ScreenKeyboard::ShowCount(), 1);
    Type("mods");
    Key("Return");
    EXPECT_FALSE(ScreenKeyboard::IsVisible());
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(submitted, std::vector<std::string>{"mods"});
    // The field uses up the Enter press, so game code that polls keys does not react to it as
    // well.
    EXPECT_FALSE(Input::GetKeyDown(Key::Enter));
    Type("more");  // the keyboard is away: nothing arrives
    EXPECT_EQ(field->text(), "mods");

    Focus();
    EXPECT_TRUE(ScreenKeyboard::IsVisible());
    Tap(Px(540, 400));  // outside the field
    Frame();
    EXPECT_FALSE(ScreenKeyboard::IsVisible());
    EXPECT_FALSE(field->isFocused());

    Focus();
    Frame();  // the frame's key state starts empty
    Send(PlatformEventType::BackKey, "", "");
    EXPECT_FALSE(ScreenKeyboard::IsVisible());
    EXPECT_FALSE(Input::GetKeyDown(Key::Escape)) << "the back key only closed the keyboard";
    Frame();
    Send(PlatformEventType::BackKey, "", "");
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape)) << "the second back key reaches the screen";
    Frame();

    // A field that goes away while focused takes the keyboard with it.
    Focus();
    field->gameObject().SetActive(false);
    // No frame runs in between: deactivating the object must itself hide the keyboard.
    EXPECT_FALSE(ScreenKeyboard::IsVisible());
}

TEST_F(InputFieldTest, TheCaretBlinksOnTheRealClockAndRestartsWhenTyping) {
    loop.SetTimeScale(0.0);  // a full-screen ad stops the game clock; the caret still blinks
    Focus();
    EXPECT_TRUE(field->CaretVisible());
    // The caret shows for the first half of each one-second cycle. With the short frame inside
    // Focus the clock is at about 0.62 s here, in the hidden half, and at about 1.12 s after the
    // next step, visible again.
    Frame(1, 0.6);
    EXPECT_FALSE(field->CaretVisible());
    Frame(1, 0.5);
    EXPECT_TRUE(field->CaretVisible());
    Frame(1, 0.55);  // 1.67 s: past the visible half of the second cycle
    EXPECT_FALSE(field->CaretVisible());
    Type("a");
    // Checked without a frame, so the event itself must restart the cycle.
    EXPECT_TRUE(field->CaretVisible());

    // Drawn where the caret is: a dark bar right of the text.
    Frame();
    auto shot = renderer.Capture();
    const float x = field->textComponent->rectTransform().localToWorld().Apply({field->LocalXOf(1), 0}).x;
    const Vec2 middle{x, field->rectTransform().WorldRect().center().y};
    const auto& pixels = shot->TopDownArgb();
    // World y grows upwards while the captured rows run from the top, hence the flip: y 730 is row
    // 960 - 1 - 730 = 229. The index below relies on the window being 540 pixels wide.
    const int px = static_cast<int>(middle.x), py = 960 - 1 - static_cast<int>(middle.y);
    const std::uint32_t argb = pixels[static_cast<std::size_t>(py) * 540 + static_cast<std::size_t>(px)];
    EXPECT_LT((argb >> 8) & 0xff, 80u) << "caret pixel " << std::hex << argb;
}

TEST_F(InputFieldTest, LongTextScrollsToKeepTheCaretAndTheTextAroundItInView) {
    // The pixel counts below look for dark pixels, so the glyphs have to be dark against the light
    // field.
    text->SetColor(Color::Black());
    Focus();
    const Rect area = text->gameObject().parent()->rectTransform().WorldRect();
    // Reads the transform and the caret offset anew on each call, since scrolling may change where
    // the caret lands in the window.
    auto caretX = [&] {
        return text->rectTransform().localToWorld().Apply({field->LocalXOf(field->DisplayCaret()), 0}).x;
    };
    // Dark pixels drawn inside the masked area, left of the caret (the text) and at it (the caret).
    auto darkPixels = [&](float fromX, float toX) {
        // Draws the current state before capturing; otherwise the picture would predate the last
        // key or typed text.
        Frame();
        auto shot = renderer.Capture();
        const auto& pixels = shot->TopDownArgb();
        int dark = 0;
        for (int x = static_cast<int>(std::max(fromX, area.xMin()));
             x < static_cast<int>(std::min(toX, area.xMax())); ++x)
            for (int y = static_cast<int>(area.yMin()); y < static_cast<int>(area.yMax()); ++y) {
                const std::uint32_t argb =
                    pixels[static_cast<std::size_t>(959 - y) * 540 + static_cast<std::size_t>(x)];
                if (((argb >> 8) & 0xff) < 100) ++dark;
            }
        return dark;
    };
    // Text several times the field's width, written as a user types it, at a few lengths.
    for (int words = 1; words <= 12; ++words) {
        SCOPED_TRACE(words);
        Type("wide words ");
        const float caret = caretX();
        EXPECT_LE(caret, area.xMax() + 0.5f);
        EXPECT_GE(caret, area.xMin() - 0.5f);
        // With four repetitions the text is wider than the area, and the caret must stay in the
        // right half so that the words before it remain visible.
        if (words >= 4) {
            EXPECT_GT(caret, area.center().x);
        }
        // Stops 4 pixels short of the caret so that its own bar is not counted as text. The next
        // check takes a narrow band around it; typing has just restarted the blink, so the bar is
        // showing.
        EXPECT_GT(darkPixels(area.xMin(), caret - 4.f), 40) << "no text left of the caret";
        EXPECT_GT(darkPixels(caret - 1.f, caret + 3.f), 4) << "no caret";
    }
    const Affine2 toWorld = text->rectTransform().localToWorld();
    // Guards the test itself: unless the text is over three times the area's width, the loop would
    // prove little about scrolling. Taking a difference cancels any scroll offset.
    EXPECT_GT(toWorld.Apply({field->LocalXOf(field->text().size()), 0}).x -
                  toWorld.Apply({field->LocalXOf(0), 0}).x,
              3.f * area.width);
    Key("Home");
    EXPECT_NEAR(caretX(), area.xMin(), 1.f);
    // Starts 4 pixels in, past the caret now at the left edge, so only glyphs count.
    EXPECT_GT(darkPixels(area.xMin() + 4.f, area.xMax()), 40);
}

}  // namespace
}  // namespace engine::testing
