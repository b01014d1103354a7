/*
 * Edits one line of text for keyboard, pointer and input-method events, keeping the committed
 * text, the caret and the selection's other end as byte offsets into it, and the uncommitted
 * composition apart. User edits end in Insert or Erase, which change the text and call Changed;
 * that refreshes the linked Text, placeholder and clear button, scrolls, then tells the listeners.
 * The event handlers for keys, text and dragging do nothing until ActivateInputField has given the
 * field focus. Measuring goes through the text component's font at its on-screen size, and the
 * results come back in its local units.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clipboard.h"
#include "engine/core/MainLoop.h"
#include "engine/render/PlatformEvent.h"
#include "engine/render/ScreenKeyboard.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/TextBoundaries.h"

namespace engine {

namespace {
// Without a running main loop the time stays at 0, so the blink phase stays at 0 too and a focused
// caret shows steadily.
double RealNow() {
    MainLoop* loop = MainLoop::TryCurrent();
    return loop ? loop->RealClock().Time() : 0.0;
}
}  // namespace

// The text may already be filled from the scene or a template copy, so both selection ends start
// at its end instead of at 0.
void InputField::Awake() {
    Selectable::Awake();
    _caret = _anchor = _text.get().size();
    if (Text* t = textComponent.TryGet()) {
        // What the user types is shown as typed, on one line.
        t->SetSupportRichText(false);
        t->SetHorizontalOverflow(Text::HorizontalWrapMode::Overflow);
    }
    ListenToClearButton();
    Refresh();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

// Drops the earlier subscription first, so that a replaced button no longer clears the field and
// calling this twice does not subscribe twice.
void InputField::ListenToClearButton() {
    _clearListener.Disconnect();
    Button* button = clearButton.TryGet();
    if (!button) return;
    // The connection is the field's: it ends with the field, so the handler never outlives it.
    _clearListener = button->onClick().Subscribe([this] {
        if (IsInteractable()) SetText("");
    });
}

void InputField::SetTextComponent(Handle<Text> text) {
    textComponent = text;
    Refresh();
}
void InputField::SetPlaceholder(Handle<Graphic> graphic) {
    placeholder = graphic;
    Refresh();
}
void InputField::SetClearButton(Handle<Button> button) {
    clearButton = button;
    // Before the field has an owner, subscribing is left to Awake, which does it anyway.
    if (owner()) ListenToClearButton();
    Refresh();
}

void InputField::SetCharacterLimit(int graphemes) {
    characterLimit = std::max(0, graphemes);
    // Passing the current text back through SetText does the cutting, and raises onValueChanged
    // because the text gets shorter.
    if (Limit() > 0 && TextBoundaries::GraphemeCount(_text.get()) > Limit()) SetText(_text.get());
}

std::size_t InputField::Limit() const {
    return static_cast<std::size_t>(std::max(0, characterLimit.get()));
}

// Works byte by byte: bytes from 0x80 up pass unchanged, so multi-byte UTF-8 characters stay
// whole. Line breaks and tabs become spaces, other control characters vanish. For "a\r\nb" the CR
// is skipped and the LF becomes the space, giving "a b".
std::string InputField::Sanitize(const std::string& text) const {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;  // CR LF is one break
        if (c == '\n' || c == '\r' || c == '\t')
            out += ' ';
        else if (c >= 0x20 && c != 0x7f)
            out += static_cast<char>(c);
    }
    return out;
}

// Cleans before cutting, since the limit must count what is really stored. The old caret and
// composition offsets mean nothing in the new text, so they are reset before Refresh reads them.
void InputField::SetTextWithoutNotify(const std::string& text) {
    std::string clean = Sanitize(text);
    if (Limit() > 0) clean.resize(TextBoundaries::PrefixOfGraphemes(clean, Limit()));
    _text.get() = std::move(clean);
    _caret = _anchor = _text.get().size();
    _composition.clear();
    _compositionCursor = 0;
    RestartBlink();
    Refresh();
}

// Compares the stored results, not the argument: setting "a\nb" over "a b" cleans to the same text
// and raises nothing.
void InputField::SetText(const std::string& text) {
    const std::string before = _text.get();
    SetTextWithoutNotify(text);
    if (_text.get() != before) _onValueChanged.Invoke(_text.get());
}

// The caret may lie on either side of the anchor, depending on the direction of selecting; callers
// that cut or erase need the ends in order.
std::pair<std::size_t, std::size_t> InputField::SelectionRange() const {
    const std::size_t caret = _caret, anchor = _anchor;
    return {std::min(caret, anchor), std::max(caret, anchor)};
}

std::string InputField::SelectedText() const {
    const auto [from, to] = SelectionRange();
    return _text.get().substr(from, to - from);
}

void InputField::Select(std::size_t anchor, std::size_t caret) {
    // Both ends of the text are kept as they are. Elsewhere, stepping forward and then back lands
    // on the start of the grapheme holding the offset: for one spanning bytes 1 to 5, offset 3
    // goes to 5 and back to 1.
    auto snap = [this](std::size_t pos) {
        pos = std::min(pos, _text.get().size());
        if (pos == 0 || pos == _text.get().size()) return pos;
        return TextBoundaries::PreviousGrapheme(_text.get(), TextBoundaries::NextGrapheme(_text.get(), pos));
    };
    _anchor = snap(anchor);
    _caret = snap(caret);
    RestartBlink();
    Refresh();
}

std::string InputField::DisplayText() const {
    if (_composition.empty()) return _text.get();
    std::string shown = _text.get();
    shown.insert(_caret, _composition);
    return shown;
}

// Returns early when already focused, so a repeated call neither moves the caret nor asks for the
// keyboard again.
void InputField::ActivateInputField() {
    if (_focused || !isActiveAndEnabled() || !IsInteractable()) return;
    _focused = true;
    _caret = _anchor = _text.get().size();
    RestartBlink();
    ScreenKeyboard::Show(rectTransform().WorldRect());
    Refresh();
}

// The focus flag falls first, so a second call, for instance from OnDeselect after Escape or from
// an onEndEdit handler, returns at once and the event is raised once per focus. An uncommitted
// composition is dropped, not inserted. The event comes last, when the field's state is settled.
void InputField::DeactivateInputField() {
    if (!_focused) return;
    _focused = false;
    _composition.clear();
    _compositionCursor = 0;
    _anchor = _caret;
    ScreenKeyboard::Hide();
    Refresh();
    _onEndEdit.Invoke(_text.get());
}

void InputField::OnSelect() {
    ActivateInputField();
}
void InputField::OnDeselect() {
    DeactivateInputField();
}

void InputField::RestartBlink() {
    _blinkStart = RealNow();
}

// The caret shows in the first half of each period: with 1.06 it is visible for 0.53 seconds, then
// hidden for as long. RestartBlink sets the phase to 0, so it shows right after an edit or a move.
// The lower bound of 0.05 keeps fmod from dividing by zero.
bool InputField::CaretVisible() const {
    if (!_focused || HasSelection()) return false;
    const double period = std::max(0.05, static_cast<double>(caretBlinkPeriod.get()));
    const double phase = std::fmod(RealNow() - _blinkStart, period);
    return phase < period * 0.5;
}

// The selection goes first, because that frees room under the limit and leaves one insertion
// point. With limit 5 and "ell" selected in "hello", pasting "abcd" finds 2 graphemes used and
// room for 3, giving "habco". Replacing a selection raises onValueChanged for the deletion and
// again for the insertion.
void InputField::Insert(std::string text) {
    text = Sanitize(text);
    DeleteSelection();
    if (Limit() > 0) {
        const std::size_t used = TextBoundaries::GraphemeCount(_text.get());
        // The sizes are unsigned, so subtracting from a limit already reached or passed would wrap
        // to a huge room.
        const std::size_t room = used >= Limit() ? 0 : Limit() - used;
        text.resize(TextBoundaries::PrefixOfGraphemes(text, room));
    }
    // Nothing was inserted, but the caller may have just cleared the composition, so the shown
    // text still needs renewing.
    if (text.empty()) {
        Refresh();
        return;
    }
    _text.get().insert(_caret, text);
    _caret += text.size();
    _anchor = _caret;
    Changed();
}

// Takes a byte range whose ends must be grapheme boundaries. An empty range changes nothing and
// raises no event.
void InputField::Erase(std::size_t from, std::size_t to) {
    if (from >= to) return;
    _text.get().erase(from, to - from);
    _caret = _anchor = from;
    Changed();
}

bool InputField::DeleteSelection() {
    if (!HasSelection()) return false;
    const auto [from, to] = SelectionRange();
    Erase(from, to);
    return true;
}

// Refreshes before notifying, so handlers find the display in step with the text.
void InputField::Changed() {
    RestartBlink();
    Refresh();
    _onValueChanged.Invoke(_text.get());
}

// With extend the anchor stays, and the span between it and the caret becomes the selection;
// without it any selection collapses.
void InputField::MoveCaret(std::size_t position, bool extend) {
    _caret = std::min(position, _text.get().size());
    if (!extend) _anchor = _caret;
    RestartBlink();
    Refresh();
}

// Returns true when the key is used up here. Tab is passed on, and an unfocused field takes no
// keys. Escape, Enter and Tab are decided before the composition check, so they work during a
// composition too.
bool InputField::OnKeyDown(const PlatformEvent& e) {
    if (!_focused) return false;
    const std::string& key = e.key;
    if (key == "Escape") {
        DeactivateInputField();
        return true;
    }
    if (key == "Return" || key == "Enter" || key == "Keypad Enter") {
        // Copied before losing focus, because an onEndEdit handler may change the text; onSubmit
        // gets what stood there when Enter was pressed. onEndEdit is raised before onSubmit.
        const std::string text = _text.get();
        DeactivateInputField();
        _onSubmit.Invoke(text);
        return true;
    }
    if (key == "Tab") return false;
    // While the IME composes, it edits its composition itself.
    if (!_composition.empty()) return true;
    const auto [selFrom, selTo] = SelectionRange();
    if (key == "Left") {
        // Without Shift, an arrow first collapses the selection to its edge on that side instead
        // of stepping on from the caret.
        if (HasSelection() && !e.shift)
            MoveCaret(selFrom, false);
        else
            MoveCaret(e.control ? TextBoundaries::PreviousWordStart(_text.get(), _caret)
                                : TextBoundaries::PreviousGrapheme(_text.get(), _caret),
                      e.shift);
    } else if (key == "Right") {
        if (HasSelection() && !e.shift)
            MoveCaret(selTo, false);
        else
            MoveCaret(e.control ? TextBoundaries::NextWordEnd(_text.get(), _caret)
                                : TextBoundaries::NextGrapheme(_text.get(), _caret),
                      e.shift);
    } else if (key == "Home" || key == "Up") {
        MoveCaret(0, e.shift);
    } else if (key == "End" || key == "Down") {
        MoveCaret(_text.get().size(), e.shift);
    } else if (key == "Backspace") {
        // A selection is deleted as a whole; only without one is the piece before the caret
        // erased.
        if (!DeleteSelection())
            Erase(e.control ? TextBoundaries::PreviousWordStart(_text.get(), _caret)
                            : TextBoundaries::PreviousGrapheme(_text.get(), _caret),
                  _caret);
    } else if (key == "Delete") {
        if (!DeleteSelection())
            Erase(_caret, e.control ? TextBoundaries::NextWordEnd(_text.get(), _caret)
                                    : TextBoundaries::NextGrapheme(_text.get(), _caret));
    } else if (e.control && key == "A") {
        // MoveCaret leaves the anchor alone when extending, so it is set to the start beforehand.
        _anchor = 0;
        MoveCaret(_text.get().size(), true);
    } else if (e.control && (key == "C" || key == "X")) {
        if (HasSelection()) {
            Clipboard::SetText(SelectedText());
            if (key == "X") DeleteSelection();
        }
    } else if (e.control && key == "V") {
        Insert(Clipboard::GetText());
    }
    // Other keys arrive as text input too; none of them may act elsewhere while the field edits.
    return true;
}

// The composition is cleared first, otherwise DisplayText would show it next to the committed text
// that replaces it.
void InputField::OnTextInput(const std::string& text) {
    if (!_focused) return;
    _composition.clear();
    _compositionCursor = 0;
    Insert(text);
}

// The composition stays out of the stored text, so it is not announced as a change; deleting the
// selection it replaces is. The incoming cursor counts code points and is turned into a byte
// offset, as the other positions are.
void InputField::OnTextEditing(const std::string& text, int cursor) {
    if (!_focused) return;
    if (!text.empty() && HasSelection()) DeleteSelection();
    _composition = Sanitize(text);
    _compositionCursor = TextBoundaries::OffsetOfCodePoint(_composition, std::max(0, cursor));
    RestartBlink();
    Refresh();
}

float InputField::Scale() const {
    const Text* t = textComponent.TryGet();
    if (!t) return 1.f;
    const Affine2 m = t->rectTransform().localToWorld();
    const float scale = std::sqrt(m.a * m.a + m.b * m.b);
    // Callers divide by this, so a scale collapsed to almost zero is answered with 1.
    return scale > 0.0001f ? scale : 1.f;
}

int InputField::PixelSize() const {
    const Text* t = textComponent.TryGet();
    return t ? std::max(1, static_cast<int>(std::lround(static_cast<float>(t->fontSize()) * Scale()))) : 1;
}

// Measures at the real pixel size and divides the scale out again, so widths match the drawn
// glyphs. At font size 20 and scale 1.5 the text is measured at 30 pixels, and 150 pixels become
// 100 local units.
float InputField::WidthOf(std::string_view text) const {
    const Text* t = textComponent.TryGet();
    if (!t || !t->font() || text.empty()) return 0.f;
    const FontStyle style{
        t->fontStyle() == Text::FontStyleKind::Bold || t->fontStyle() == Text::FontStyleKind::BoldAndItalic,
        t->fontStyle() == Text::FontStyleKind::Italic ||
            t->fontStyle() == Text::FontStyleKind::BoldAndItalic};
    return static_cast<float>(t->font()->MeasureWidth(PixelSize(), style, std::string(text))) / Scale();
}

float InputField::LocalXOf(std::size_t displayOffset) const {
    const Text* t = textComponent.TryGet();
    if (!t) return 0.f;
    const std::string shown = DisplayText();
    displayOffset = std::min(displayOffset, shown.size());
    const Rect r = t->rectTransform().rect();
    // The free space is shared out by alignment: a factor of 0 starts the text at the box's left
    // edge, while 0.5 with a box of 200 and a text of 80 starts it 60 further right.
    const float left = r.xMin() + (r.width - WidthOf(shown)) * HorizontalFactor(t->alignment());
    return left + WidthOf(std::string_view(shown).substr(0, displayOffset));
}

float InputField::LineHeight() const {
    const Text* t = textComponent.TryGet();
    if (!t || !t->font()) return 0.f;
    const FontMetrics metrics = t->font()->Metrics(PixelSize(), {});
    return static_cast<float>(metrics.ascent + metrics.descent) / Scale();
}

std::size_t InputField::OffsetAtScreen(Vec2 screenPoint) const {
    const Text* t = textComponent.TryGet();
    if (!t) return _text.get().size();
    const float x = t->rectTransform().WorldToLocalPoint(screenPoint).x;
    // The nearest grapheme boundary; the composition is not a place for the caret.
    std::size_t best = 0;
    float bestDistance = std::fabs(x - LocalXOf(0));
    // Compares the distance at each boundary: with boundaries at x 0, 10 and 20, a point at 14 is
    // 14, 4 and 6 away, so the second wins. On a tie the earlier one stays.
    for (std::size_t pos = 0; pos < _text.get().size();) {
        pos = TextBoundaries::NextGrapheme(_text.get(), pos);
        const std::size_t display = pos > _caret && !_composition.empty() ? pos + _composition.size() : pos;
        const float distance = std::fabs(x - LocalXOf(display));
        if (distance < bestDistance) {
            best = pos;
            bestDistance = distance;
        }
    }
    return best;
}

void InputField::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    // Moving the caret during a composition would move the composition with it, since it is shown
    // at the caret.
    if (!_focused || !_composition.empty()) return;
    MoveCaret(OffsetAtScreen(eventData.position), false);
}

void InputField::OnPointerClick(PointerEventData&) {
    // The press selected the field (through the event system) and placed the caret.
}

void InputField::OnBeginDrag(PointerEventData& eventData) {
    OnDrag(eventData);
}

// The press set both ends, so extending from there selects between the pressed place and the
// pointer.
void InputField::OnDrag(PointerEventData& eventData) {
    if (!_focused || !_composition.empty()) return;
    MoveCaret(OffsetAtScreen(eventData.position), true);
}

void InputField::OnEndDrag(PointerEventData&) {}

// Shifts the text box inside its parent by the least amount that keeps the caret in view. Text
// whose horizontal factor is not 0, or that has no parent, is left where it is.
void InputField::ScrollToCaret() {
    Text* t = textComponent.TryGet();
    if (!t || HorizontalFactor(t->alignment()) != 0.f) return;
    RectTransform& rt = t->rectTransform();
    GameObject* area = t->gameObject().parent();
    if (!area) return;
    const float view = area->rectTransform().rect().width;
    const std::string shown = DisplayText();
    const float caret = WidthOf(std::string_view(shown).substr(0, std::min(DisplayCaret(), shown.size())));
    const float total = WidthOf(shown);
    const float margin = caretWidth;
    // With a view of 200, a margin of 3, the caret at 250 and no scroll yet, the scroll becomes
    // 53. The margin leaves room for the caret's own width at the right edge.
    if (caret - _scroll > view - margin) _scroll = caret - view + margin;
    if (caret < _scroll) _scroll = caret;
    // No empty room at the end while the text is longer than the field.
    _scroll = std::clamp(_scroll, 0.f, std::max(0.f, total - view + margin));
    // The text box holds the whole text, so that shifting it never moves it out of the mask, which
    // culls by the box: its left edge sits _scroll left of the area's.
    const float width = std::max(view, total + margin);
    if (std::fabs(rt.rect().width - width) > 0.01f) rt.SetSizeWithCurrentAnchors(Axis::Horizontal, width);
    // Read after the resize, because changing the width can move the left edge.
    const float left = rt.localPosition().x + rt.rect().xMin();
    const float wanted = area->rectTransform().rect().xMin() - _scroll;
    if (std::fabs(left - wanted) > 0.01f) {
        const Vec2 position = rt.anchoredPosition();
        rt.SetAnchoredPosition({position.x + wanted - left, position.y});
    }
}

// The placeholder goes by the shown text, so it hides as soon as a composition starts; the clear
// button goes by the stored text and waits for something committed.
void InputField::Refresh() {
    const std::string shown = DisplayText();
    if (Text* t = textComponent.TryGet()) t->SetText(shown);
    if (Graphic* p = placeholder.TryGet()) p->gameObject().SetActive(shown.empty());
    if (Button* b = clearButton.TryGet()) b->gameObject().SetActive(!_text.get().empty());
    ScrollToCaret();
}

}  // namespace engine
