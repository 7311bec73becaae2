// Fixture of the offscreen tests of the stock forms on both engines: the direct-selling fixture
// (its items and store "S01") with the master and document dictionaries, the forms of the menus
// registered, an administrator, the message boxes recorded, and helpers that put stock into the
// store, open a form by its id and press F2.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/main_settings.h"
#include "data/error_log.h"
#include "data/message_boxes.h"
#include "data/users_groups.h"
#include "dictionary/data_modules.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/module_registration.h"
#include "directsales/desktop/ds_form_classes.h"
#include "directsales/kernel/document_setup.h"
#include "directsales/kernel/ds_document_dicts.h"
#include "directsales/kernel/ds_master_dicts.h"
#include "directsales/kernel/sa_params.h"
#include "platform/gui/keys.h"
#include "tests/directsales/kernel/ds_fixture.h"
#include "tests/shell/password_test_support.h"
#include "tests/ui/controls/desktop_test_support.h"
#include "ui/controls/form_ids.h"
#include "ui/forms/data_entry_form.h"

namespace qzv::test {

class Stock_Form_Documents : public TDLLModule {
protected:
    using TDLLModule::TDLLModule;
};

class Stock_Forms_Test : public DS_Fixture_Test {
protected:
    void SetUp() override {
        DS_Fixture_Test::SetUp();
        if (HasFatalFailure()) return;
        Main_Data().env_type = etdesktop;
        user_type_ = Current_User().F_Local_User_Type;
        Current_User().F_Local_User_Type = utADMIN_USER;
        ASSERT_EQ(DS_Master_Dicts_Start(), 0);
        documents_ = plat::Make<Stock_Form_Documents>(nullptr);
        documents_->Module_Id = "SA";
        Add_DS_Document_Dicts(*documents_);
        ASSERT_EQ(Register_Module_Data("SA", *documents_), 0);
        Register_DS_Forms();
        Set_Message_Presenter(&messages_);
        Set_DS_Dicts_Numbering(sid_);
        Get_SA_Params().Param_By_Key("SA_DEF_ST")->set_AsText(Store_Id);
        Get_SA_Params().Param_By_Key("SA_DEF_SL_LOC")->set_AsText("1");
    }
    void TearDown() override {
        Set_Message_Presenter(nullptr);
        Free_Session_Dict_Lists(sid_);
        Get_Module_Dict_List().clear_data();
        if (documents_ != nullptr) documents_->Free();
        DS_Master_Dicts_End();
        Current_User().F_Local_User_Type = user_type_;
        DS_Fixture_Test::TearDown();
    }
    // The quantity of the item received into the store.
    void stock(const std::string& item_id, const std::string& qty) {
        insert_row("ST_TRANS_DETAILS_TBL", {{"TRANS_TYPE", "ST_RC_STI_I"},
                                            {"VOU_ID", "IN-" + item_id},
                                            {"ITEM_ID", item_id},
                                            {"QTY", qty},
                                            {"VOU_SIGN", "1"},
                                            {"STORE_ID", Store_Id}});
    }
    // The form of the id, opened in Latin and cleared as the menu opens it.
    template <class Form>
    Form* open_by_id(const char* form_id) {
        auto* form = dynamic_cast<Form*>(Create_Form_By_Id(form_id));
        EXPECT_NE(form, nullptr);
        if (form == nullptr) return nullptr;
        form->set_session_id(sid_);
        form->set_Language(LATIN);
        form->Activate_Form();
        form->Clear_Form();
        return form;
    }
    // F2 on the shown form with every right: the save, or the save of a modification.
    void press_f2(O_DEForm& form) {
        for (T_Perm_Type perm : {ptADD_PERM, ptUPD_PERM, ptDEL_PERM, ptPRN_PERM})
            form.set_perm_item(perm, Logic_True);
        form.Show();
        plat::Key_Code key = plat::vk::F(2);
        form.KeysHandling(&form, key, 0);
    }

    // The end of the session's error log, to tell why a save failed.
    std::string error_log_tail() {
        std::ifstream log(Err_Log_Path(sid_));
        std::string line, all;
        while (std::getline(log, line)) all += line + "\n";
        return all.substr(all.size() > 2000 ? all.size() - 2000 : 0);
    }

    Stock_Form_Documents* documents_ = nullptr;
    Recorded_Messages messages_;
    T_User_Type user_type_ = utNORMAL_USER;
};

}  // namespace qzv::test
