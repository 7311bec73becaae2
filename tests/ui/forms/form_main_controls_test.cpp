// The main controls of a dictionary-driven form on SQLite and MariaDB: at activation a control
// of a combo dictionary stands behind a client combo offering the codes of its table in both
// languages, and a grid column behind a client combo column; what the client chooses is
// validated by the hidden control; a column follows its master column's code; a control whose
// dictionary follows a master control takes the sub-dictionary of that control's code.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/main_settings.h"
#include "data/message_boxes.h"
#include "data/table_registry.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "tests/db/db_fixture.h"
#include "tests/ui/controls/control_test_support.h"
#include "tests/ui/grids/grid_test_support.h"
#include "ui/controls/combo_boxes.h"
#include "ui/forms/dictionary_form.h"
#include "ui/grids/column_kinds.h"

namespace qzv {
namespace {

// Each test gets a kinds table with the rows K1 and K2, a combo dictionary over it and an empty
// form. The test places its controls or columns, and Activate_Form then builds the clients and
// chooses the sub-dictionaries, so everything has to be set up before that call.
class Form_Main_Controls : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        // A fatal assertion in a called function returns only from that function, so SetUp checks
        // for one itself, here and after the tables are made, before using what should exist.
        if (HasFatalFailure()) return;
        Main_Data().env_type = etdesktop;
        Set_Beep_Handler([] {});
        Set_Message_Presenter(&presenter_);
        make_module_tables(module_, "TK", {&kinds_table});
        if (HasFatalFailure()) return;
        // The two names of a row differ ("aK1" and "Kind K1"), so a caption read from the wrong
        // language's field shows up in a comparison.
        for (const char* code : {"K1", "K2"})
            insert_row("T_MC_KINDS_TBL", {{"CODE", code},
                                          {"ANAME", std::string("a") + code},
                                          {"LNAME", std::string("Kind ") + code}});
        auto kinds = New_Dict("T_MC_KIND");
        kinds->set_Fld_Names_Arab("CODE");
        kinds->F_Name_AFld_Name = "ANAME";
        kinds->F_Name_LFld_Name = "LNAME";
        kinds->set_master_Table_Info_Name("T_MC_KINDS_TBL");
        kinds->FCtrl_Type = IS_COMBO;
        // The list is reached through a global function and outlives the test, which is why
        // TearDown empties it.
        Get_Module_Dict_List().Add(kinds.release());

        form_.reset(plat::Make<O_Form>(nullptr));
        form_->set_session_id(sid_);
        form_->SetBounds(0, 0, 600, 400);
    }
    void TearDown() override {
        // The form goes before the dictionary list is emptied, because its controls point to
        // entries of that list.
        form_.reset();
        Get_Module_Dict_List().clear_data();
        // TearDown also runs after a SetUp that stopped early, so the connection may not be there.
        if (outside_.connected())
            outside_.execute("DROP TABLE IF EXISTS " + phys("T_MC_KINDS_TBL"));
        module_.reset();
        // The presenter is a member of the fixture; it has to be unhooked before the fixture is
        // destroyed, or the message code would keep a dangling pointer.
        Set_Message_Presenter(nullptr);
        Set_Beep_Handler(nullptr);
        Db_Test::TearDown();
    }

    // Places an edited control on the form. The order sets both its tab position and its row:
    // order 1 gives a top of 10 + 30 = 40. The name gets the prefix "C_", so the client of KIND_ID
    // is found as "C_KIND_ID_CLIENT". An empty dict leaves the control without a dictionary.
    test::Test_Control* control(const std::string& id, const std::string& dict, int order) {
        auto* c = plat::Make<test::Test_Control>(form_.get());
        c->set_Parent(form_.get());
        c->SetBounds(10, 10 + 30 * order, 200, 24);
        c->set_Name("C_" + id);
        c->set_ID(id);
        c->set_Fld_Name(id);
        c->set_TabOrder(static_cast<std::int16_t>(order));
        c->set_Ctrl_Org_Mode(CONTROL_IS_EDITED);
        c->set_mode(CONTROL_IS_EDITED);
        if (!dict.empty()) {
            c->set_Dict_ID(dict);
            c->Load_From_Dict();
            // A non-fatal check, since the fatal ones cannot be used in a function that returns a
            // value.
            EXPECT_NE(c->Dictionary(), nullptr) << dict;
        }
        return c;
    }
    // The items of a combo as "stored value|Arabic caption|Latin caption".
    template <class Combo>
    static std::vector<std::string> items(const Combo& combo, int count) {
        std::vector<std::string> out;
        for (int i = 0; i < count; ++i) out.push_back(item(combo, i));
        return out;
    }
    static std::string item(const O_ComboBox& combo, int i) {
        return combo.get_buffer_atext(i) + "|" + combo.get_items_atext(i) + "|" +
               combo.get_items_ltext(i);
    }
    static std::string item(const O_Combo_Column& combo, int i) {
        return combo.Items_Buffer_Arabic()[i] + "|" + combo.Items_Arabic()[i] + "|" +
               combo.Items_Latin()[i];
    }
    // Tells clients by the suffix of their name alone, so no control placed by a test may have a
    // name ending in "_CLIENT".
    int clients() const {
        int count = 0;
        for (O_CustomControl* c : form_->Dictionary_Controls())
            if (c->Name().ends_with("_CLIENT")) ++count;
        return count;
    }

    static inline const T_System_Table kinds_table{
        "T_MC_KINDS_TBL", SYS_DB_TYPE, "MK", {"CODE;C;20", "ANAME;C;50", "LNAME;C;50"}, {"CODE"}};
    // The first item stores an empty code and stands for no choice. The captions that come from
    // the table end in two spaces, while those of the first item do not; the comparison is exact,
    // so the spaces matter.
    const std::vector<std::string> kind_items{"|بدون|None", "K1|aK1  |Kind K1  ",
                                              "K2|aK2  |Kind K2  "};

    test::Recording_Presenter presenter_;
    std::unique_ptr<O_Table_Module> module_;
    plat::Owned<O_Form> form_;
};

TEST_P(Form_Main_Controls, AComboDictionaryControlOpensBehindItsFilledClientCombo) {
    test::Test_Control* kind = control("KIND_ID", "T_MC_KIND", 0);
    kind->set_Master_FldName("CODE");
    kind->set_Saved2Disk(true);
    std::vector<std::string> validated;
    // Captured by reference: changing it later changes the answer of the handler already set.
    T_Logic accept = Logic_True;
    kind->set_OnValidate([&](O_Control* sender, T_Logic& ok) {
        validated.push_back(sender->AsText());
        ok = accept;
    });
    // A key control keeps its own place.
    test::Test_Control* key = control("KEY_KIND", "T_MC_KIND", 1);
    key->set_Tbl_Key_Order(1);

    ASSERT_EQ(form_->Activate_Form(), 0);
    // Activating again must not add a second client; the count below would then be 2.
    ASSERT_EQ(form_->Activate_Form(), 0);
    EXPECT_EQ(clients(), 1) << "one client, none for the key control";
    auto* combo = dynamic_cast<O_ComboBox*>(form_->Find_Control("C_KIND_ID_CLIENT"));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->Main_Control(), kind);
    EXPECT_EQ(kind->Ctrl_Mode(), CONTROL_IS_ALWAYS_HIDDEN);
    EXPECT_EQ(items(*combo, combo->Items_Count()), kind_items);
    // The client reads the record's field of the control it stands for.
    EXPECT_EQ(combo->Fld_Name_Arab(), "KIND_ID");
    EXPECT_EQ(kind->Fld_Name_Arab(), "KIND_ID");

    // What the client chooses is the hidden control's value and passes its validation.
    combo->set_AsText("K2");
    // Validating the client passes its text to the hidden control and runs that control's handler,
    // which is why the sender recorded there has the text "K2".
    EXPECT_EQ(combo->DoValidate(), Logic_True);
    EXPECT_EQ(kind->AsText(), "K2");
    EXPECT_EQ(validated, std::vector<std::string>{"K2"});
    accept = Logic_False;
    combo->set_AsText("K1");
    EXPECT_EQ(combo->DoValidate(), Logic_False) << "the hidden control refuses";
    EXPECT_EQ(combo->Main_Control()->Ctrl_Mode(), CONTROL_IS_ALWAYS_HIDDEN);
}

TEST_P(Form_Main_Controls, AGridsClientColumnAndItsSlaveColumnFollowTheirMaster) {
    auto* grid = plat::Make<O_Custom_Grid>(form_.get());
    grid->set_Parent(form_.get());
    grid->SetBounds(10, 100, 400, 200);
    test::Test_Column* kind = test::Add_Test_Column(grid, form_.get(), "G_KIND");
    kind->set_Dict_ID("T_MC_KIND");
    kind->Load_From_Dict();
    kind->set_Master_FldName("CODE");
    kind->set_Fld_Name("KIND_ID");
    test::Test_Column* name = test::Add_Test_Column(grid, form_.get(), "G_KIND_NAME");
    // Written in lower case although the column is "G_KIND": the master column is found whatever
    // the case.
    name->set_Master_Col_Id("g_kind");
    name->set_Fld_Name("LNAME");
    std::vector<std::string> validated;
    kind->On_Valid = [&](O_Column* col, int row, T_Logic&) {
        validated.push_back(col->Get_AsText(row));
    };

    ASSERT_EQ(form_->Activate_Form(), 0);
    auto* client = dynamic_cast<O_Combo_Column*>(grid->get_column_by_id("G_KIND_CLIENT"));
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->Main_Control(), kind);
    // The client stands ahead of the column it represents, which was added to the grid first.
    EXPECT_EQ(grid->get_column(0), client);
    EXPECT_EQ(items(*client, client->Items_Count()), kind_items);
    EXPECT_EQ(client->Fld_Name_Arab(), "KIND_ID");

    while (grid->Row_Count() < 1) grid->Add_Empty_Row();
    // Grid rows are counted from 1, so one row is enough here.
    client->Set_AsText(1, "K2");
    EXPECT_EQ(client->Validate_Cell(1), Logic_True);
    EXPECT_EQ(kind->Get_AsText(1), "K2");
    EXPECT_EQ(validated, std::vector<std::string>{"K2"});
    // Looks up the master cell's code, K2, in the kinds table and puts the field named by the
    // slave column, LNAME, into the slave cell.
    form_->Fill_Slave_Column(name, 1);
    EXPECT_EQ(name->Get_AsText(1), "Kind K2");
    // A code without a row empties the slave cell.
    kind->Set_AsText(1, "K9");
    // The cell still holds "Kind K2" from the fill before, so an empty text proves that it was
    // cleared and not just left alone.
    form_->Fill_Slave_Column(name, 1);
    EXPECT_EQ(name->Get_AsText(1), "");
}

// A sub-dictionary's id is the general id, an underscore and the master's code: T_MC_ACC with 02
// gives T_MC_ACC_02. For 04 no such entry was added, and an empty code names none, so both stay
// with T_MC_ACC.
TEST_P(Form_Main_Controls, ASubDictionaryControlFollowsItsMasterControlsCode) {
    auto add_dict = [](const std::string& id, const std::string& master) {
        auto dict = New_Dict(id);
        dict->F_Master_Dict_Id = master;
        Get_Module_Dict_List().Add(dict.release());
    };
    add_dict("T_MC_COMP", "");
    add_dict("T_MC_ACC", "T_MC_COMP");
    add_dict("T_MC_ACC_02", "");
    test::Test_Control* comp = control("COMP_ID", "T_MC_COMP", 0);
    test::Test_Control* acc = control("ACC_ID", "T_MC_ACC", 1);
    struct Case {
        const char* company;
        const char* dict;
    };
    // A code without a dictionary of its own keeps the general one.
    for (const Case& k :
         {Case{"02", "T_MC_ACC_02"}, Case{"04", "T_MC_ACC"}, Case{"", "T_MC_ACC"}}) {
        SCOPED_TRACE(k.company);
        // Each pass starts from the general dictionary again; otherwise the T_MC_ACC_02 chosen for
        // company 02 would still be set in the next case.
        acc->set_Dict_ID("T_MC_ACC");
        acc->Load_From_Dict();
        // The parameter pairs a field with its value, as in "COMP_ID;02", and activation puts the
        // value into that control. With an empty company it is "COMP_ID;", which also clears the
        // 04 left by the pass before.
        form_->set_Form_Param(std::string("COMP_ID;") + k.company);
        ASSERT_EQ(form_->Activate_Form(), 0);
        EXPECT_EQ(comp->AsText(), k.company);
        EXPECT_EQ(acc->Dict_ID(), k.dict);
        ASSERT_NE(acc->Dictionary(), nullptr);
        EXPECT_EQ(acc->Dictionary()->Id(), k.dict);
    }

    // A key control switched to the main dictionary's sub-dictionary keeps its text.
    acc->set_Dict_ID("T_MC_ACC");
    acc->Load_From_Dict();
    acc->set_AsText("A7");
    // Here the code is handed over directly, without an activation or a look at the company
    // control, which is still empty from the last case.
    form_->Load_Dict_From_Main_Dict("T_MC_ACC", acc, "02");
    EXPECT_EQ(acc->Dict_ID(), "T_MC_ACC_02");
    EXPECT_EQ(acc->Dictionary()->Id(), "T_MC_ACC_02");
    EXPECT_EQ(acc->AsText(), "A7");
}

// Runs every test of the fixture once for each backend named here.
INSTANTIATE_TEST_SUITE_P(Backends, Form_Main_Controls, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
