// Fixture of the offscreen tests of "Items Definition" and "Compound Items" on both engines: a
// new database with the master dictionaries, the message presenter recording, and helpers that
// type a value into a control and leave it as the operator does.
#pragma once

#include <string>

#include "core/main_settings.h"
#include "data/message_boxes.h"
#include "data/users_groups.h"
#include "directsales/desktop/ds_form_classes.h"
#include "directsales/kernel/ds_master_dicts.h"
#include "tests/directsales/kernel/ds_db_fixture.h"
#include "tests/shell/password_test_support.h"
#include "ui/controls/data_control.h"
#include "ui/controls/radio_group.h"

namespace qzv::test {

class Item_Forms_Test : public DS_Db_Test {
protected:
    void SetUp() override {
        DS_Db_Test::SetUp();
        if (HasFatalFailure()) return;
        Main_Data().env_type = etdesktop;
        ASSERT_EQ(DS_Master_Dicts_Start(), 0);
        Set_Message_Presenter(&messages_);
    }
    void TearDown() override {
        Set_Message_Presenter(nullptr);
        DS_Master_Dicts_End();
        DS_Db_Test::TearDown();
    }

    template <class Form>
    plat::Owned<Form> open_form() {
        plat::Owned<Form> form{plat::Make<Form>(nullptr)};
        form->set_session_id(sid_);
        return form;
    }
    // The text typed into the control and validated as the operator leaving it does.
    static T_Logic enter(O_Control* control, const std::string& text) {
        control->set_AsText(text);
        return control->DoValidate();
    }
    static void choose(O_Control* control, int index) {
        static_cast<o_radiogroupbox*>(control)->set_RadioChecked(index);
    }
    // An item row of the kind.
    void item_row(const std::string& id, const std::string& type, const std::string& extra_name,
                  const std::string& extra_value) {
        insert_row("ST_ITEM_TBL", {{"ITEM_ID", id},
                                   {"ITEM_TYPE", type},
                                   {"ANAME", "صنف " + id},
                                   {"LNAME", "Item " + id},
                                   {extra_name.c_str(), extra_value}});
    }
    std::string item_value(const std::string& id, const std::string& field) {
        auto r = outside_.open_query("SELECT " + field + " FROM " + phys("ST_ITEM_TBL") +
                                     " WHERE ITEM_ID = '" + id + "'");
        return r->eof() ? "(none)" : r->value(field).as_text();
    }

    Recorded_Messages messages_;
};

// The forms of the direct-selling menus registered, opened by an administrator.
class Admin_DS_Forms_Test : public Item_Forms_Test {
protected:
    void SetUp() override {
        Item_Forms_Test::SetUp();
        if (HasFatalFailure()) return;
        user_type_ = Current_User().F_Local_User_Type;
        Current_User().F_Local_User_Type = utADMIN_USER;
        Register_DS_Forms();
    }
    void TearDown() override {
        Current_User().F_Local_User_Type = user_type_;
        Item_Forms_Test::TearDown();
    }
    T_User_Type user_type_ = utNORMAL_USER;
};

}  // namespace qzv::test
