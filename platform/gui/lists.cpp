// Combo box, list box and check list box over QComboBox and QListWidget.
#include "platform/gui/lists.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>

#include "platform/gui/application.h"
#include "platform/gui/form.h"
#include "platform/gui/native_look_p.h"

namespace qzv::plat {

namespace {

// Sets a flag for as long as code (not the user) changes a widget, so that its signals fire no
// event of the control.
class Code_Change {
public:
    // Keeps the former value instead of assuming false, so that a guard ending inside another one
    // leaves the flag raised for the outer one.
    explicit Code_Change(bool& flag) : flag_(flag), old_(flag) { flag_ = true; }
    ~Code_Change() { flag_ = old_; }
    // A copy would put the flag back a second time, at the end of its own life.
    Code_Change(const Code_Change&) = delete;
    Code_Change& operator=(const Code_Change&) = delete;

private:
    bool& flag_;
    bool old_;
};

// ---------------------------------------------------------------- Combo_Box

// An editable combo types into its own line edit, which has the focus: its keys go through
// the control (and the form's key preview) there, once; what the line edit leaves goes on to
// the combo without passing through the control a second time. Its mouse and focus reach the
// control as the combo's do.
class Combo_Edit_Filter : public QObject {
public:
    Combo_Edit_Filter(WinControl* owner, QComboBox* combo) : owner_(owner), combo_(combo) {}

    // The line edit is new (the style changed): no key of the old one is on its way.
    void forget() { passed_on_ = nullptr; }

    // Sits on both the combo and its line edit, and watched tells which one an event came to.
    // Mouse and focus events are reported for the line edit only and always go on to the widget,
    // so the caret and selection work as usual; only a key can be stopped here.
    bool eventFilter(QObject* watched, QEvent* e) override {
        switch (e->type()) {
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
                return key(watched, static_cast<QKeyEvent*>(e));
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseMove:
                if (watched != combo_) {
                    Guarded([&] {
                        Dispatch_Native_Mouse(owner_, static_cast<QWidget*>(watched),
                                              static_cast<QMouseEvent*>(e));
                    });
                }
                return false;
            case QEvent::FocusIn:
                if (watched != combo_) {
                    Guarded([&] { Dispatch_Focus_In(owner_, static_cast<QFocusEvent*>(e)); });
                }
                return false;
            default:
                return false;
        }
    }

private:
    // A key typed in the line edit comes here first and is offered to the control. If unused, its
    // address is kept and the line edit gets it. When the line edit ignores it, Qt hands the same
    // event object to the parent, the combo, and the kept address shows that the control has
    // already had it.
    bool key(QObject* watched, QKeyEvent* e) {
        if (watched == combo_) {
            if (e != passed_on_) return false;  // a key of the combo itself: the control's filter
            passed_on_ = nullptr;
            // Calls the combo's handler directly, which skips the other event filters on the
            // combo. The cast is there because event() is public in QObject; the call is virtual
            // and still reaches QComboBox.
            static_cast<QObject*>(combo_)->event(e);
            // Accepted even if the combo had no use for it, so that Qt does not carry the key on
            // to the widgets above.
            e->accept();
            return true;
        }
        bool consumed = false;
        Guarded([&] {
            consumed = e->type() == QEvent::KeyPress ? Dispatch_Key_Press(owner_, e)
                                                     : Dispatch_Key_Release(owner_, e);
        });
        if (consumed) {
            passed_on_ = nullptr;
            e->accept();
            return true;
        }
        // The line edit takes it next; what it leaves comes to the combo, and by here.
        passed_on_ = e;
        return false;
    }

    WinControl* owner_;
    QComboBox* combo_;
    // Only compared with later events, never followed, since the event it points to may be gone by
    // then.
    QEvent* passed_on_ = nullptr;
};

}  // namespace

struct Combo_Box::Impl {
    QComboBox* combo = nullptr;
    std::unique_ptr<Combo_Edit_Filter> edit_filter;

    // To be called again whenever the combo gets a new line edit, as the filter on the old one
    // went with it. Installing the filter on the combo again does not double it: Qt moves it to
    // the front. lineEdit() is null in a pick list.
    void watch_line_edit() {
        edit_filter->forget();
        combo->installEventFilter(edit_filter.get());
        if (QLineEdit* line = combo->lineEdit()) line->installEventFilter(edit_filter.get());
    }
};

Combo_Box::Combo_Box(Component* owner) : WinControl(owner), impl_(std::make_unique<Impl>()) {
    auto* c = new QComboBox();
    // Stored before the calls below, since SetBounds and Color_Changed read it.
    impl_->combo = c;
    c->setEditable(true);
    // Without this, Enter in the line edit would add the typed text to the items.
    c->setInsertPolicy(QComboBox::NoInsert);
    // Qt sends activated for the user's choice only, even when the same item is picked again. In a
    // pick list it stands for the change as well; in an editable combo Change comes from the text
    // signal below, and calling it here too would report one choice twice.
    QObject::connect(c, &QComboBox::activated, [this](int) {
        Guarded([this] {
            Select();
            if (style_ == Combo_Style::drop_down_list) Change();
        });
    });
    // Covers typing, a choice and set_Text in an editable combo. A pick list is left out, so an
    // item chosen by code there stays silent.
    QObject::connect(c, &QComboBox::currentTextChanged, [this](const QString&) {
        if (style_ == Combo_Style::drop_down) Guarded([this] { Change(); });
    });
    win_impl().Host_Native(*this, c);
    // Made after Host_Native because Qt runs the filter installed last first: a key passed on by
    // the line edit has to be caught before any earlier filter on the combo sees it.
    impl_->edit_filter = std::make_unique<Combo_Edit_Filter>(this, c);
    impl_->watch_line_edit();
    No_Native_Menu(c);
    set_TabStop(true);
    set_Color(color::window);
    // The 21 has no effect: SetBounds puts the combo's own height in its place.
    SetBounds(0, 0, 145, 21);
}

// Defined here, where Impl is complete, as unique_ptr needs for deleting it.
Combo_Box::~Combo_Box() = default;

void Combo_Box::Select() {
    if (OnSelect) OnSelect(this);
}

void Combo_Box::Change() {
    if (OnChange) OnChange(this);
}

void Combo_Box::Color_Changed() {
    Set_Base_Color(impl_->combo, Color_());
    WinControl::Color_Changed();
}

// The base class goes first so that the size hint is taken with the new font; SetBounds then
// replaces the old height passed to it.
void Combo_Box::Font_Changed() {
    WinControl::Font_Changed();
    SetBounds(Left(), Top(), Width(), Height());
}

void Combo_Box::SetBounds(int left, int top, int width, int height) {
    (void)height;
    WinControl::SetBounds(left, top, width, impl_->combo->sizeHint().height());
}

std::vector<std::string> Combo_Box::Items() const {
    std::vector<std::string> items;
    items.reserve(static_cast<std::size_t>(impl_->combo->count()));
    for (int i = 0; i < impl_->combo->count(); ++i)
        items.push_back(From_Q(impl_->combo->itemText(i)));
    return items;
}

// New items keep the typed text of an editable combo: no change to tell of.
void Combo_Box::set_Items(const std::vector<std::string>& items) {
    // Clearing and filling would otherwise send text signals and so reach Change. The text is read
    // before clear(), which empties the line edit, and written back after the index is set to -1,
    // which empties it too.
    const QSignalBlocker quiet(impl_->combo);
    const QString text = impl_->combo->currentText();
    impl_->combo->clear();
    for (const auto& item : items) impl_->combo->addItem(To_Q(item));
    // A pick list starts with nothing chosen; an editable combo keeps its text.
    impl_->combo->setCurrentIndex(-1);
    if (style_ == Combo_Style::drop_down) impl_->combo->setEditText(text);
}

// Qt makes the first item added to an empty combo the current one, so the index is put back: with
// nothing chosen it returns to -1 and the result is 0, the new item's place. The typed text is
// restored last because setting the index can overwrite it.
int Combo_Box::Add_Item(const std::string& item) {
    const QSignalBlocker quiet(impl_->combo);
    const int index = impl_->combo->currentIndex();
    const QString text = impl_->combo->currentText();
    impl_->combo->addItem(To_Q(item));
    impl_->combo->setCurrentIndex(index);
    if (style_ == Combo_Style::drop_down) impl_->combo->setEditText(text);
    return impl_->combo->count() - 1;
}

// Goes through set_Items, so an editable combo loses its items but keeps its typed text.
void Combo_Box::Clear() { set_Items({}); }
int Combo_Box::ItemCount() const { return impl_->combo->count(); }
int Combo_Box::ItemIndex() const { return impl_->combo->currentIndex(); }

void Combo_Box::set_ItemIndex(int index) {
    // -1 is allowed and clears the choice; with three items, 3 and above or -2 and below change
    // nothing.
    if (index < -1 || index >= ItemCount()) return;
    impl_->combo->setCurrentIndex(index);
}

void Combo_Box::set_Style(Combo_Style s) {
    if (s == style_) return;
    // Set before the widget changes, since the signal handlers decide by style_.
    style_ = s;
    // The chosen item survives the switch, but typed text that matches no item goes away with the
    // line edit.
    const int index = impl_->combo->currentIndex();
    impl_->combo->setEditable(s == Combo_Style::drop_down);
    impl_->combo->setCurrentIndex(index);
    if (s == Combo_Style::drop_down) {
        // setEditable(true) has built a new line edit, so what the constructor arranged for the
        // first one is done again here, the key filter included.
        impl_->combo->setInsertPolicy(QComboBox::NoInsert);
        No_Native_Menu(impl_->combo);
        impl_->watch_line_edit();
    }
}

std::string Combo_Box::Text() const { return From_Q(impl_->combo->currentText()); }

// In a pick list, MatchFixedString compares whole texts without regard to case: "red" chooses
// "Red". If no item matches, findText gives -1 and the choice is cleared.
void Combo_Box::set_Text(const std::string& text) {
    const QString q = To_Q(text);
    if (style_ == Combo_Style::drop_down) {
        impl_->combo->setEditText(q);
        return;
    }
    // A pick list shows only its items: the text chooses the item that has it.
    impl_->combo->setCurrentIndex(impl_->combo->findText(q, Qt::MatchFixedString));
}

bool Combo_Box::DroppedDown() const { return impl_->combo->view()->isVisible(); }

void Combo_Box::set_DroppedDown(bool v) {
    if (v == DroppedDown()) return;
    if (v)
        impl_->combo->showPopup();
    else
        impl_->combo->hidePopup();
}

void Combo_Box::set_Flat(bool v) {
    flat_ = v;
    impl_->combo->setFrame(!v);
}

// ---------------------------------------------------------------- List_Box

namespace {

// Whether a mouse button is down on the list, to tell its clicks from its keys.
class Press_Watch : public QObject {
public:
    bool pressed = false;
    // Qt sends a double click in place of the second press, so it counts as one. The result is
    // always false, so the list still handles the event.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)
            pressed = true;
        else if (e->type() == QEvent::MouseButtonRelease)
            pressed = false;
        return false;
    }
};

// Item data under this role is true for a disabled item. An item that never had it set reads as
// false, so new items are enabled.
constexpr int disabled_role = Qt::UserRole + 1;

// A list that takes the focus without choosing an item of its own accord.
class Item_List : public QListWidget {
public:
    explicit Item_List(bool& in_code) : in_code_(in_code) {}

protected:
    // On focus, Qt's item view makes an item current if there is none. The row is set back to -1
    // afterwards, and the guard keeps both moves from counting as clicks. A row that was already
    // current stays.
    void focusInEvent(QFocusEvent* e) override {
        Code_Change guard(in_code_);
        const int row = currentRow();
        QListWidget::focusInEvent(e);
        if (row == -1 && currentRow() != -1) setCurrentRow(-1);
    }

private:
    bool& in_code_;
};

}  // namespace

struct List_Box::Impl {
    QListWidget* list = nullptr;
    Press_Watch press;
    bool in_code = false;
    bool with_checks = false;

    // Turns an index out of range into null, which the callers test instead of checking ranges
    // themselves.
    QListWidgetItem* item(int index) const {
        return index >= 0 && index < list->count() ? list->item(index) : nullptr;
    }
    // A height of 0 leaves the size to Qt. The check state is set as well as the flag because Qt
    // draws a check box only for an item that has a state.
    QListWidgetItem* make_item(const std::string& text, int height) const {
        auto* it = new QListWidgetItem(To_Q(text));
        if (height > 0) it->setSizeHint(QSize(0, height));
        if (with_checks) {
            it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
            it->setCheckState(Qt::Unchecked);
        }
        return it;
    }
};

List_Box::List_Box(Component* owner) : List_Box(owner, false) {}

List_Box::List_Box(Component* owner, bool with_checks)
    : WinControl(owner), impl_(std::make_unique<Impl>()) {
    impl_->with_checks = with_checks;
    auto* l = new Item_List(impl_->in_code);
    impl_->list = l;
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Mouse events go to the viewport, not to the list itself. This filter sees a press before the
    // list does, so pressed is already true when the press moves the current row.
    l->viewport()->installEventFilter(&impl_->press);
    // A click on an item, and a move of the current item by the keys, are the user's clicks.
    QObject::connect(l, &QListWidget::itemClicked,
                     [this](QListWidgetItem*) { Guarded([this] { Click(); }); });
    QObject::connect(l, &QListWidget::currentRowChanged, [this](int) {
        // A mouse click from row 1 to row 3 moves the row during the press, which is ignored here,
        // and then sends itemClicked, so Click runs once. An arrow key has no button down and gets
        // its Click from here.
        if (!impl_->in_code && !impl_->press.pressed) Guarded([this] { Click(); });
    });
    win_impl().Host_Native(*this, l);
    No_Native_Menu(l);
    Watch_Inner_Mouse(*this, l->viewport());
    set_TabStop(true);
    set_Color(color::window);
    SetBounds(0, 0, 121, 97);
}

List_Box::~List_Box() = default;

void List_Box::Color_Changed() {
    Set_Base_Color(impl_->list, Color_());
    WinControl::Color_Changed();
}

std::vector<std::string> List_Box::Items() const {
    std::vector<std::string> items;
    items.reserve(static_cast<std::size_t>(impl_->list->count()));
    for (int i = 0; i < impl_->list->count(); ++i)
        items.push_back(From_Q(impl_->list->item(i)->text()));
    return items;
}

// Builds all items anew, so check marks and disabled states of the old ones are lost. The guard
// covers the row changes that clearing causes.
void List_Box::set_Items(const std::vector<std::string>& items) {
    Code_Change guard(impl_->in_code);
    impl_->list->clear();
    for (const auto& text : items)
        impl_->list->addItem(
            impl_->make_item(text, style_ == List_Style::fixed_height ? item_height_ : 0));
    impl_->list->setCurrentRow(-1);
}

int List_Box::Add_Item(const std::string& item) {
    Insert_Item(ItemCount(), item);
    return ItemCount() - 1;
}

void List_Box::Insert_Item(int index, const std::string& item) {
    Code_Change guard(impl_->in_code);
    // With three items, 10 becomes 3 and appends, and -5 becomes 0.
    index = std::clamp(index, 0, ItemCount());
    impl_->list->insertItem(
        index, impl_->make_item(item, style_ == List_Style::fixed_height ? item_height_ : 0));
}

void List_Box::Delete_Item(int index) {
    Code_Change guard(impl_->in_code);
    // Deleting a QListWidgetItem also takes it out of its list; for a bad index this deletes null,
    // which does nothing. If it was the current item, Qt picks a neighbour, and the guard keeps
    // that from being a click.
    delete impl_->item(index);
}

void List_Box::Clear() { set_Items({}); }
int List_Box::ItemCount() const { return impl_->list->count(); }

std::string List_Box::Item(int index) const {
    auto* it = impl_->item(index);
    return it != nullptr ? From_Q(it->text()) : std::string();
}

void List_Box::set_Item(int index, const std::string& text) {
    Code_Change guard(impl_->in_code);
    // A new text sends itemChanged, which Check_List_Box would take for a tick without the guard.
    if (auto* it = impl_->item(index)) it->setText(To_Q(text));
}

int List_Box::ItemIndex() const { return impl_->list->currentRow(); }

void List_Box::set_ItemIndex(int index) {
    if (index < -1 || index >= ItemCount()) return;
    Code_Change guard(impl_->in_code);
    // With multiple selection only the current row moves and the selected items stay as they are;
    // otherwise the row is also selected, in place of the former one.
    if (multi_select_)
        impl_->list->setCurrentRow(index, QItemSelectionModel::NoUpdate);
    else
        impl_->list->setCurrentRow(index);
}

// Brings existing rows in line with the style; rows added later get their height in make_item. An
// empty QSize drops the fixed hint, so that Qt measures the row by its font again.
void List_Box::apply_item_height() {
    const int h = style_ == List_Style::fixed_height ? item_height_ : 0;
    impl_->list->setUniformItemSizes(h > 0);
    for (int i = 0; i < impl_->list->count(); ++i)
        impl_->list->item(i)->setSizeHint(h > 0 ? QSize(0, h) : QSize());
}

void List_Box::set_Style(List_Style s) {
    style_ = s;
    apply_item_height();
}

// In the standard style the height is only remembered and takes effect when set_Style turns to
// fixed_height. Zero and negative heights are ignored.
void List_Box::set_ItemHeight(int h) {
    if (h <= 0) return;
    item_height_ = h;
    apply_item_height();
}

void List_Box::set_MultiSelect(bool v) {
    Code_Change guard(impl_->in_code);
    multi_select_ = v;
    impl_->list->setSelectionMode(v ? QAbstractItemView::ExtendedSelection
                                    : QAbstractItemView::SingleSelection);
}

bool List_Box::Selected(int index) const {
    auto* it = impl_->item(index);
    return it != nullptr && it->isSelected();
}

void List_Box::set_Selected(int index, bool v) {
    Code_Change guard(impl_->in_code);
    if (auto* it = impl_->item(index)) it->setSelected(v);
}

int List_Box::SelCount() const { return static_cast<int>(impl_->list->selectedItems().size()); }

// Adding the client origin turns the point into one of the list's parent widget, from which it is
// mapped to the viewport, where indexAt counts. Below the last item indexAt gives an invalid
// index, whose row is -1.
int List_Box::ItemAtPos(Point p) const {
    QWidget* vp = impl_->list->viewport();
    const Point origin = Client_Origin();
    QPoint at = vp->mapFrom(impl_->list->parentWidget(), QPoint(p.X + origin.X, p.Y + origin.Y));
    if (!vp->rect().contains(at)) return -1;
    return impl_->list->indexAt(at).row();
}

// The way of ItemAtPos in reverse: from the viewport to the parent widget, less the client origin.
// The place follows scrolling, so a row out of view lies outside the list's visible area. A bad
// index gives an empty Rect.
Rect List_Box::ItemRect(int index) const {
    auto* it = impl_->item(index);
    if (it == nullptr) return Rect{};
    QRect r = impl_->list->visualItemRect(it);
    QWidget* vp = impl_->list->viewport();
    const Point origin = Client_Origin();
    r.moveTopLeft(vp->mapTo(impl_->list->parentWidget(), r.topLeft()) - QPoint(origin.X, origin.Y));
    return From_QRect(r);
}

// ---------------------------------------------------------------- Check_List_Box

Check_List_Box::Check_List_Box(Component* owner) : List_Box(owner, true) {
    // itemChanged tells of texts, flags and colours as well as marks, so set_Item, set_Checked and
    // set_ItemEnabled raise in_code first. The base constructor has already made the list.
    QObject::connect(impl().list, &QListWidget::itemChanged, [this](QListWidgetItem* it) {
        if (impl().in_code) return;
        const int row = impl().list->row(it);
        Guarded([this, row] { ClickCheck(row); });
    });
}

void Check_List_Box::ClickCheck(int index) {
    if (OnClickCheck) OnClickCheck(this, index);
}

bool Check_List_Box::Checked(int index) const {
    auto* it = impl().item(index);
    return it != nullptr && it->checkState() == Qt::Checked;
}

// Does not look at the disabled state, so code can tick an item the user cannot.
void Check_List_Box::set_Checked(int index, bool v) {
    Code_Change guard(impl().in_code);
    if (auto* it = impl().item(index)) it->setCheckState(v ? Qt::Checked : Qt::Unchecked);
}

// False for a bad index too, so false alone does not prove that the item exists.
bool Check_List_Box::ItemEnabled(int index) const {
    auto* it = impl().item(index);
    return it != nullptr && !it->data(disabled_role).toBool();
}

void Check_List_Box::set_ItemEnabled(int index, bool v) {
    Code_Change guard(impl().in_code);
    auto* it = impl().item(index);
    if (it == nullptr) return;
    // The item can still be chosen; only its mark is out of the user's reach.
    it->setData(disabled_role, !v);
    // Without the flag Qt still draws the mark but ignores clicks on it.
    it->setFlags(v ? it->flags() | Qt::ItemIsUserCheckable
                   : it->flags() & ~Qt::ItemIsUserCheckable);
    // An empty QVariant removes the item's own colour, so it follows the list's palette again. The
    // grey comes from the Disabled group by name, because the list itself stays enabled.
    if (v)
        it->setData(Qt::ForegroundRole, QVariant());
    else
        it->setForeground(impl().list->palette().color(QPalette::Disabled, QPalette::Text));
}

}  // namespace qzv::plat
