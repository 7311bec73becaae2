// Menus over QAction, QMenu and QMenuBar; the form's menu bar.
#include "platform/gui/menus.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <algorithm>

#include "platform/gui/application.h"
#include "platform/gui/canvas_p.h"
#include "platform/gui/control_p.h"
#include "platform/gui/form.h"
#include "platform/gui/menus_p.h"
#include "platform/gui/qt_convert_p.h"

namespace qzv::plat {

namespace {

// Goes on menus and menu bars through Use_Menu_Style. It decides two things per item as Qt asks
// for them, the mnemonic underline and the text direction, and leaves the rest to the wrapped
// style.
class Menu_Style : public QProxyStyle {
public:
    // Over a style of the application's kind (the proxy takes it over).
    Menu_Style() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* answer) const override {
        if (hint == SH_UnderlineShortcut) {
            // The cast gives null for a null option or one that is not a menu item, so such
            // queries fall through to the wrapped style's own answer.
            if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
                item != nullptr && Mnemonic_Joins(item->text))
                return 0;
        }
        return QProxyStyle::styleHint(hint, option, widget, answer);
    }

    // An item's text is laid out in the menu's direction: right to left it stands at the right
    // and its key number reads first, as in the menu bar.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element != CE_MenuItem || option == nullptr || painter == nullptr) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        // The painter is shared with whatever is drawn after this item, so the direction set here
        // must not outlast the call.
        painter->save();
        painter->setLayoutDirection(option->direction);
        QProxyStyle::drawControl(element, option, painter, widget);
        painter->restore();
    }
};

// Submenus are made without a parent widget, so Qt does not pass a direction down to them; the
// recursion sets it on each level. A leaf item has a null container and is passed over.
void apply_direction(QWidget* container, Qt::LayoutDirection dir, Menu_Item& item) {
    if (container != nullptr) container->setLayoutDirection(dir);
    for (int i = 0; i < item.Count(); ++i) {
        Menu_Item* sub = item.Items(i);
        apply_direction(sub->impl().container, dir, *sub);
    }
}
}  // namespace

void Use_Menu_Style(QWidget* container) {
    // One style for every menu, made again when a new application replaced the old one.
    static QPointer<QStyle> style;
    // setStyle leaves ownership with the caller. The application, as parent, deletes the style,
    // and the QPointer then reads null, which is what makes the next call build a new one.
    if (style == nullptr) {
        style = new Menu_Style;
        style->setParent(qApp);
    }
    container->setStyle(style);
}

Menu_Item::Menu_Item(Component* owner) : Component(owner), impl_(std::make_unique<Impl>()) {
    impl_->action = new QAction;
    // triggered comes from a user's choice and not from setChecked, so apply() can set the check
    // without causing another Click. The captured this stays valid because Impl deletes the action
    // along with the item.
    QObject::connect(impl_->action, &QAction::triggered, [this] { Guarded([this] { Click(); }); });
}

// Leaves the parent's list and widget while impl_ still exists, since Remove reads this item's
// action. Sub-items are detached, not freed; clearing their parent_ keeps their own destructors
// from calling back into this object.
Menu_Item::~Menu_Item() {
    if (parent_ != nullptr) parent_->Remove(this);
    for (Menu_Item* item : items_) item->parent_ = nullptr;
}

// Pushes the whole stored state to the action. The fields are the truth and the action a copy, so
// a setter changes its field and calls this.
void Menu_Item::apply() {
    QAction* a = impl_->action;
    a->setSeparator(Is_Line());
    // A separator with a text shows that text beside its line in some styles.
    a->setText(Is_Line() ? QString() : To_Q(caption_));
    a->setEnabled(enabled_);
    a->setVisible(visible_);
    // A program may check an item that is neither radio nor auto-check, so checked_ by itself also
    // makes the action checkable; otherwise its mark would not show.
    a->setCheckable(checked_ || auto_check_ || radio_item_);
    a->setChecked(checked_);
    QFont f = a->font();
    f.setBold(default_);
    a->setFont(f);
    a->setStatusTip(To_Q(hint_));
    // Shortcut 0 means none; the empty sequence also clears a shortcut set earlier.
    a->setShortcut(shortcut_ != 0 ? QKeySequence(To_Q(Shortcut_To_Text(shortcut_)))
                                  : QKeySequence());
}

void Menu_Item::set_Caption(const std::string& caption) {
    caption_ = caption;
    apply();
}
void Menu_Item::set_Enabled(bool v) {
    enabled_ = v;
    apply();
}
void Menu_Item::set_Visible(bool v) {
    visible_ = v;
    apply();
}
void Menu_Item::set_RadioItem(bool v) {
    radio_item_ = v;
    apply();
}
void Menu_Item::set_Default(bool v) {
    default_ = v;
    apply();
}
void Menu_Item::set_Hint(const std::string& hint) {
    hint_ = hint;
    apply();
}
void Menu_Item::set_ShortCut(Shortcut sc) {
    shortcut_ = sc;
    apply();
}

// Siblings are changed through their fields and apply(), not through set_Checked. With radio items
// A and B in group 1 and C in group 2, checking B unchecks A and leaves C alone. Unchecking
// touches no sibling, so a group may have nothing checked.
void Menu_Item::set_Checked(bool v) {
    checked_ = v;
    if (v && radio_item_ && parent_ != nullptr) {
        for (Menu_Item* other : parent_->items_) {
            if (other != this && other->radio_item_ && other->group_index_ == group_index_ &&
                other->checked_) {
                other->checked_ = false;
                other->apply();
            }
        }
    }
    apply();
}

void Menu_Item::set_Picture(const Bitmap& b) {
    picture_ = b;
    if (b.Empty()) {
        impl_->action->setIcon(QIcon());
        return;
    }
    // The picture is fitted inside the square with its proportions kept: 48 x 24 becomes 24 x 12,
    // and 16 x 16 grows to 24 x 24.
    QImage image =
        picture_.impl().drawn_image().scaled(24, 24, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    impl_->action->setIcon(QIcon(QPixmap::fromImage(image)));
}

Menu_Item* Menu_Item::Items(int index) const {
    if (index < 0 || index >= Count()) throw Gui_Error("Menu index out of range");
    return items_[static_cast<std::size_t>(index)];
}

int Menu_Item::IndexOf(const Menu_Item* item) const {
    auto it = std::find(items_.begin(), items_.end(), item);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void Menu_Item::Add(Menu_Item* item) { Insert(Count(), item); }

// All checks come before the first change, so a throw leaves both items as they were and makes no
// empty submenu. An item must be removed from its old parent before it can be inserted elsewhere.
void Menu_Item::Insert(int index, Menu_Item* item) {
    if (item == nullptr || item == this) throw Gui_Error("A menu item cannot hold itself");
    if (item->parent_ != nullptr) throw Gui_Error("The menu item is in a menu already");
    if (index < 0 || index > Count()) throw Gui_Error("Menu index out of range");
    QWidget* box = impl_->sub_container();
    // Null makes insertAction append. Otherwise the new action goes before the one now at index,
    // which keeps the widget's actions in the same order as items_.
    QAction* before =
        index < Count() ? items_[static_cast<std::size_t>(index)]->impl_->action : nullptr;
    box->insertAction(before, item->impl_->action);
    items_.insert(items_.begin() + index, item);
    item->parent_ = this;
    // The item may bring submenus built earlier under another direction, so its whole subtree
    // takes this container's.
    apply_direction(item->impl_->container, box->layoutDirection(), *item);
}

// An item that is not among the sub-items is ignored. The container stays even when its last
// action goes, ready for the next Insert.
void Menu_Item::Remove(Menu_Item* item) {
    auto it = std::find(items_.begin(), items_.end(), item);
    if (it == items_.end()) return;
    items_.erase(it);
    item->parent_ = nullptr;
    if (impl_->container != nullptr) impl_->container->removeAction(item->impl_->action);
}

void Menu_Item::Delete(int index) { Items(index)->Free(); }

// The loop ends because a freed item's destructor calls Remove on this parent and so shortens
// items_.
void Menu_Item::Clear() {
    while (!items_.empty()) items_.back()->Free();
}

void Menu_Item::Click() {
    // Qt has already toggled a checkable action when this runs, so both branches write checked_
    // back over it. A radio item clicked twice stays checked, while a plain auto-check item goes
    // from false to true and back.
    if (auto_check_)
        set_Checked(radio_item_ ? true : !checked_);
    else
        apply();  // the menu's own check toggle is undone: the check is the program's
    // Runs last, so the handler sees the new check state.
    if (OnClick) OnClick(this);
}

// ---------------------------------------------------------------- menus

Menu_Base::Menu_Base(Component* owner) : Component(owner) {}
Menu_Base::~Menu_Base() = default;

void Menu_Base::Create() {
    Component::Create();
    // root_ is null until this point, so Items() may be used only after Create.
    root_ = Make<Menu_Item>(this);
}

void Menu_Base::set_BiDiMode(BiDi_Mode m) {
    bidi_ = m;
    Apply_Direction();
}

void Menu_Base::Apply_Direction() {
    // sub_container() makes the root's menu if there is none yet, so the direction is kept even
    // for a menu still without items.
    apply_direction(root_->impl().sub_container(),
                    Right_To_Left() ? Qt::RightToLeft : Qt::LeftToRight, *root_);
}

void Main_Menu::Create() {
    Menu_Base::Create();
    // The bar must be in place before the first Insert, or sub_container() would make a QMenu for
    // the root instead.
    Items().impl().container = new QMenuBar;
    Use_Menu_Style(Items().impl().container);
}

int Main_Menu::Bar_Height() const {
    auto* bar = static_cast<QMenuBar*>(Items().impl().container.data());
    return bar != nullptr ? bar->sizeHint().height() : 0;
}

void Main_Menu::Apply_Direction() {
    Menu_Base::Apply_Direction();
    // The bar is placed anew when the owner is a form that shows this very menu.
    if (Owner() != nullptr) {
        if (auto* f = dynamic_cast<Form*>(Owner()); f != nullptr && f->Menu() == this)
            f->Place_Menu_Bar();
    }
}

void Popup_Menu::Popup(int screen_x, int screen_y) {
    // The handler runs before anything is measured, so items it adds, hides or renames count in
    // the size below.
    if (OnPopup) OnPopup(this);
    auto* menu = static_cast<QMenu*>(Items().impl().sub_container());
    Apply_Direction();
    const QSize size = menu->sizeHint();
    Popup_Alignment a = alignment_;
    // With a menu 120 wide opened at x 500, left gives 500, center 440 and right 380. Right to
    // left, left becomes right and gives 380.
    if (Right_To_Left() && a != Popup_Alignment::center)
        a = a == Popup_Alignment::left ? Popup_Alignment::right : Popup_Alignment::left;
    int x = screen_x;
    if (a == Popup_Alignment::center) x -= size.width() / 2;
    if (a == Popup_Alignment::right) x -= size.width();
    popup_rect_ = Rect{x, screen_y, x + size.width(), screen_y + size.height()};
    menu->popup(QPoint(x, screen_y));
}

// ---------------------------------------------------------------- the form's menu bar

void Form::set_Menu(Main_Menu* menu) {
    if (menu == menu_) return;
    if (menu_ != nullptr) {
        RemoveFreeNotification(menu_);
        // Taking the bar out of the window hands it back to the old menu; left inside, it would be
        // deleted with the window.
        if (QWidget* bar = menu_->Items().impl().container) {
            bar->hide();
            bar->setParent(nullptr);
        }
    }
    menu_ = menu;
    if (menu_ != nullptr) {
        FreeNotification(menu_);
        if (QWidget* bar = menu_->Items().impl().container) {
            bar->setParent(win_impl().widget);
            // Changing the parent hides a widget, so the bar has to be shown again.
            bar->show();
        }
    }
    Place_Menu_Bar();
}

void Form::Place_Menu_Bar() {
    QWidget* bar = menu_ != nullptr ? menu_->Items().impl().container.data() : nullptr;
    const int h = bar != nullptr ? menu_->Bar_Height() : 0;
    if (bar != nullptr) {
        bar->setGeometry(0, 0, Width(), h);
        bar->raise();
    }
    // Without a menu or bar h is 0, which gives the strip at the top back to the form.
    set_Top_Inset(h);
}

}  // namespace qzv::plat
