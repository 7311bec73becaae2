// Tests of the code format form: the width rules (levels with and without a separator, a gap,
// segments with an empty last row), AUTO_SERIAL and SEGMENTED switching the other settings, a
// dictionary whose table holds codes left unsaved with -1124, and a levelled save removing the
// segment rows while keeping the added objects (SQLite and MariaDB).
#include "ui/forms/id_def_form.h"

#include <gtest/gtest.h>

#include "platform/gui/page_control.h"
#include "tests/ui/forms/dict_settings_test_support.h"
#include "ui/controls/page_control.h"
#include "ui/grids/db_grid.h"

namespace qzv {
namespace {

// Checks the form that sets how a dictionary's codes are built, first through its free width
// functions and then through the whole form. The form tests share a fixture that adds dictionaries
// to choose from, opens the form and picks CODES. They set controls by name, call a validation, a
// change handler or the process button, and then read the outcome from other controls, the
// messages, the tables or the dictionary object. Setting a control and running its handler are
// separate steps here, so the order of the calls matters.
struct Levels_Case {
    int levels[9];
    bool separator;
    int width;
    int gap;
};

TEST(Code_Width_Rules, LevelsSeparatorsAndGaps) {
    const Levels_Case cases[] = {
        {{2, 2, 3}, true, 9, 0},
        {{2, 2, 3}, false, 7, 0},
        {{5}, true, 5, 0},
        {{2, 0, 3}, true, 2, 2},  // the width stops at the first empty level
        {{2, 2, 0, 0, 0, 0, 0, 0, 1}, false, 4, 8},
    };
    for (const Levels_Case& c : cases) {
        // The width adds the levels up to the first empty one, plus one separator between
        // neighbours: 2+1+2+1+3 = 9, or 7 without separators. A single level of 5 stays 5 even
        // when a separator is set.
        EXPECT_EQ(Levels_Code_Width(c.levels, c.separator), c.width) << c.levels[0];
        // The gap is the 1-based number of the empty level just before a later filled one, and 0
        // if there is none. In the last case levels 3 to 8 are empty and level 9 is filled, which
        // gives 8, not 3.
        EXPECT_EQ(Find_Levels_Gap(c.levels), c.gap) << c.levels[0];
    }
    // Segments 3 and 5 and an empty last row: one separator between the two filled rows.
    EXPECT_EQ(Segments_Code_Width(8, 3, true, true), 9);
    // With no empty last row, two rows already need one separator: 8 + 1 = 9.
    EXPECT_EQ(Segments_Code_Width(8, 2, false, true), 9);
    // A fractional sum is not cut off: 7.6 gives 8, where truncation would give 7.
    EXPECT_EQ(Segments_Code_Width(7.6L, 2, false, false), 8);
}

class Id_Def_Form : public test::Dict_Settings_Test {
protected:
    void SetUp() override {
        Dict_Settings_Test::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so without this check
        // the dictionaries would be added on top of a failed setup.
        if (HasFatalFailure()) return;
        O_Dict* codes = add_dict("CODES", "XD", dtBasic, 10);
        codes->set_master_Table_Info_Name("T_DSET_CODES_TBL");
        codes->F_Must_Has_Father = Logic_True;
        // The offered list depends on this mix: SIZE under "00" appears beside the XD
        // dictionaries, while OTHER (module XE) and INVOICE (a voucher) must stay out.
        add_dict("COLOR", "XD", dtBasic, 3);
        add_dict("SIZE", "00", dtBasic, 5);
        add_dict("OTHER", "XE", dtBasic, 4);
        add_dict("INVOICE", "XD", dtVoucher, 8);
    }
    TAbs_ID_DEF_FORM& open() {
        TAbs_ID_DEF_FORM& form = open_form<TAbs_ID_DEF_FORM>();
        choose(*form.Combo("DICT_NAME"), "CODES");
        return form;
    }
    // Fills from LEVEL1 upwards and leaves the levels past the end of the list as they were, so a
    // shorter list does not clear earlier ones.
    static void set_levels(TAbs_ID_DEF_FORM& form, std::initializer_list<const char*> widths) {
        int n = 1;
        for (const char* width : widths) form.Set_Ctrl_Text("LEVEL" + std::to_string(n++), width);
    }
};

TEST_P(Id_Def_Form, TheModulesBasicDictionariesAreOffered) {
    TAbs_ID_DEF_FORM& form = open();
    EXPECT_EQ(item_ids(*form.Combo("MODULES")), "XD XE ");
    EXPECT_EQ(item_ids(*form.Combo("DICT_NAME")), "CODES COLOR SIZE ");
    ASSERT_NE(form.F_Dict(), nullptr);
    EXPECT_EQ(form.F_Dict()->FId, "CODES");
    EXPECT_EQ(form.Ctrl_Int("WIDTH"), 10);
    EXPECT_EQ(form.Ctrl_Int("MAX_WIDTH"), 20);
    // The widths are worked out or read, never typed.
    for (const char* id : {"WIDTH", "MAX_WIDTH"})
        EXPECT_EQ(Control_Mode_Is_Edited(form.Ctrl(id)->Ctrl_Mode()), Logic_False) << id;
}

TEST_P(Id_Def_Form, LevelsGiveTheWidthAndAGapIsRefused) {
    TAbs_ID_DEF_FORM& form = open();
    set_levels(form, {"2", "2", "3"});
    form.Set_Ctrl_Text("DICT_SEPARATOR", "-");
    ASSERT_EQ(form.Ctrl("LEVEL3")->DoValidate(), Logic_True);
    EXPECT_EQ(form.Ctrl_Int("WIDTH"), 9);
    form.Set_Ctrl_Text("DICT_SEPARATOR", "");
    // The change handler of PAD_ZERO also works out the width, so it is called to bring in the
    // removed separator: 2+2+3 = 7.
    form.PAD_ZEROChangeValue();
    EXPECT_EQ(form.Ctrl_Int("WIDTH"), 7);

    form.Set_Ctrl_Text("LEVEL2", "");
    form.Set_Ctrl_Text("LEVEL3", "4");
    // Levels 2, empty, 4 have a gap at level 2. Had the refused validation still updated WIDTH,
    // the sum up to the gap would have made it 2.
    EXPECT_EQ(form.Ctrl("LEVEL3")->DoValidate(), Logic_False);
    EXPECT_TRUE(messages_.last_holds("Empty Level in The Middle")) << messages_.texts.size();
    EXPECT_EQ(form.Ctrl_Int("WIDTH"), 7);  // unchanged by the refused level

    // A width above MAX_WIDTH is not saved.
    set_levels(form, {"9", "9", "9"});
    // 9+9+9 = 27 exceeds the MAX_WIDTH of 20. The separator is empty by now and adds nothing.
    form.PForm_ToolBar()->click_btn("SYS_BTN_PROCESS");
    EXPECT_TRUE(messages_.last_holds("TOTAL LENGTH IS MORE THAN ID CODE LENGTH"));
    EXPECT_EQ(count("S_Dict_Tbl", "DICT_ID = 'CODES'"), 0);
}

TEST_P(Id_Def_Form, SegmentsGiveTheWidthAndTheirPage) {
    TAbs_ID_DEF_FORM& form = open();
    // Both settings are turned on first so that the later checks prove SEGMENTED switched them
    // off.
    form.Set_Ctrl_Logic("AUTO_SERIAL", Logic_True);
    form.Set_Ctrl_Logic("PAD_ZERO", Logic_True);
    form.Set_Ctrl_Logic("SEGMENTED", Logic_True);
    form.Show_Format_Tabs();
    EXPECT_EQ(form.Ctrl_Logic("AUTO_SERIAL"), Logic_False);
    EXPECT_EQ(form.Ctrl_Logic("PAD_ZERO"), Logic_False);
    EXPECT_EQ(form.Pages()->ActivePage(), form.Segment_Page());

    O_Grid& grid = *form.SEGMENT_DEF_GRID();
    grid.Set_astext("DICT_COMBO", 1, "COLOR");
    // Validating the dictionary cell fills COL_SIZE with that dictionary's width, 3 for COLOR. Row
    // 2 is not validated, so its size is set by hand below.
    ASSERT_EQ(grid.get_column_by_id("DICT_COMBO")->Validate_Cell(1), Logic_True);
    EXPECT_EQ(grid.Get_asint("COL_SIZE", 1), 3);
    grid.Set_astext("DICT_COMBO", grid.Add_Empty_Row(), "SIZE");
    grid.Set_asnum("COL_SIZE", 2, 5);
    grid.Add_Empty_Row();
    form.Set_Ctrl_Text("DICT_SEPARATOR", "-");
    // Sizes 3 and 5 plus one separator make 9; the empty third row adds neither width nor
    // separator.
    EXPECT_EQ(form.Calc_Code_Width(), 9);
    // A segmented code counts as a single level, so the whole width lands in LEVEL1.
    EXPECT_EQ(form.Ctrl_Int("LEVEL1"), 9);

    form.Set_Ctrl_Logic("SEGMENTED", Logic_False);
    form.Show_Format_Tabs();
    EXPECT_EQ(form.Pages()->ActivePage(), form.Levels_Page());
}

TEST_P(Id_Def_Form, AutoSerialClearsLevelsSeparatorAndSegments) {
    TAbs_ID_DEF_FORM& form = open();
    set_levels(form, {"2", "2", "3"});
    form.Set_Ctrl_Text("DICT_SEPARATOR", "-");
    form.Set_Ctrl_Logic("SEGMENTED", Logic_True);
    EXPECT_FALSE(form.Can_Enter("START_NUM"));
    EXPECT_TRUE(form.Can_Enter("LEVEL2"));

    form.Set_Ctrl_Logic("AUTO_SERIAL", Logic_True);
    // The handler does the clearing, so it has to run after the new value is set.
    form.AUTO_SERIALChangeValue();
    EXPECT_EQ(form.Ctrl_Logic("PAD_ZERO"), Logic_True);
    EXPECT_EQ(form.Ctrl_Text("DICT_SEPARATOR"), "");
    EXPECT_EQ(form.Ctrl_Logic("SEGMENTED"), Logic_False);
    EXPECT_EQ(form.Ctrl_Int("LEVEL1"), 2);
    // Emptied levels read as 0, so a zero sum covers both; only LEVEL1 keeps its 2.
    EXPECT_EQ(form.Ctrl_Int("LEVEL2") + form.Ctrl_Int("LEVEL3"), 0);
    EXPECT_TRUE(form.Can_Enter("START_NUM"));
    EXPECT_TRUE(form.Can_Enter("DICT_SELECTED"));
    EXPECT_FALSE(form.Can_Enter("PAD_ZERO"));
    EXPECT_FALSE(form.Can_Enter("LEVEL2"));
    // AUTO_SERIAL forces PAD_ZERO on and locks it, so even the check before a change refuses.
    EXPECT_EQ(form.Ctrl("PAD_ZERO")->DoPreValidate(), Logic_False);

    form.Set_Ctrl_Text("START_NUM", "100");
    form.Set_Ctrl_Logic("AUTO_SERIAL", Logic_False);
    form.AUTO_SERIALChangeValue();
    EXPECT_EQ(form.Ctrl_Text("START_NUM"), "");
}

TEST_P(Id_Def_Form, ADictionaryWithCodesIsNotChanged) {
    // A single code is enough to block the save. It is inserted directly into the physical table,
    // before the form opens.
    outside_.execute("INSERT INTO " + codes_phys() + " (CODE) VALUES ('A1')");
    TAbs_ID_DEF_FORM& form = open();
    set_levels(form, {"4"});
    form.PForm_ToolBar()->click_btn("SYS_BTN_PROCESS");
    EXPECT_TRUE(messages_.last_holds("The Code has data"));
    EXPECT_EQ(count("S_Dict_Tbl", "DICT_ID = 'CODES'"), 0);
}

TEST_P(Id_Def_Form, ALevelledSaveRemovesTheSegmentsAndKeepsTheAddedObjects) {
    // Both rows belong to CODES and differ in their flags: this one is a segment and must go, the
    // next is an added object and must stay. A delete by DICT_ID alone would fail the count for
    // SIZE.
    insert_row("S_EXTRA_DATA_CONFIG_TBL", {{"COMP_ID", "001"},
                                           {"DICT_ID", "CODES"},
                                           {"RELATED_DICT", "COLOR"},
                                           {"OBJ_SEGMENT", "1"},
                                           {"OBJ_ADD", "0"}});
    insert_row("S_EXTRA_DATA_CONFIG_TBL", {{"COMP_ID", "001"},
                                           {"DICT_ID", "CODES"},
                                           {"RELATED_DICT", "SIZE"},
                                           {"OBJ_SEGMENT", "0"},
                                           {"OBJ_ADD", "1"}});
    TAbs_ID_DEF_FORM& form = open();
    set_levels(form, {"2", "2", "3"});
    form.Set_Ctrl_Text("DICT_SEPARATOR", "-");
    // Turned on although three levels are set, so the save itself has to drop it.
    form.Set_Ctrl_Logic("USE_SYSTEM_PREFIX", Logic_True);
    ASSERT_EQ(form.Ctrl("LEVEL3")->DoValidate(), Logic_True);
    form.PForm_ToolBar()->click_btn("SYS_BTN_PROCESS");
    EXPECT_TRUE(messages_.last_holds("Data is saved"));

    EXPECT_EQ(count("S_Dict_Tbl", "DICT_ID = 'CODES'"), 1);
    EXPECT_EQ(count("S_EXTRA_DATA_CONFIG_TBL", "DICT_ID = 'CODES' AND OBJ_SEGMENT = '1'"), 0);
    EXPECT_EQ(count("S_EXTRA_DATA_CONFIG_TBL", "DICT_ID = 'CODES' AND RELATED_DICT = 'SIZE'"), 1);
    // The dictionary object must carry the new format after the save, not just the table: three
    // levels and a length of 2+2+3 plus two separators, 9.
    ASSERT_NE(form.F_Dict(), nullptr);
    EXPECT_EQ(form.F_Dict()->Format().Max_levels(), 3);
    EXPECT_EQ(form.F_Dict()->Format().Length(), 9);
    // Several levels never take the system prefix.
    EXPECT_EQ(form.F_Dict()->F_Use_System_Prefix, Logic_False);
    EXPECT_EQ(form.Pages()->ActivePage(), form.Levels_Page());
}

INSTANTIATE_TEST_SUITE_P(Backends, Id_Def_Form, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
