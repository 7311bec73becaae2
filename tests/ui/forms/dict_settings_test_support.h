// Test support for the dictionary-settings forms: a new database, a module "XD" with a codes
// table, registered dictionary entries of chosen modules and statuses, the messages recorded,
// and a form of the class opened and started.
#pragma once

#include <memory>
#include <string>

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/form_registries.h"
#include "dictionary/session_dictionaries.h"
#include "tests/shell/password_test_support.h"
#include "ui/controls/combo_boxes.h"

namespace qzv::test {

class Dict_Settings_Test : public Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
        make_module_tables(module_, "XD", {&codes_table_});
        if (HasFatalFailure()) return;
        for (const char* id : {"XD", "XE"}) {
            Own_Module_Ids().add(id);
            Active_Module_Ids().add(id);
        }
        previous_ = Set_Message_Presenter(&messages_);
    }
    void TearDown() override {
        form_.reset();
        Set_Message_Presenter(previous_);
        if (Get_Session_Transaction_Depth(sid_) > 0) Force_End_Session_Transaction(sid_);
        Own_Module_Ids().clear();
        Active_Module_Ids().clear();
        Get_Module_Dict_List().clear_data();
        Clear_Form_Registries();
        if (outside_.connected()) outside_.execute("DROP TABLE IF EXISTS " + codes_phys());
        module_.reset();
        Db_Test::TearDown();
    }
    // A registered, visible text entry of the module and status.
    O_Dict* add_dict(const char* id, const char* module_id, T_Dict_Status status, int length = 6) {
        auto dict = New_Dict(id);
        dict->Obj_Name().Assign(std::string("ا") + id, id);
        dict->set_Data_Type(IS_TEXT);
        dict->F_Module_Id = module_id;
        dict->FStatus = status;
        dict->F_Dict_Visible = Logic_True;
        dict->Format().set_Length(length);
        O_Dict* kept = dict.get();
        Get_Module_Dict_List().Add(dict.release());
        return kept;
    }
    std::string codes_phys() const { return phys("T_DSET_CODES_TBL"); }
    template <class Form>
    Form& open_form() {
        auto* form = plat::Make<Form>(nullptr);
        form_.reset(form);
        form->set_session_id(sid_);
        form->Start_Form(form);
        return *form;
    }
    // The stored ids of a combo's items, each followed by a blank.
    static std::string item_ids(const O_ComboBox& combo) {
        std::string text;
        for (int i = 0; i < combo.Items_Count(); ++i)
            text += combo.Item_Value(i, Get_Lang1()) + " ";
        return text;
    }
    static void choose(O_ComboBox& combo, const char* id) {
        const int item = combo.Get_Value_Index(Get_Lang1(), id);
        ASSERT_GE(item, 0) << id;
        combo.set_Selected_Item(item);
    }

    static inline const T_System_Table codes_table_{
        "T_DSET_CODES_TBL", SYS_DB_TYPE, "XD", {"CODE;C;20"}, {"CODE"}};
    std::unique_ptr<O_Table_Module> module_;
    plat::Owned<plat::Form> form_;
    Recorded_Messages messages_;
    Message_Presenter* previous_ = nullptr;
};

}  // namespace qzv::test
