// Edit and memo over QLineEdit and QPlainTextEdit.
#include "platform/gui/edits.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QValidator>
#include <algorithm>

#include "platform/gui/application.h"
#include "platform/gui/native_look_p.h"

namespace qzv::plat {

namespace {

// Puts Edit over QLineEdit and Memo over QPlainTextEdit: the native widget holds the text,
// selection and caret, and the controls add their rules around it. Typing in an Edit passes a
// validator that compares the new text with the last one, while text set in code skips the length
// and digit checks but not the letter case. The textChanged signals of both widgets lead to Change
// and so to OnChange. Positions are converted between Qt's UTF-16 units and the characters callers
// count in.
Qt::Alignment absolute_alignment(Text_Align a) {
    Qt::Alignment h = a == Text_Align::right    ? Qt::AlignRight
                      : a == Text_Align::center ? Qt::AlignHCenter
                                                : Qt::AlignLeft;
    // Without AlignAbsolute Qt swaps left and right in a right-to-left layout.
    return h | Qt::AlignAbsolute;
}

int char_count(const QString& s) { return static_cast<int>(s.toUcs4().size()); }

// Qt counts positions in UTF-16 units, the system in characters: a character outside the Basic
// Multilingual Plane takes two units.
int chars_before(const QString& s, int units) {
    return char_count(s.left(std::clamp(units, 0, static_cast<int>(s.size()))));
}

// The inverse of chars_before. In a text of a letter, a surrogate pair and a letter, 2 characters
// give 1 + 2 = 3 units. A negative count gives 0, and one past the end gives the length of the
// text.
int units_before(const QString& s, int chars) {
    int units = 0;
    for (int seen = 0; seen < chars && units < s.size(); ++seen)
        units += s.at(units).isHighSurrogate() && units + 1 < s.size() ? 2 : 1;
    return units;
}

int non_digits(const QString& s) {
    return static_cast<int>(
        std::count_if(s.begin(), s.end(), [](QChar c) { return c < u'0' || c > u'9'; }));
}

// What the user may type (and paste): no other characters than digits, no more than the maximum
// length, in the letter case asked for. A text set in code is taken as it is; the user's changes
// to it may remove what breaks the rules, never add to it.
class Typing_Rules : public QValidator {
public:
    Char_Case char_case = Char_Case::normal;
    bool digits_only = false;
    int max_length = 0;
    // Kept up to date by the textChanged handler in Edit's constructor.
    QString before;          // the text before the change being checked
    bool from_code = false;  // code may set any text

    State validate(QString& input, int&) const override {
        if (!from_code) {
            // Counts are compared, not the mere presence of other characters, so that "12ab" set
            // in code can still be edited: deleting "a" leaves one non-digit and passes, typing
            // "x" makes three and is refused.
            if (digits_only && non_digits(input) > non_digits(before)) return Invalid;
            const int length = char_count(input);
            // With a maximum of 5 and a text of 8 characters set in code, deleting one gives 7 and
            // passes, since 7 is not above 8; typing one gives 9 and is refused.
            if (max_length > 0 && length > max_length && length > char_count(before))
                return Invalid;
        }
        // The case is applied in place, also to text from code; QLineEdit takes over the changed
        // input.
        if (char_case == Char_Case::upper)
            input = input.toUpper();
        else if (char_case == Char_Case::lower)
            input = input.toLower();
        return Acceptable;
    }
};

class Line_Edit : public QLineEdit {
public:
    explicit Line_Edit(const Edit* owner) : owner_(owner) {}

protected:
    void focusInEvent(QFocusEvent* e) override {
        // QLineEdit selects everything by itself when Tab brings the focus, so the base runs first
        // and the AutoSelect setting has the last word, including the deselect.
        QLineEdit::focusInEvent(e);
        // A click places the caret itself; selecting here would override the place the user
        // pointed at.
        if (e->reason() == Qt::MouseFocusReason) return;
        if (owner_->AutoSelect())
            selectAll();
        else
            deselect();
    }

private:
    const Edit* owner_;
};

class Plain_Edit : public QPlainTextEdit {
public:
    explicit Plain_Edit(const Memo* owner) : owner_(owner) {}

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !owner_->WantReturns()) {
            // An ignored key event travels on to the parent widget instead of breaking the line.
            e->ignore();
            return;
        }
        QPlainTextEdit::keyPressEvent(e);
    }

private:
    const Memo* owner_;
};

std::string apply_case(const std::string& text, Char_Case c) {
    if (c == Char_Case::normal) return text;
    QString q = To_Q(text);
    return From_Q(c == Char_Case::upper ? q.toUpper() : q.toLower());
}

}  // namespace

// ---------------------------------------------------------------- Edit

struct Edit::Impl {
    Line_Edit* line = nullptr;
    Typing_Rules rules;
};

Edit::Edit(Component* owner) : WinControl(owner), impl_(std::make_unique<Impl>()) {
    // Passed as the owner whose AutoSelect is read on focus, not as a Qt parent. The widget has to
    // exist before the setters below, since Color_Changed works on it.
    impl_->line = new Line_Edit(this);
    impl_->line->setValidator(&impl_->rules);
    QObject::connect(impl_->line, &QLineEdit::textChanged, [this](const QString& text) {
        // Stored before Change runs, so that a handler which alters the text again is checked
        // against the current one.
        impl_->rules.before = text;
        Guarded([this] { Change(); });
    });
    win_impl().Host_Native(*this, impl_->line);
    No_Native_Menu(impl_->line);
    set_TabStop(true);
    set_Color(color::window);
    set_Cursor(Cursor::ibeam);
    SetBounds(0, 0, 121, 21);
}

Edit::~Edit() = default;

void Edit::Change() {
    if (OnChange) OnChange(this);
}

void Edit::Color_Changed() {
    Set_Base_Color(impl_->line, Color_());
    WinControl::Color_Changed();
}

std::string Edit::Text() const { return From_Q(impl_->line->text()); }

void Edit::set_Text(const std::string& text) {
    // The case is applied before the comparison: in upper case, setting "abc" over "ABC" changes
    // nothing and fires no OnChange.
    QString q = To_Q(apply_case(text, char_case_));
    if (q == impl_->line->text()) return;
    impl_->rules.from_code = true;
    impl_->line->setText(q);
    impl_->rules.from_code = false;
}

void Edit::set_MaxLength(int n) {
    // Qt's own limit would cut a longer text at once: the typing rules keep it instead.
    max_length_ = n < 0 ? 0 : n;
    impl_->rules.max_length = max_length_;
}

bool Edit::ReadOnly() const { return impl_->line->isReadOnly(); }
void Edit::set_ReadOnly(bool v) { impl_->line->setReadOnly(v); }

void Edit::set_PasswordChar(char32_t c) {
    password_char_ = c;
    if (c == 0) {
        impl_->line->setEchoMode(QLineEdit::Normal);
        impl_->line->setStyleSheet(QString());
    } else {
        impl_->line->setEchoMode(QLineEdit::Password);
        // Qt takes the mask character as its code number in a style sheet: '*' becomes
        // "lineedit-password-character: 42". The sheet is removed again when the character is 0.
        impl_->line->setStyleSheet(
            QStringLiteral("lineedit-password-character: %1").arg(static_cast<unsigned>(c)));
    }
}

void Edit::set_CharCase(Char_Case c) {
    char_case_ = c;
    impl_->rules.char_case = c;
    // Converts the text already there, firing OnChange if that alters it. Going back to normal
    // does not bring the former letters back.
    set_Text(Text());
}

void Edit::set_NumbersOnly(bool v) {
    numbers_only_ = v;
    impl_->rules.digits_only = v;
}

void Edit::set_Alignment(Text_Align a) {
    alignment_ = a;
    // setAlignment replaces the vertical part too, so the centring has to be given along with it.
    impl_->line->setAlignment(absolute_alignment(a) | Qt::AlignVCenter);
}

int Edit::SelStart() const {
    const QLineEdit& line = *impl_->line;
    // Without a selection selectionStart() is -1, so the caret stands for an empty selection.
    return chars_before(line.text(),
                        line.hasSelectedText() ? line.selectionStart() : line.cursorPosition());
}

void Edit::set_SelStart(int pos) {
    // Drops the selection and leaves a bare caret, so callers set the start first and then the
    // length.
    impl_->line->deselect();
    impl_->line->setCursorPosition(units_before(impl_->line->text(), pos));
}

int Edit::SelLength() const {
    const QLineEdit& line = *impl_->line;
    if (!line.hasSelectedText()) return 0;
    return char_count(line.text().mid(line.selectionStart(), line.selectionLength()));
}

void Edit::set_SelLength(int length) {
    const QString text = impl_->line->text();
    const int start = units_before(text, SelStart());
    // The length is counted from the start of the selection, as pairs before it must not matter.
    // In a letter, a pair and a letter, start 1 and length 2 select 3 units.
    impl_->line->setSelection(start, units_before(text.mid(start), length));
}

std::string Edit::SelText() const { return From_Q(impl_->line->selectedText()); }
void Edit::SelectAll() { impl_->line->selectAll(); }
int Edit::CaretPos() const {
    return chars_before(impl_->line->text(), impl_->line->cursorPosition());
}
void Edit::set_CaretPos(int pos) {
    impl_->line->setCursorPosition(units_before(impl_->line->text(), pos));
}

void Edit::CopyToClipboard() {
    if (password_char_ == 0) impl_->line->copy();
}

void Edit::CutToClipboard() {
    if (password_char_ == 0 && !ReadOnly()) impl_->line->cut();
}

void Edit::PasteFromClipboard() {
    // The typing rules judge the whole resulting text, so a paste is taken whole or not at all:
    // with a maximum of 5, pasting "xyz" behind "abc" gives 6 characters and is refused.
    if (!ReadOnly()) impl_->line->paste();
}

// ---------------------------------------------------------------- Memo

struct Memo::Impl {
    Plain_Edit* text = nullptr;
};

Memo::Memo(Component* owner) : WinControl(owner), impl_(std::make_unique<Impl>()) {
    impl_->text = new Plain_Edit(this);
    impl_->text->setTabChangesFocus(false);
    impl_->text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    impl_->text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QObject::connect(impl_->text, &QPlainTextEdit::textChanged,
                     [this] { Guarded([this] { Change(); }); });
    win_impl().Host_Native(*this, impl_->text);
    No_Native_Menu(impl_->text);
    // A QPlainTextEdit receives its mouse events on the viewport, a child widget, and not on
    // itself.
    Watch_Inner_Mouse(*this, impl_->text->viewport());
    set_TabStop(true);
    set_Color(color::window);
    set_Cursor(Cursor::ibeam);
    SetBounds(0, 0, 185, 89);
}

Memo::~Memo() = default;

void Memo::Change() {
    if (OnChange) OnChange(this);
}

void Memo::Color_Changed() {
    Set_Base_Color(impl_->text, Color_());
    WinControl::Color_Changed();
}

void Memo::BiDiMode_Changed() {
    WinControl::BiDiMode_Changed();
    // The option is a copy: changing one property and setting it back keeps the others, such as
    // the alignment.
    QTextOption o = impl_->text->document()->defaultTextOption();
    o.setTextDirection(Right_To_Left() ? Qt::RightToLeft : Qt::LeftToRight);
    impl_->text->document()->setDefaultTextOption(o);
}

std::string Memo::Text() const { return From_Q(impl_->text->toPlainText()); }

void Memo::set_Text(const std::string& text) {
    QString q = To_Q(text);
    // The widget gives its text back with "\n" alone; left in, "\r\n" would make an equal text
    // look different below and reset the caret and the undo history.
    q.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (q != impl_->text->toPlainText()) impl_->text->setPlainText(q);
}

std::vector<std::string> Memo::Lines() const {
    std::vector<std::string> lines;
    const QString all = impl_->text->toPlainText();
    // Splitting an empty text would give one empty line; an empty memo has none. A text "a\n" has
    // two lines, "a" and an empty one.
    if (all.isEmpty()) return lines;
    for (const QString& l : all.split(u'\n')) lines.push_back(From_Q(l));
    return lines;
}

void Memo::set_Lines(const std::vector<std::string>& lines) {
    std::string all;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) all += '\n';
        all += lines[i];
    }
    set_Text(all);
}

void Memo::Add_Line(const std::string& line) {
    auto lines = Lines();
    lines.push_back(line);
    set_Lines(lines);
}

void Memo::KeyDown(Key_Code& key, Shift_State shift) {
    // The base goes first and may change the key; the test below sees what is left of it.
    WinControl::KeyDown(key, shift);
    if (key == vk::enter && want_returns_ && !ReadOnly() &&
        (shift & (shift::ctrl | shift::alt)) == 0) {
        // A call from code is not held back by the widget's read-only state, hence the ReadOnly
        // test above. Shift+Enter breaks the line too, while Ctrl and Alt combinations pass on.
        impl_->text->insertPlainText(QStringLiteral("\n"));
        // A zero key marks the press as used up.
        key = 0;
    }
}

void Memo::set_WantTabs(bool v) { set_Wants_Tab(v); }

void Memo::set_Vertical_Scroll_Bar(bool v) {
    vertical_bar_ = v;
    impl_->text->setVerticalScrollBarPolicy(v ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void Memo::set_Alignment(Text_Align a) {
    alignment_ = a;
    QTextOption o = impl_->text->document()->defaultTextOption();
    o.setAlignment(absolute_alignment(a));
    impl_->text->document()->setDefaultTextOption(o);
}

bool Memo::ReadOnly() const { return impl_->text->isReadOnly(); }
void Memo::set_ReadOnly(bool v) { impl_->text->setReadOnly(v); }
int Memo::CaretPos() const {
    // A line break counts as one character.
    return chars_before(impl_->text->toPlainText(), impl_->text->textCursor().position());
}

void Memo::set_CaretPos(int pos) {
    QTextCursor c = impl_->text->textCursor();
    c.setPosition(units_before(impl_->text->toPlainText(), std::max(pos, 0)));
    // textCursor() returns a copy, so the moved cursor has to be set back to take effect.
    impl_->text->setTextCursor(c);
}

}  // namespace qzv::plat
