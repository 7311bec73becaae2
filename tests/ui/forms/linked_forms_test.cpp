// Tests of the linked-forms pop-up: a form of the module menu takes the menu item's id, rights
// and captions; a form outside it the user's rights on it and the captions of its line, and is
// left out when the user has none; empty lines are skipped; an empty menu does not pop up.
#include "ui/forms/linked_forms.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/menu_main_menus.h"
#include "data/permissions.h"
#include "platform/gui/basic_controls.h"
#include "shell/desktop/popup_menus.h"
#include "ui/forms/form_opening.h"

namespace qzv {
namespace {

class Linked_Forms : public ::testing::Test {
protected:
    void SetUp() override {
        menu_ = Make<o_obj_main_Menu>();
        menu_->F_Module_Id = "ST";
        o_obj_Menu_Item* item = menu_->Create_Menu_Item();
        item->set_menu_Id("ITEMS_FORM");
        item->set_Form_id("ITEMS_FORM");
        item->set_acaption("الأصناف");
        item->set_lcaption("Items");
        item->set_perm(*O_Perms::CreateOutput());
        menu_->Add_Menu(item);
        previous_ = Set_Form_Perms_Source([this](const T_Form_Perms_Request& request) {
            asked_.push_back(request.form_id + "@" + request.module_id);
            return request.form_id == "ORDERS_FORM" ? O_Perms::CreateInput()
                                                    : std::make_unique<O_Perms>();
        });
    }
    void TearDown() override { Set_Form_Perms_Source(previous_); }

    std::unique_ptr<o_obj_main_Menu> menu_;
    T_Form_Perms_Source previous_;
    std::vector<std::string> asked_;
};

TEST_F(Linked_Forms, MenuItemsUserRightsAndFormsWithoutRightsLeftOut) {
    const Text_Lines list{"items_form", "", " orders_form;الطلبات;Orders",
                          "SECRET_FORM;سري;Secret"};
    const std::vector<T_Linked_Form> entries = Linked_Form_Entries("S1", "ST", list);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].menu_id, "ITEMS_FORM");
    EXPECT_EQ(entries[0].lcaption, "Items");
    EXPECT_EQ(entries[0].acaption, "الأصناف");
    EXPECT_EQ(entries[0].perms->Perm(ptDISP_PERM), Logic_True);
    EXPECT_EQ(entries[1].menu_id, "orders_form");
    EXPECT_EQ(entries[1].acaption, "الطلبات");
    EXPECT_EQ(entries[1].lcaption, "Orders");
    EXPECT_EQ(entries[1].perms->Perm(ptADD_PERM), Logic_True);
    EXPECT_EQ(entries[1].perms->Perm(ptDISP_PERM), Logic_False);  // not full rights
    // Only the forms outside the menu ask the user's rights.
    EXPECT_EQ(asked_, (std::vector<std::string>{"ORDERS_FORM@ST", "SECRET_FORM@ST"}));

    plat::Owned<O_PopupMenu> popup{plat::Make<O_PopupMenu>(nullptr)};
    popup->set_Language(LATIN);
    Add_Linked_Forms_Menu_Items("S1", "ST", list, *popup);
    ASSERT_EQ(popup->Items().Count(), 2);
    EXPECT_EQ(popup->get_item(0)->Name(), "ITEMS_FORM");
    EXPECT_EQ(popup->get_item(1)->lcaption(), "Orders");
    EXPECT_EQ(popup->get_item(1)->acaption(), "الطلبات");
}

TEST_F(Linked_Forms, AnEmptyListDoesNotPopUp) {
    plat::Owned<O_PopupMenu> popup{plat::Make<O_PopupMenu>(nullptr)};
    int popped = 0;
    popup->OnPopup = [&](plat::Component*) { ++popped; };
    plat::Owned<plat::Button> button{plat::Make<plat::Button>(nullptr)};
    Show_Linked_Forms_Popup("S1", "ST", Text_Lines{"SECRET_FORM", ""}, *button, *popup);
    EXPECT_EQ(popup->Items().Count(), 0);
    EXPECT_EQ(popped, 0);
}

}  // namespace
}  // namespace qzv
