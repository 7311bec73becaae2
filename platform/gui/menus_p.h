// Private: the Qt side of a menu item (its action, and the menu or bar showing its sub-items).
#pragma once
#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QWidget>

#include "platform/gui/menus.h"

namespace qzv::plat {

// The style of menus and menu bars: a caption whose marked (&) letter joins its neighbours, as
// Arabic letters do, is drawn without the underline, which would cut the word at that letter;
// the letter still chooses the item from the keyboard.
void Use_Menu_Style(QWidget* container);

struct Menu_Item::Impl {
    QAction* action = nullptr;
    // What shows the sub-items: the item's own menu, made with the first sub-item, or the
    // menu bar of a main menu.
    QPointer<QWidget> container;

    QWidget* sub_container() {
        if (container == nullptr) {
            auto* menu = new QMenu;
            Use_Menu_Style(menu);
            container = menu;
            action->setMenu(menu);
        }
        return container;
    }
    ~Impl() {
        delete container.data();  // a bar its form's window took may be gone already
        delete action;
    }
};

}  // namespace qzv::plat
