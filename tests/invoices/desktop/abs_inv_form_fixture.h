// The invoice form tests' fixture: the direct-selling world with the invoice numbering
// dictionaries, the direct-selling messages, monthly "SA" periods, centre "1" with store "S01" and
// an open shift, an administrator, recorded message boxes, and cash invoice forms made from
// their class name.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/main_settings.h"
#include "data/fiscal_periods.h"
#include "data/message_boxes.h"
#include "data/users_groups.h"
#include "dictionary/data_modules.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/module_registration.h"
#include "directsales/desktop/ds_form_classes.h"
#include "directsales/kernel/ds_messages.h"
#include "directsales/kernel/ds_module_state.h"
#include "invoices/desktop/abs_inv_form.h"
#include "invoices/desktop/ca_inv_form.h"
#include "invoices/ds_abs_inv.h"
#include "platform/gui/class_registry.h"
#include "tests/directsales/kernel/ds_fixture.h"
#include "tests/shell/password_test_support.h"
#include "tests/ui/controls/desktop_test_support.h"
#include "ui/controls/data_control.h"
#include "ui/forms/form_properties.h"
#include "ui/forms/tool_bars.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv::test {

class Abs_Inv_Msg_Module : public TDLLModule {
protected:
    using TDLLModule::TDLLModule;
};

class Abs_Inv_Form_Test : public DS_Fixture_Test {
protected:
    void SetUp() override {
        DS_Fixture_Test::SetUp();
        if (HasFatalFailure()) return;
        Main_Data().env_type = etdesktop;
        for (std::string_view type : {"CA", "CR", "RC", "RD"}) {
            auto dict = New_Dict();
            Set_Invoice_Dict(*dict, Inv_Type_Dict_Id(type));
            Get_Module_Dict_List().Add(dict.release());
        }
        messages_module_.reset(plat::Make<Abs_Inv_Msg_Module>(nullptr));
        messages_module_->Module_Id = "SA";
        Add_DS_Message_Lists(*messages_module_);
        ASSERT_EQ(Register_Module_Data("SA", *messages_module_), 0);
        o_periods_basic* periods = Get_Comp_Periods(sid_, "SA");
        ASSERT_NE(periods, nullptr);
        periods->set_Year_Start("2026-01-01");
        periods->set_Periods_per_Year(12);
        param("SA_DEF_SL_LOC", "NO", "1");
        param("SA_DEF_ST", "NO", Store_Id);
        DS_Def_Srv_Center() = "1";
        DS_Shift_Date() = "2026-03-14";
        DS_Shift_Id() = "SH1";
        Set_Message_Presenter(&messages_);
        kept_user_type_ = Current_User().F_Local_User_Type;
        Current_User().F_Local_User_Type = utADMIN_USER;
    }
    void TearDown() override {
        Current_User().F_Local_User_Type = kept_user_type_;
        Set_Message_Presenter(nullptr);
        forms_.clear();
        messages_module_.reset();
        Free_Session_Dict_Lists(sid_);
        Get_Module_Dict_List().clear_data();
        DS_Fixture_Test::TearDown();
    }

    // A cash invoice form made from its class name, set up by the caller, then started.
    TD_E_ABS_INV& make_form() {
        Register_DS_Forms();
        auto* made = plat::Class_Registry::Global().Create("TD_E_CA_INV", nullptr);
        forms_.emplace_back(made);
        auto* form = dynamic_cast<TD_E_ABS_INV*>(made);
        EXPECT_NE(form, nullptr);
        form->set_session_id(sid_);
        // The rights a menu entry of the cash invoices gives.
        for (T_Perm_Type right : {ptADD_PERM, ptUPD_PERM, ptDEL_PERM, ptPRN_PERM})
            form->set_perm_item(right, Logic_True);
        return *form;
    }
    TD_E_ABS_INV& open() {
        TD_E_ABS_INV& form = make_form();
        form.force_Start_Form();
        return form;
    }

    // An invoice header of centre "1" for D02 dated 2026-03-14, with extra columns.
    void header(const std::string& type, const std::string& id,
                std::vector<std::pair<std::string, std::string>> extra = {}) {
        std::vector<std::pair<std::string, std::string>> row = {
            {"S_SERIAL", "S" + type + id}, {"FLAG_TYPE", type},   {"DOC_ID", id},
            {"DISTR_ID", "D02"},           {"SL_LOC_ID", "1"},    {"MODULE_ID", "SA"},
            {"DOC_DATE", "2026-03-14"},    {"STORE_ID", Store_Id}};
        for (auto& field : extra) {
            bool replaced = false;
            for (auto& kept : row)
                if (kept.first == field.first) kept.second = field.second, replaced = true;
            if (!replaced) row.push_back(field);
        }
        insert_row_pairs("AR_INV_TBL", row);
    }
    void line(const std::string& type, const std::string& id, const std::string& counter,
              const std::string& item, const std::string& gift_type,
              const std::string& prize_row_id = "") {
        insert_row("SA_INVOICES_ITEMS_TBL", {{"S_SERIAL", "L" + type + id + counter},
                                             {"DOC_TYPE", type},
                                             {"DOC_ID", id},
                                             {"COUNTER", counter},
                                             {"ITEM_ID", item},
                                             {"QTY", "2"},
                                             {"ST_QTY", "2"},
                                             {"GIFT_TYPE", gift_type},
                                             {"DS_PRIZE_ROW_ID", prize_row_id}});
    }
    void insert_row_pairs(const char* table,
                          const std::vector<std::pair<std::string, std::string>>& row) {
        O_Flds flds;
        for (const auto& [name, value] : row) flds.Add_Text_Fld(name, value);
        ASSERT_EQ(Insert_System_Row(sid_, *Get_Sys_DB_Info(sid_), table, flds), 0) << table;
    }

    static O_Control& ctrl(TD_E_ABS_INV& form, const char* id) {
        return *dynamic_cast<O_Control*>(form.Ctrl(id));
    }
    // The invoice number typed and validated as the operator leaving the control does.
    static T_Logic type_doc_id(TD_E_ABS_INV& form, const std::string& type, const char* id) {
        ctrl(form, "FLAG_TYPE").set_AsText(type);
        ctrl(form, "DOC_ID").set_AsText(id);
        return ctrl(form, "DOC_ID").DoValidate();
    }
    static bool enabled(TD_E_ABS_INV& form, const char* button) {
        return form.DEForm_ToolBar()->btn_enable(button);
    }

    Recorded_Messages messages_;
    plat::Owned<Abs_Inv_Msg_Module> messages_module_;
    std::vector<plat::Owned<plat::Component>> forms_;
    T_User_Type kept_user_type_ = utADMIN_USER;

    // ---- Lines with items (shared by the line and item offer tests).
    // The item codes the line grid validates (bind the item column after the form's start).
    static void add_item_dict() {
        auto items = New_Dict();
        items->set_Name("ST_ITEM");
        items->set_Fld_Names_Arab("ITEM_ID");
        items->set_master_Table_Info_Name("ST_ITEM_TBL");
        Get_Module_Dict_List().Add(items.release());
    }
    // The BP offers' codes as the program registers them: eight places padded with zeros, so
    // that the offer combo's "no offer" is "00000000".
    static void add_offer_bp_dict() {
        auto offers = New_Dict();
        offers->set_Name("DS_OFFER_BP");
        offers->set_master_Table_Info_Name("DS_OFFER_BP_TBL");
        offers->set_Fld_Names_Arab("DS_OFFER_BP");
        offers->set_Fld_Names_Latin("DS_OFFER_BP");
        offers->F_Name_AFld_Name = "ANAME";
        offers->F_Name_LFld_Name = "LNAME";
        offers->F_Max_Width = 8;
        offers->Format().set_Length(8);
        offers->Format().set_Pad_Zero(Logic_True);
        Get_Module_Dict_List().Add(offers.release());
    }
    // Columns of the item set from outside: "COL=value, ...".
    void on_item(const std::string& item, const std::string& set) {
        outside_.execute("UPDATE " + phys("ST_ITEM_TBL") + " SET " + set + " WHERE ITEM_ID='" +
                         item + "'");
    }
    // A receipt of the item into the store.
    void stock(const std::string& item, const std::string& qty) {
        insert_row("ST_TRANS_DETAILS_TBL", {{"TRANS_TYPE", "ST_RC_STI_I"},
                                            {"VOU_ID", "V" + item},
                                            {"STORE_ID", Store_Id},
                                            {"ITEM_ID", item},
                                            {"QTY", qty},
                                            {"VOU_SIGN", "1"}});
    }
};

}  // namespace qzv::test
