// Tests of the stored dictionary row: reading rows into entries (the ten steps), the general
// properties in both texts, writing, the take-overs between entries, and an entry written to
// S_DICT_TBL and S_SYS_DICT_TBL of a new database reading back equal on every backend.
#include <gtest/gtest.h>

#include "core/data_table.h"
#include "data/record_reads.h"
#include "db/new_database.h"
#include "dictionary/dictionary_entries.h"
#include "tests/db/db_fixture.h"

namespace qzv {
namespace {

// Checks how a dictionary entry and a row of named text fields turn into each other, first in
// memory and then through a database. The in-memory tests feed a row to a copy method of O_Dict,
// or one entry to another's assign method, and look at the members that result. The database tests
// insert the row of a filled entry, read it into a fresh one and compare the rows that both
// produce, so a column lost on the way shows as a text difference. They also run the filter an
// entry builds from a typed code. Entries stay in the owning pointer New_Dict returns, with a
// reference beside it.
std::unique_ptr<O_Flds> Row(std::initializer_list<std::pair<const char*, const char*>> values) {
    auto row = std::make_unique<O_Flds>();
    for (const auto& [name, value] : values) row->Add_Text_Fld(name, value);
    return row;
}

// Three rows are read into the same entry one after the other, so the later checks rest on what
// the earlier reads left behind: the yearly numbering seen after the second row comes from the
// first.
TEST(DictRows, ReadingAStoredRow) {
    const auto dict_owned = New_Dict();
    O_Dict& dict = *dict_owned;
    // Both names need a value before the read: only then does the blank OBJ_ANAME show as kept
    // while OBJ_LNAME replaces "Item".
    dict.Obj_Name().Assign("عنصر", "Item");
    dict.FSearch = "S_KEPT";
    // The row is a temporary that dies at the end of this statement, so whatever is checked below
    // must have been copied out of it.
    dict.copy_disk_flds2dict(*Row({{"MODULE_ID", "ST"},
                                   {"COMP_ID", "001"},
                                   {"OBJ_ANAME", " "},
                                   {"OBJ_LNAME", "Stock item"},
                                   {"DATA_TYPE", "N"},
                                   {"CTRL_MODE", "DA"},
                                   {"CTRL_TYPE", ""},
                                   {"VISIBLE", "1"},
                                   {"AFLD_NAME", "KIND;ITEM_ID"},
                                   {"Search_ID", "S_NEW"},
                                   {"FORM_ID", "F_ITEM"},
                                   {"MASTER_TBL", "ST_ITEM_TBL"},
                                   {"AUTO_TYPE", "Y"},
                                   {"PAD_ZERO", "0"},
                                   {"WIDTH", "6"},
                                   {"LEVEL1", "6"},
                                   {"DICT_LEVEL1", "ST_ITEM"},
                                   {"MAIN_DICT", "ST_MAIN"}}));
    EXPECT_EQ(dict.is_load_from_disk(), '1');
    EXPECT_EQ(dict.F_Module_Id, "ST");
    EXPECT_EQ(dict.F_Comp_Id, "001");
    EXPECT_EQ(dict.Obj_Name().AText(), "عنصر");  // a blank text keeps the current one
    EXPECT_EQ(dict.Obj_Name().LText(), "Stock item");
    EXPECT_EQ(dict.Data_Type(), IS_NUMBER);
    EXPECT_EQ(dict.Stored_Ctrl_Mode(), CONTROL_IS_ALWAYS_DISPLAYED);
    EXPECT_EQ(dict.FCtrl_Type, IS_EDIT);
    EXPECT_EQ(dict.F_Dict_Visible, '1');
    // AFLD_NAME lists the key columns separated by semicolons, and this accessor gives the last
    // one: "KIND;ITEM_ID" yields ITEM_ID.
    EXPECT_EQ(dict.AFld_Name(), "ITEM_ID");
    EXPECT_EQ(dict.FSearch, "S_KEPT");  // taken only without a search form
    EXPECT_EQ(dict.FForm_Id, "F_ITEM");
    EXPECT_EQ(dict.master_Table_Info_Name(), "ST_ITEM_TBL");
    EXPECT_EQ(dict.Master_Table_Id(), "");
    EXPECT_EQ(dict.Auto_Type(), atYearly);
    EXPECT_EQ(dict.Auto_Number(), '1');
    EXPECT_EQ(dict.Format().Pad_Zero(), '1');  // numbering forces zero padding
    EXPECT_EQ(dict.Format().Length(), 6);
    EXPECT_EQ(dict.Format().Levels().Rec(1).Dict_Id, "ST_ITEM");
    // MAIN_DICT has two possible targets. Here it names the master dictionary; with AUTO_TYPE "D",
    // as in the last row of this test, it names the owner.
    EXPECT_EQ(dict.F_Master_Dict_Id, "ST_MAIN");

    // A short MASTER_TBL is a table id; S reads as a format type and keeps the numbering.
    dict.copy_disk_flds2dict(*Row({{"MASTER_TBL", "0I"}, {"AUTO_TYPE", "S"}, {"MAIN_DICT", "X"}}));
    EXPECT_EQ(dict.Master_Table_Id(), "0I");
    EXPECT_EQ(dict.Format_Type(), ftSegmented);
    EXPECT_EQ(dict.Auto_Type(), atYearly);
    // This row has no LEVEL1, so the 6 from the first row is gone and a single level of 20 stands
    // in its place.
    EXPECT_EQ(dict.Format().Levels().Get(1), 20);  // levels cleared first
    EXPECT_EQ(dict.Format().Levels().Count(), 1);
    dict.copy_disk_flds2dict(*Row({{"AUTO_TYPE", "D"}, {"MAIN_DICT", "OWNER"}}));
    EXPECT_EQ(dict.F_Owner_Dict_Id, "OWNER");
}

TEST(DictRows, ModuleAssignedEntriesKeepTheirColumns) {
    const auto registered_owned = New_Dict();
    O_Dict& registered = *registered_owned;
    registered.set_Id("ITEM");
    registered.set_Fld_Names_Arab("ITEM_ID");
    registered.FForm_Id = "F_MODULE";
    const auto dict_owned = New_Dict();
    O_Dict& dict = *dict_owned;
    // Has to come before the read: the mark it leaves makes copy_disk_flds2dict pass over the key
    // columns, form and table of the row.
    dict.Assign_From_Module_Dict(registered);
    EXPECT_EQ(dict.is_module_assigned(), '1');
    dict.copy_disk_flds2dict(
        *Row({{"AFLD_NAME", "OTHER"}, {"FORM_ID", "F_DISK"}, {"MASTER_TBL", "OTHER_TBL"}}));
    EXPECT_EQ(dict.AFld_Name(), "ITEM_ID");
    EXPECT_EQ(dict.FForm_Id, "F_MODULE");
    // The registered entry has no table, and the stored OTHER_TBL still does not fill the gap: the
    // module's value holds even when it is empty.
    EXPECT_EQ(dict.master_Table_Info_Name(), "");
}

// S_PARAM goes before SHOW_MASK: in the first case the mask 111111 sets nothing, because S_PARAM
// holds TRANS=1. The mask counts only when S_PARAM is empty.
TEST(DictRows, GeneralProperties) {
    struct Case {
        const char* s_param;  // lines joined with '|'
        // Either one character per property or named pairs. By position, 101000 sets the first and
        // third names, PREFIX and DISTR, and the closing 15 of 00000015 gives dupUser with width
        // 5. By name, USER=3 gives dupUser with width 3.
        const char* show_mask;
        const char* set;  // the logical properties set, in order
        T_dict_user_prefix_type user;
        // The width stays 4 where the text says nothing of a user prefix. The close level is 1
        // only in the case that sets TRANS.
        int width, close_level;
    } cases[] = {
        {"TRANS=1", "111111", "TRANS", dupNone, 4, 1},
        {"", "101000", "PREFIX DISTR", dupNone, 4, 0},
        {"", "00000015", "", dupUser, 5, 0},
        {"", "PREFIX=1;ALTER=1;USER=3", "PREFIX ALTER", dupUser, 3, 0},
        {"PREFIX=1|USER=6|COLUMN=0|FORCE_TEXT= ", "111111", "PREFIX", dupUser, 6, 0},
    };
    // Must keep the order of values[] below, since the loop pairs the two arrays by index, and
    // also the order in which the cases list their expected names.
    const char* names[] = {"PREFIX", "FORCE_TEXT", "DISTR", "COLUMN", "ALTER", "TRANS"};
    for (const Case& c : cases) {
        const auto dict_owned = New_Dict();
        O_Dict& dict = *dict_owned;
        O_Flds row;
        std::string memo = c.s_param;
        for (char& ch : memo)
            if (ch == '|') ch = '\n';
        row.Add_Memo_text_Fld("S_PARAM", memo);
        row.Add_Text_Fld("SHOW_MASK", c.show_mask);
        dict.copy_disk_flds2dict(row);
        const T_Logic values[] = {dict.F_Use_System_Prefix, dict.F_Force_Text,
                                  dict.F_Distr_Is_forced,   dict.F_Distr_Is_column,
                                  dict.F_Has_Alternate,     dict.F_Save_Dict_Trans};
        std::string set;
        // Joining the names of the set flags into one text makes a flag set by mistake fail as
        // well as a missing one. A value of 0 or a blank, as in the last case, must not appear.
        for (int i = 0; i < 6; ++i)
            if (values[i] == Logic_True) set += (set.empty() ? "" : " ") + std::string(names[i]);
        EXPECT_EQ(set, c.set) << c.s_param << " / " << c.show_mask;
        EXPECT_EQ(dict.f_user_prefix, c.user) << c.show_mask;
        EXPECT_EQ(dict.f_user_prefix_width, c.width) << c.show_mask;
        EXPECT_EQ(dict.F_max_close_Level, c.close_level) << c.s_param;
    }
}

TEST(DictRows, WritingARow) {
    const auto dict_owned = New_Dict();
    O_Dict& dict = *dict_owned;
    dict.set_Id("DS_KIND");
    // The format type decides two columns: AUTO_TYPE becomes "D", and MAIN_DICT takes the owner's
    // id although a master id is set too.
    dict.set_Format_Type(ftDictionary);
    dict.F_Owner_Dict_Id = "DS_OWNER";
    dict.F_Master_Dict_Id = "DS_MASTER";
    // No control mode is set here; the hidden mode expected in CTRL_MODE comes from this
    // permission text.
    dict.Perm().set_PermAsText("H");
    dict.F_Use_System_Prefix = Logic_True;
    dict.f_approve_type = datTransOn;
    std::unique_ptr<O_Flds> row = dict.copy_dict2disk_Flds();
    EXPECT_EQ(row->get_text("MAIN_DICT"), "DS_OWNER");
    EXPECT_EQ(row->get_text("AUTO_TYPE"), "D");
    EXPECT_EQ(row->get_text("CTRL_MODE"), Control_Mode_To_Text(CONTROL_IS_HIDDEN));
    // One property per line, each ended by CR LF. Flags that are off, such as TRANS, are left out,
    // while USER is written even as 0.
    EXPECT_EQ(row->AsMemo("S_PARAM").text(), "PREFIX=1\r\nUSER=0\r\nAPPROVE_TYPE=TN\r\n");
    EXPECT_EQ(row->get_text("SHOW_MASK"), "");  // S_PARAM holds the properties
    // Fld_Is_Exist gives null for an absent field, so the row must lack this column altogether,
    // not just hold it blank.
    EXPECT_EQ(row->Fld_Is_Exist("NAME_AFLD_NAME"), nullptr);
    EXPECT_NE(dict.copy_dict2sys_disk_Flds()->Fld_Is_Exist("IS_DISTRIBUTE"), nullptr);
    // The same properties joined by semicolons, without the approval type. Reading accepts this
    // form in SHOW_MASK.
    EXPECT_EQ(dict.Gen_Prop2param_text(), "PREFIX=1;USER=0");
    EXPECT_NE(dict.copy_dict2Flds()->Fld_Is_Exist("MASTER_TABLE_INFO_NAME"), nullptr);
}

TEST(DictRows, TheExchangeRowReadsBack) {
    const auto from_owned = New_Dict();
    O_Dict& from = *from_owned;
    // Lower case and a hyphen on purpose: the id is expected back as ST_ITEM.
    from.set_Id("st-item");
    from.set_Fld_Names_Arab("ITEM_ID");
    from.set_master_Table_Info_Name("ST_ITEM_TBL");
    from.F_Level_FLD_NAME = "LVL";
    from.F_Date_Fld_Name = "DT";
    from.F_Use_For_Distribute = Logic_True;
    from.FStatus = dtVoucher;
    from.Caption().Assign("ع", "L");
    std::unique_ptr<O_Flds> row = from.copy_dict2Flds();
    const auto to_owned = New_Dict();
    O_Dict& to = *to_owned;
    to.copy_flds2client_dict(*row);
    EXPECT_EQ(to.Id(), "ST_ITEM");
    EXPECT_EQ(to.master_Table_Info_Name(), "ST_ITEM_TBL");
    EXPECT_EQ(to.AFld_Name(), "ITEM_ID");
    EXPECT_EQ(to.F_Level_FLD_NAME, "LVL");
    EXPECT_EQ(to.F_Date_Fld_Name, "DT");
    EXPECT_EQ(to.F_Use_For_Distribute, '1');
    // Only F_Use_For_Distribute was set on the source, yet the reader turns on both flags from the
    // row.
    EXPECT_EQ(to.f_is_distr, '1');
    EXPECT_EQ(to.FStatus, dtVoucher);
    EXPECT_EQ(to.lang_captions().get_language_text(LATIN), "L");
    // Filling an entry from a row leaves no take-over mark, unlike Assign_From_Module_Dict.
    EXPECT_TRUE(to.f_dict_assign_status.Is_Empty());
    row->Delete_Fld_By_name("STATUS");
    // Read again into the same entry, which still holds dtVoucher: a missing STATUS resets the
    // status instead of keeping the current one.
    to.copy_flds2client_dict(*row);
    EXPECT_EQ(to.FStatus, dtNoStatus);
}

// One source entry goes to five fresh targets, each through a different method. The checks fix
// which members cross over and which marks the method leaves, so a member added to one of these
// methods may need a line here.
TEST(DictRows, TakeOvers) {
    const auto from_owned = New_Dict();
    O_Dict& from = *from_owned;
    from.set_Id("FROM");
    from.F_Comp_Id = "002";
    from.F_Date_Fld_Name = "DATE_F";
    from.F_Level_FLD_NAME = "LEVEL_F";
    from.F_Detailed_Fld_Name = "DET_F";
    from.set_Fld_Names_Arab("CODE");
    from.Perm().set_PermAsText("AU");
    from.F_Validate = [](O_Dict&, O_Value&, T_Logic& ok) { ok = Logic_False; };
    from.Caption().Assign("ع", "L");
    from.FForm_Id = "F_FROM";
    from.F_Use_System_Prefix = Logic_True;

    const auto extra_owned = New_Dict();

    O_Dict& extra = *extra_owned;
    // The narrowest take-over: the level column crosses, the key column does not.
    extra.Assign_extra_data_from(from);
    EXPECT_EQ(extra.F_Level_FLD_NAME, "LEVEL_F");
    EXPECT_EQ(extra.AFld_Name(), "");
    EXPECT_TRUE(extra.f_dict_assign_status.Is_Empty());

    const auto main_copy_owned = New_Dict();

    O_Dict& main_copy = *main_copy_owned;
    // Takes key column, form and validation function, but leaves the permissions empty.
    main_copy.Assign_From_main_Dict(from);
    EXPECT_EQ(main_copy.AFld_Name(), "CODE");
    EXPECT_EQ(main_copy.FForm_Id, "F_FROM");
    EXPECT_TRUE(static_cast<bool>(main_copy.F_Validate));
    EXPECT_EQ(main_copy.Perm().PermAsText(), "");
    EXPECT_TRUE(main_copy.f_dict_assign_status.Is_Empty());

    const auto comp_owned = New_Dict();

    O_Dict& comp = *comp_owned;
    comp.Assign_From_Comp_Dict(from);
    EXPECT_EQ(comp.Id(), "FROM");
    EXPECT_EQ(comp.F_Comp_Id, "002");
    EXPECT_EQ(comp.F_Use_System_Prefix, '1');
    EXPECT_EQ(comp.AFld_Name(), "");  // key columns are not a company's
    EXPECT_TRUE(comp.f_dict_assign_status.Is_Empty());

    const auto module_owned = New_Dict();

    O_Dict& module = *module_owned;
    // Set before the take-over to show that a caption text already present survives, while the
    // empty Latin one is filled from the source.
    module.Caption().set_AText("own");
    module.Assign_From_Module_Dict(from);
    EXPECT_EQ(module.Caption().AText(), "own");
    EXPECT_EQ(module.Caption().LText(), "L");
    EXPECT_EQ(module.Perm().PermAsText(), "AU");
    // The source's company 002 is not taken over by a module assignment.
    EXPECT_EQ(module.F_Comp_Id, "NO");
    EXPECT_EQ(module.is_module_assigned(), '1');
    EXPECT_EQ(module.is_assigned(), '0');

    const auto full_owned = New_Dict();

    O_Dict& full = *full_owned;
    // The full assignment leaves both marks, where the module one above leaves only its own.
    full.Assign(from);
    EXPECT_EQ(full.is_assigned(), '1');
    EXPECT_EQ(full.is_module_assigned(), '1');
    EXPECT_EQ(full.Caption().AText(), "ع");
    EXPECT_EQ(full.F_Date_Fld_Name, "DATE_F");
}

// An entry with every stored column set, written and read back on each backend.
class Dict_Rows_Db : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        // A fatal failure inside the base SetUp returns only from that function, so a derived one
        // has to ask before it goes on.
        if (HasFatalFailure()) return;
    }

    // A column left unset here could get lost without the comparison noticing, so a new stored
    // column needs a value in this list.
    static void fill(O_Dict& dict) {
        dict.set_Id("ST_ITEM");
        dict.F_Module_Id = "ST";
        dict.F_Comp_Id = "001";
        // Both kinds of quotes, so that the insert has to carry them unchanged to each backend.
        dict.Obj_Name().Assign("صنف \"أ\"", "Item 'A'");
        dict.Caption().Assign("الصنف", "Item");
        dict.FCtrl_Type = IS_COMBO;
        dict.set_Ctrl_Mode(CONTROL_IS_DISPLAYED);
        dict.set_Data_Type(IS_TEXT);
        dict.set_master_Table_Info_Name("ST_ITEM_TBL");
        dict.F_Master_Dict_Id = "ST_MAIN";
        dict.set_Auto_Type(atPeriodically);
        dict.Format().set_Prefix("IT");
        dict.Format().set_Pad_Zero(Logic_True);  // numbered codes are always padded
        dict.Format().set_Postfix("X");
        dict.F_Start_Number = "100";
        dict.set_DB_Type(DATA_DB_TYPE);
        dict.F_Must_Has_Father = Logic_True;
        dict.Format().set_Separator("-");
        dict.set_Fld_Names_Arab("KIND;ITEM_ID");
        dict.set_Fld_Names_Latin("KIND;ITEM_LID");
        dict.F_Prefix_Dict_Id = "ST_PREFIX";
        dict.Init_Value().set_Text("K1");
        dict.FSearch = "S_ITEM";
        dict.FForm_Id = "F_ITEM";
        dict.F_Dict_Visible = Logic_True;
        dict.F_Max_Width = 40;
        dict.Format().set_Dec(2);
        dict.FStatus = dtVoucher;
        dict.Format().Levels().Put(1, 2);
        dict.Format().Levels().Put(2, 4);
        dict.Format().Levels().Rec(2).Dict_Id = "ST_GROUP";
        dict.F_Use_System_Prefix = Logic_True;
        dict.F_Save_Dict_Trans = Logic_True;
        dict.f_user_prefix = dupUser;
        dict.f_user_prefix_width = 3;
        dict.F_email_Fld_Name = "EMAIL";
        dict.F_User_Secured_Access_Type = 1;
        dict.f_approve_type = datApprove;
        dict.F_Name_AFld_Name = "ANAME";
        dict.F_Name_LFld_Name = "LNAME";
        dict.f_is_distr = Logic_True;
    }

    // Every column of the row, as text.
    static std::string texts(const O_Flds& row) {
        std::string text;
        // Names and order count along with the values, so a missing or moved column also makes two
        // texts differ.
        for (int i = 0; i < row.count(); ++i)
            text += row.Get(i)->Fld_Name() + "=" + row.Get(i)->AsText() + "\n";
        return text;
    }
};

TEST_P(Dict_Rows_Db, WrittenEntriesReadBackEqual) {
    const auto written_owned = New_Dict();
    O_Dict& written = *written_owned;
    fill(written);
    O_DB_Info& db = *Get_Sys_DB_Info(sid_);
    for (const char* table : {"S_SYS_DICT_TBL", "S_DICT_TBL"}) {
        const bool sys = std::string(table) == "S_SYS_DICT_TBL";
        std::unique_ptr<O_Flds> row =
            sys ? written.copy_dict2sys_disk_Flds() : written.copy_dict2disk_Flds();
        // Taken before the insert, so nothing the insert might do to the row can enter the
        // comparison.
        const std::string expected = texts(*row);
        ASSERT_EQ(Insert_System_Row(sid_, db, table, *row), 0) << table;

        O_Flds stored;
        // Key values pair with key columns by position: 001 is the company, ST_ITEM the entry.
        ASSERT_EQ(Get_Rec_By_Key_Values(sid_, table, "COMP_ID;DICT_ID", "", stored, "001;ST_ITEM"),
                  0)
            << table;
        const auto read_owned = New_Dict();
        O_Dict& read = *read_owned;
        read.set_Id("ST_ITEM");  // the row is found by its id
        read.copy_disk_flds2dict(stored);
        read.f_is_distr = written.f_is_distr;  // the system row's flag is written, not read
        std::unique_ptr<O_Flds> again =
            sys ? read.copy_dict2sys_disk_Flds() : read.copy_dict2disk_Flds();
        EXPECT_EQ(texts(*again), expected) << table;
        // Comparing rows alone would miss a character dropped by the writer, since the expected
        // text would lack it too. This check goes back to the literal given in fill.
        EXPECT_EQ(read.Obj_Name().AText(), "صنف \"أ\"");
    }
}

TEST_P(Dict_Rows_Db, TypedCodesInTheFilterMatchOnlyThemselves) {
    O_DB_Info& db = *Get_Sys_DB_Info(sid_);
    // The second code contains a double quote itself, so quotes in a typed code must match as data
    // and not merely be dropped.
    for (const char* id : {"A1", "A\"2", "B1"}) {
        O_Flds row;
        row.Add_Text_Fld("DICT_ID", id);
        row.Add_Text_Fld("COMP_ID", "001");
        ASSERT_EQ(Insert_System_Row(sid_, db, "S_DICT_TBL", row), 0);
    }
    // An entry whose table is S_DICT_TBL itself: company then code.
    const auto dict_owned = New_Dict();
    O_Dict& dict = *dict_owned;
    dict.set_Id("CODES");
    dict.set_Fld_Names_Arab("COMP_ID;DICT_ID");
    // Supplies the value of the leading key column COMP_ID; the typed code stands for the last
    // one, DICT_ID.
    dict.Init_Value().set_Text("001");
    struct Case {
        const char* code;
        int rows;
    } cases[] = {{"A1", 1},
                 {"A\"2", 1},
                 {"\" or \"1\"=\"1", 0},
                 {"A1\" or \"1\"=\"1", 0},
                 {"' or '1'='1", 0}};
    for (const Case& c : cases) {
        O_Data_Table rows;
        // The alias passed to Dict_Valid_Filter has to be the one the From line gives the table.
        const Text_Lines lines{"Select A.DICT_ID", "From &S_DICT_TBL A",
                               "Where " + dict.Dict_Valid_Filter(c.code, "A", Logic_True)};
        ASSERT_EQ(Sql_Lines_To_Data_Table(sid_, lines, rows), 0) << c.code;
        // If a quote in the code ended the text value early, the codes with "or" would turn into a
        // condition true for all three rows; 0 shows they were compared as plain text.
        EXPECT_EQ(rows.Rows_Count(), c.rows) << c.code;
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, Dict_Rows_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
