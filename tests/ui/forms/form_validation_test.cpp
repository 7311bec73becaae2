// The validation of a form's code controls on SQLite and MariaDB: held codes replaced by their
// alternates (and alternates that name each other refused rather than followed for ever),
// summary codes of a three-level dictionary, detail-only controls, the related controls filled
// from the row of the code, and the validation of the whole form.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/main_settings.h"
#include "data/table_registry.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "tests/db/db_fixture.h"
#include "tests/ui/controls/control_test_support.h"
#include "tests/ui/grids/grid_test_support.h"
#include "ui/forms/dictionary_form.h"

namespace qzv {
namespace {

// Validates code controls, grid cells and a whole form against two small tables, one read by a
// one-level dictionary (T_GRP) and one by a three-level one (T_LVL). A test fills rows with
// code(), types a text through valid() or calls the form's other checks, and then compares the
// error returned, the text left in the control and the texts of the related controls, since a
// validation may change both. SetUp depends on its order: tables, then dictionaries, then the
// controls that load from them, then the linking of related controls. TearDown takes these apart
// in reverse.
class Form_Validation : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
        make_module_tables(module_, "TV", {&groups_table, &levels_table});
        if (HasFatalFailure()) return;
        add_dict("T_GRP", "T_GROUPS_TBL", 1);
        add_dict("T_LVL", "T_LEVELS_TBL", 3);

        form_.reset(plat::Make<O_Form>(nullptr));
        form_->set_session_id(sid_);
        grp_ = coded("GRP", "T_GRP");
        lvl_ = coded("LVL", "T_LVL");
        named_ = control("GRP_NAME");
        named_->set_Master_Ctrl_ID("GRP");
        stored_ = control("GRP_STORED");
        stored_->set_Master_Ctrl_ID("GRP");
        stored_->set_Saved2Disk(true);
        // Has to run after the Master_Ctrl_ID settings, from which it builds the list in grp_'s
        // Slave_Ctrls().
        form_->Adjust_Slave_Ctrls();
    }
    void TearDown() override {
        // The controls hold pointers to dictionaries in the module's list, so the form must go
        // before the list is cleared.
        form_.reset();
        Get_Module_Dict_List().clear_data();
        if (outside_.connected())
            for (const char* table : {"T_GROUPS_TBL", "T_LEVELS_TBL"})
                outside_.execute("DROP TABLE IF EXISTS " + phys(table));
        module_.reset();
        Db_Test::TearDown();
    }

    void add_dict(const char* id, const char* table, int levels) {
        auto dict = New_Dict(id);
        dict->set_Fld_Names_Arab("CODE");
        dict->F_Name_AFld_Name = "ANAME";
        dict->set_master_Table_Info_Name(table);
        if (levels > 1) {
            dict->Format().Levels().set_Count(levels);
            // Each level is one character long, so the codes above 111 are 1 and 11; a one-level
            // dictionary keeps its levels unset.
            for (int level = 1; level <= levels; ++level) dict->Format().Levels().Put(level, 1);
        }
        Get_Module_Dict_List().Add(dict.release());
    }
    test::Test_Control* control(const char* id) {
        auto* c = plat::Make<test::Test_Control>(form_.get());
        c->set_Parent(form_.get());
        // Master_Ctrl_ID and Validate_Control find a control by its ID, such as GRP, not by this
        // name, C_GRP.
        c->set_Name(std::string("C_") + id);
        c->set_ID(id);
        c->set_Fld_Name(id);
        c->set_Master_FldName("ANAME");
        return c;
    }
    test::Test_Control* coded(const char* id, const char* dict) {
        test::Test_Control* c = control(id);
        c->set_Dict_ID(dict);
        c->Load_From_Dict();
        EXPECT_NE(c->Dictionary(), nullptr);
        return c;
    }
    void code(const char* table, const std::string& code, const std::string& name,
              const std::string& held = "0", const std::string& alternate = "",
              const std::string& detailed = "1") {
        insert_row(table, {{"CODE", code},
                           {"ANAME", name},
                           {"HELD", held},
                           {"S_ALTERNATE_ID", alternate},
                           {"DETAILED", detailed}});
    }
    int valid(test::Test_Control* c, const std::string& text, T_Logic summary = Logic_False,
              O_Flds* row = nullptr, T_Logic alternate = Logic_True) {
        // An accepted held code is replaced in the control, so the text is set anew for each call.
        c->set_AsText(text);
        return form_->Valid_Foreign_Key_Id(c, Logic_True, summary, alternate, row, "");
    }

    static inline const T_System_Table groups_table{
        "T_GROUPS_TBL",
        SYS_DB_TYPE,
        "VG",
        {"CODE;C;20", "ANAME;C;50", "HELD;C;1", "S_ALTERNATE_ID;C;20", "DETAILED;C;1"},
        {"CODE"}};
    static inline const T_System_Table levels_table{
        "T_LEVELS_TBL",
        SYS_DB_TYPE,
        "VL",
        {"CODE;C;20", "ANAME;C;50", "HELD;C;1", "S_ALTERNATE_ID;C;20", "DETAILED;C;1"},
        {"CODE"}};

    std::unique_ptr<O_Table_Module> module_;
    plat::Owned<O_Form> form_;
    test::Test_Control* grp_ = nullptr;
    test::Test_Control* lvl_ = nullptr;
    test::Test_Control* named_ = nullptr;
    test::Test_Control* stored_ = nullptr;
};

TEST_P(Form_Validation, HeldCodesValidateAsTheirAlternates) {
    code("T_GROUPS_TBL", "G1", "good");
    code("T_GROUPS_TBL", "H1", "held", "1", "G1");
    code("T_GROUPS_TBL", "H2", "held alone", "1");
    code("T_GROUPS_TBL", "L1", "loop one", "1", "L2");
    code("T_GROUPS_TBL", "L2", "loop two", "1", "L1");
    struct Case {
        const char* typed;
        int error;
        const char* shown;  // the control's text afterwards
        const char* name;   // the related control's text afterwards
    };
    // H1 is held and gives way to its alternate G1. H2 has no alternate and L1 and L2 name each
    // other, so these three are refused with -1109 and keep their text; ZZ is not in the table,
    // hence -1225.
    for (const Case& k : {Case{"G1", 0, "G1", "good"}, Case{"H1", 0, "G1", "good"},
                          Case{"H2", -1109, "H2", "-"}, Case{"L1", -1109, "L1", "-"},
                          Case{"L2", -1109, "L2", "-"}, Case{"ZZ", -1225, "ZZ", "-"}}) {
        SCOPED_TRACE(k.typed);
        named_->set_AsText("-");
        O_Flds row;
        EXPECT_EQ(valid(grp_, k.typed, Logic_False, &row), k.error);
        EXPECT_EQ(grp_->AsText(), k.shown);
        EXPECT_EQ(named_->AsText(), k.name);
        // The row handed back is that of the alternate: typing H1 gives CODE G1. On a refusal it
        // stays empty.
        EXPECT_EQ(row.get_text("CODE"), k.error ? "" : "G1");
        if (k.error == 0) {
            EXPECT_EQ(grp_->ctrl_flds().get_text("ANAME"), "good");
        }
    }
    // Without the use of alternates a held code is refused.
    EXPECT_EQ(valid(grp_, "H1", Logic_False, nullptr, Logic_False), -1109);
    EXPECT_EQ(grp_->AsText(), "H1");
}

TEST_P(Form_Validation, CodesOutsideTheSystemPrefixAreRefused) {
    // All three codes exist, so the refusals below come from the prefix and not from a missing
    // row.
    for (const char* typed : {"G", "G1", "H1"}) code("T_GROUPS_TBL", typed, typed);
    O_Dict* dict = grp_->Dictionary();
    dict->F_Use_System_Prefix = Logic_True;
    dict->F_System_Prefix = "G";
    EXPECT_EQ(valid(grp_, "G1"), 0);
    EXPECT_EQ(valid(grp_, "G"), -1163);   // the prefix alone is no code
    EXPECT_EQ(valid(grp_, "H1"), -1225);  // not found under the prefix
    // Switches the check off on the control while the dictionary's prefix settings stay on.
    grp_->set_Disable_Prefix(Logic_True);
    EXPECT_EQ(valid(grp_, "G"), 0);
    EXPECT_EQ(valid(grp_, "H1"), 0);
}

TEST_P(Form_Validation, HeldCodesInGridCellsAndTheirRelatedColumns) {
    code("T_GROUPS_TBL", "G1", "good");
    code("T_GROUPS_TBL", "H1", "held", "1", "G1");
    code("T_GROUPS_TBL", "L1", "loop one", "1", "L2");
    code("T_GROUPS_TBL", "L2", "loop two", "1", "L1");
    auto* grid = plat::Make<O_Custom_Grid>(form_.get());
    grid->set_Parent(form_.get());
    grid->SetBounds(10, 100, 400, 200);
    test::Test_Column* cell = test::Add_Test_Column(grid, form_.get(), "G_CODE");
    cell->set_ID("G_CODE_ID");  // the related column names it by its name
    cell->set_Dict_ID("T_GRP");
    cell->Load_From_Dict();
    test::Test_Column* name = test::Add_Test_Column(grid, form_.get(), "G_NAME");
    // Matches the column's name G_CODE without regard to case, although its ID is G_CODE_ID.
    name->set_Master_Ctrl_ID("g_code");
    name->set_Fld_Name("ANAME");
    grid->Init_Data();
    struct Case {
        const char* typed;
        int error;
        const char* shown;
        const char* related;
    };
    // Grid rows count from 1. An empty cell is accepted without touching the related column, which
    // keeps its mark.
    for (const Case& k : {Case{"", 0, "", "-"}, Case{"H1", 0, "G1", "good"},
                          Case{"L1", -1109, "L1", "-"}, Case{"ZZ", -1225, "ZZ", "-"}}) {
        SCOPED_TRACE(k.typed);
        name->Set_AsText(1, "-");
        cell->Set_AsText(1, k.typed);
        O_Flds row;
        EXPECT_EQ(form_->Valid_Cell_Id(cell, 1, &row, Logic_False), k.error);
        EXPECT_EQ(cell->Get_AsText(1), k.shown);
        EXPECT_EQ(name->Get_AsText(1), k.related);
    }
    // The cell still holds the refused ZZ from the loop: a text in the master column is enough
    // here, and the emptied cell below gives -1140.
    EXPECT_EQ(form_->Allow_Col_Data(name, "G_CODE_ID", 1), 0);
    cell->Set_AsText(1, "");
    EXPECT_EQ(form_->Allow_Col_Data(name, "G_CODE_ID", 1), -1140);
}

TEST_P(Form_Validation, SummaryCodesOfThreeLevelsAreRefusedUnlessAccepted) {
    code("T_LEVELS_TBL", "1", "top");
    code("T_LEVELS_TBL", "11", "middle");
    code("T_LEVELS_TBL", "111", "leaf");
    code("T_LEVELS_TBL", "2", "lone top");
    // Its DETAILED is 0, which makes it a summary code although no code lies below it; 2 is as
    // short but counts as a detail.
    code("T_LEVELS_TBL", "3", "summary without sons", "0", "", "0");
    struct Case {
        const char* typed;
        int error, with_summary, detail_only;
    };
    // 1 and 11 are summaries because longer codes begin with them. For 3 the detail-only setting
    // changes the answer from -1105 to -1212.
    for (const Case& k : {Case{"1", -1105, 0, -1105}, Case{"11", -1105, 0, -1105},
                          Case{"111", 0, 0, 0}, Case{"2", 0, 0, 0}, Case{"3", -1105, 0, -1212}}) {
        SCOPED_TRACE(k.typed);
        EXPECT_EQ(valid(lvl_, k.typed), k.error);
        // Summary codes are let through in three ways with the same result: the argument, the
        // control's setting and the dictionary's. Each setting is taken back before the next step,
        // so that one cannot hide the failure of another.
        EXPECT_EQ(valid(lvl_, k.typed, Logic_True), k.with_summary);
        lvl_->set_Summary_Accept_Trans(Logic_True);
        EXPECT_EQ(valid(lvl_, k.typed), k.with_summary);
        lvl_->set_Summary_Accept_Trans(Logic_False);
        lvl_->Dictionary()->F_Summery_Accept_Trans = Logic_True;
        EXPECT_EQ(valid(lvl_, k.typed), k.with_summary);
        lvl_->Dictionary()->F_Summery_Accept_Trans = Logic_False;
        lvl_->set_detail_only(Logic_True);
        EXPECT_EQ(valid(lvl_, k.typed), k.detail_only);
        lvl_->set_detail_only(Logic_False);
    }
}

TEST_P(Form_Validation, EmptyRangeControlsTakeTheFirstOrLastCode) {
    code("T_LEVELS_TBL", "1", "top");
    code("T_LEVELS_TBL", "111", "leaf");
    code("T_LEVELS_TBL", "2", "lone top");
    code("T_LEVELS_TBL", "3", "summary", "0", "", "0");
    // With both fields set to CODE the control takes the code itself from the row, not ANAME.
    lvl_->set_Fld_Name("CODE");
    lvl_->set_Master_FldName("CODE");
    using Check = int (O_Form::*)(O_CustomControl*, T_Logic);
    struct Case {
        const char* name;
        Check check;
        const char* taken;
    };
    // In text order the codes run 1, 111, 2, 3. The last detail is 2 because 3 has DETAILED 0,
    // whereas 1 still counts as the first detail with 111 below it.
    for (const Case& k :
         {Case{"first", &O_Form::Valid_first_Id, "1"}, Case{"last", &O_Form::Valid_last_Id, "3"},
          Case{"first detail", &O_Form::Get_first_Detail, "1"},
          Case{"last detail", &O_Form::Get_last_Detail, "2"}}) {
        SCOPED_TRACE(k.name);
        lvl_->set_AsText("");
        EXPECT_EQ((form_.get()->*k.check)(lvl_, Logic_False), 0);  // may stay empty
        EXPECT_EQ(lvl_->AsText(), "");
        // The second argument says that a code is required; only then does an empty control take
        // one.
        EXPECT_EQ((form_.get()->*k.check)(lvl_, Logic_True), 0);
        EXPECT_EQ(lvl_->AsText(), k.taken);
        EXPECT_EQ(lvl_->ctrl_flds().get_text("CODE"), k.taken);
        // A text that is not found is refused, not replaced by the first or last code.
        lvl_->set_AsText("ZZ");
        EXPECT_EQ((form_.get()->*k.check)(lvl_, Logic_True), -1225);
    }
}

TEST_P(Form_Validation, RelatedControlsFollowTheCodeButKeepWhatTheRecordStored) {
    code("T_GROUPS_TBL", "G1", "good");
    EXPECT_EQ(grp_->Slave_Ctrls().text(), Text_Lines({"GRP_NAME", "GRP_STORED"}).text());
    // While the form starts an empty control touches nothing.
    named_->set_AsText("before");
    form_->Add_Form_State(foStart);
    EXPECT_EQ(form_->Valid_Foreign_Id(grp_, Logic_False, nullptr), 0);
    EXPECT_EQ(named_->AsText(), "before");
    form_->Remove_Form_State(foStart);
    // Afterwards an empty control that need not exist initialises its related controls.
    EXPECT_EQ(form_->Valid_Foreign_Id(grp_, Logic_False, nullptr), 0);
    EXPECT_EQ(named_->AsText(), "");
    // A code fills them; while a record is copied in, the stored one keeps its value.
    stored_->set_AsText("as stored");
    // In this state a control with Saved2Disk set is left alone, while named_, without it, is
    // filled as usual.
    form_->Add_Form_State(foLoadFromDisk);
    EXPECT_EQ(valid(grp_, "G1"), 0);
    form_->Remove_Form_State(foLoadFromDisk);
    EXPECT_EQ(named_->AsText(), "good");
    EXPECT_EQ(stored_->AsText(), "as stored");
    EXPECT_EQ(valid(grp_, "G1"), 0);
    EXPECT_EQ(stored_->AsText(), "good");
}

TEST_P(Form_Validation, TheWholeFormValidatesUpToTheFirstRefusal) {
    code("T_GROUPS_TBL", "G1", "good");
    grp_->set_Validate_Foreign(Logic_True);
    // Makes the control part of the key, which is what Validate_Key_Controls goes through.
    grp_->set_Tbl_Key_Order(1);
    grp_->set_AsText("NONE");
    int later = 0;
    lvl_->set_OnValidate([&](O_Control*, T_Logic&) { ++later; });
    // Stays in force until Pop_Messages_Mode; the checks between are EXPECTs, so a failing one
    // does not skip the pop.
    Push_Messages_Mode(Logic_True);
    EXPECT_EQ(form_->Validate_Form(), Logic_True);  // whatever the controls answered
    EXPECT_EQ(later, 0);                            // stopped at the refused code
    EXPECT_EQ(form_->Validate_Key_Controls(), Logic_False);
    EXPECT_EQ(form_->Validate_Control("grp"), Logic_False);
    // An unknown ID counts as valid; in the line above, grp finds GRP whatever the case.
    EXPECT_EQ(form_->Validate_Control("NO_SUCH"), Logic_True);
    grp_->set_AsText("G1");
    EXPECT_EQ(form_->Validate_Key_Controls(), Logic_True);
    Pop_Messages_Mode();
}

INSTANTIATE_TEST_SUITE_P(Backends, Form_Validation, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
