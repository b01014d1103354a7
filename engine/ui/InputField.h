#pragma once
// A one-line text field as phones and desktops have it. A tap gives it focus and asks for the
// on-screen keyboard; Enter, a tap elsewhere and the back key put the keyboard away (the back key
// goes no further then; the next one reaches the screen). Text arrives through the platform's text
// input: committed text is inserted at the caret, an IME composition is shown underlined in place
// until it is committed. The caret blinks on the real clock and moves by grapheme (Ctrl: by word);
// Shift+arrows and dragging select; Backspace and Delete remove a grapheme (Ctrl: a word) or the
// selection; Ctrl+A/C/X/V select all, copy, cut and paste through the clipboard. The placeholder
// shows while there is no text, the clear button while there is. The character limit counts
// graphemes (0: none).
//
// The template gives it a Text (single line, left aligned, inside a masked area: long text scrolls to
// keep the caret in view), optionally a placeholder graphic and a clear button, and an InputCaret
// under the Text that draws the caret, the selection and the composition's underline.

#include <cstddef>
#include <string>
#include <utility>

#include "engine/scene/Field.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class InputField : public ComponentT<InputField, Selectable>,
                   public IPointerClickHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public ISelectHandler,
                   public IKeyDownHandler,
                   public ITextInputHandler {
public:
    // Scene fields: the text component and the placeholder are set by reference; the clear button is
    // found by its name under the field when not set.
    Ref<Text> textComponent{this, "textComponent"};
    Ref<Graphic> placeholder{this, "placeholder"};
    Widget<Button> clearButton{this, "clearButton", Optional};
    // Graphemes; 0: no limit.
    Value<int> characterLimit{this, "characterLimit", 0};
    Value<Color> caretColor{this, "caretColor", Color::Black()};
    Value<Color> selectionColor{this, "selectionColor", Color(0.3f, 0.45f, 0.95f, 0.3f)};
    // Interface units.
    Value<float> caretWidth{this, "caretWidth", 3.f};
    // Seconds of one on-off cycle of the caret.
    Value<float> caretBlinkPeriod{this, "caretBlinkPeriod", 1.06f};

    const std::string& text() const { return _text; }
    // Replaces the text (cut to the limit, line breaks as spaces); the caret goes to its end.
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);

    // Sets the limit and cuts the text to it.
    void SetCharacterLimit(int graphemes);
    // Set the references in code (a field built without a scene file); each shows the current state.
    void SetTextComponent(Handle<Text> text);
    void SetPlaceholder(Handle<Graphic> graphic);
    void SetClearButton(Handle<Button> button);

    // Raised with the text after every change by the user (typing, deleting, pasting, clearing) and
    // by SetText.
    UiEvent<const std::string&>& onValueChanged() { return _onValueChanged; }
    // Enter.
    UiEvent<const std::string&>& onSubmit() { return _onSubmit; }
    // Focus lost.
    UiEvent<const std::string&>& onEndEdit() { return _onEndEdit; }

    bool isFocused() const { return _focused; }
    void ActivateInputField();
    void DeactivateInputField();

    // Byte offsets into text(): the caret, and the other end of the selection (equal: none).
    std::size_t caretPosition() const { return _caret; }
    std::size_t selectionAnchor() const { return _anchor; }
    bool HasSelection() const { return _caret != _anchor; }
    std::string SelectedText() const;
    // [start, end) of the selection.
    std::pair<std::size_t, std::size_t> SelectionRange() const;
    // Selects [anchor, caret) (clamped to grapheme boundaries).
    void Select(std::size_t anchor, std::size_t caret);
    const std::string& composition() const { return _composition; }

    // What the text component shows: the text with the composition at the caret.
    std::string DisplayText() const;
    // Display offsets of the caret and of the composition, for drawing.
    std::size_t DisplayCaret() const { return _caret + _compositionCursor; }
    // Whether the caret is in its visible half-cycle now.
    bool CaretVisible() const;
    // The x of a display offset in the text component's local units.
    float LocalXOf(std::size_t displayOffset) const;
    // Height of one line, in the text component's local units.
    float LineHeight() const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;
    bool OnKeyDown(const PlatformEvent& event) override;
    void OnTextInput(const std::string& text) override;
    void OnTextEditing(const std::string& text, int cursor) override;

    void Awake() override;
    void OnDisable() override;

private:
    std::size_t Limit() const;
    int PixelSize() const;
    float Scale() const;
    float WidthOf(std::string_view text) const;
    std::size_t OffsetAtScreen(Vec2 screenPoint) const;
    std::string Sanitize(const std::string& text) const;
    void Insert(std::string text);
    void Erase(std::size_t from, std::size_t to);
    bool DeleteSelection();
    void MoveCaret(std::size_t position, bool extend);
    void Changed();
    void Refresh();
    void ScrollToCaret();
    void RestartBlink();
    void ListenToClearButton();

    // A template copy takes the text; its caret starts at the end of it.
    Value<std::string> _text{this, "text"};
    bool _focused{};
    std::size_t _caret{};
    std::size_t _anchor{};
    std::string _composition{};
    std::size_t _compositionCursor{};
    double _blinkStart{};
    float _scroll{};
    Connection _clearListener{};
    // Events start without handlers in a copy.
    UiEvent<const std::string&> _onValueChanged;
    UiEvent<const std::string&> _onSubmit;
    UiEvent<const std::string&> _onEndEdit;
};

}  // namespace engine
