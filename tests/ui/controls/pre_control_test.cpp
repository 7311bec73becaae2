// Tests of the control with texts and defaults: the creation defaults of every level of the
// chain, the caption rules, the caption texts by id, the display defaults, the parameter list,
// and the keys that reach the control.
#include "ui/controls/pre_control.h"

#include <gtest/gtest.h>

#include "core/main_settings.h"
#include "core/system_params.h"
#include "data/display_defaults.h"
#include "platform/gui/keys.h"
#include "tests/ui/controls/control_test_support.h"
#include "ui/controls/screen_measures.h"

namespace qzv {
namespace {

using Pre_Control = test::Control_Fixture<>;

// The control comes straight from add() with nothing else set, so each value checked is the one
// left by construction. The checks follow the class chain from the root upwards, and a change to a
// default at one level shows up in its own group.
TEST_F(Pre_Control, CreationDefaultsLevelByLevel) {
    auto* c = add();
    // The root and texts-and-defaults levels.
    EXPECT_EQ(c->Ctrl_Type(), IS_EDIT);
    EXPECT_EQ(c->Language(), LANG_NONE);
    EXPECT_EQ(c->Direction(), 1);
    EXPECT_EQ(c->Old_Direction(), 1);
    EXPECT_EQ(c->session_id_external(), "");
    EXPECT_FALSE(c->TabStop());
    // The qualified call reads the panel's own caption string. The control's Caption() is a
    // different thing, an object with one text per language.
    EXPECT_EQ(c->plat::Panel::Caption(), "");
    EXPECT_EQ(c->BevelOuter(), plat::Bevel::none);
    EXPECT_EQ(c->Other_Table(), Logic_False);
    EXPECT_TRUE(c->UseDefaults());
    EXPECT_FALSE(c->ParentFont());
    EXPECT_EQ(c->Color(), clBtnFace);
    EXPECT_EQ(c->Has_Default(), Logic_False);
    EXPECT_EQ(c->Caption_Id(), "");
    EXPECT_FALSE(c->control_state_is_validate());
    // The dictionary-bound level.
    EXPECT_EQ(c->Single_Value(), Logic_True);
    EXPECT_EQ(c->Force_Dict_Default(), Logic_True);
    EXPECT_EQ(c->Caption_Width(), 100);
    EXPECT_EQ(c->Name_Width(), 0);
    // The current, initial and original modes all start as edited, while the develop and
    // transaction modes start as unknown.
    EXPECT_EQ(c->Ctrl_Mode(), CONTROL_IS_EDITED);
    EXPECT_EQ(c->Initial_Mode(), CONTROL_IS_EDITED);
    EXPECT_EQ(c->Ctrl_Org_Mode(), CONTROL_IS_EDITED);
    EXPECT_EQ(c->develop_Mode(), CONTROL_IS_UNKNOWN);
    EXPECT_EQ(c->Has_Trans_Mode(), CONTROL_IS_UNKNOWN);
    EXPECT_EQ(c->Mode_Is_Forced(), Logic_False);
    EXPECT_EQ(c->Data_Type(), IS_TEXT);
    // The buffer for the old value must have the same data type as the control.
    EXPECT_EQ(c->Old_Value().Data_Type(), IS_TEXT);
    EXPECT_TRUE(c->Save_Empty());
    EXPECT_EQ(c->Valid_type(), cvtnone);
    EXPECT_EQ(c->External_Ctrl_Type(), ectNone);
    EXPECT_EQ(c->Tbl_Key_Order(), 0);
    EXPECT_TRUE(c->Wants_All_Keys());
    // The buffers' level.
    EXPECT_EQ(c->Exit_Flag(), cmsNone);
    EXPECT_EQ(c->Saved2Table(), Logic_False);
    // The pointer is asserted first because the checks below read through it.
    ASSERT_NE(c->LValue(), nullptr);
    EXPECT_EQ(c->LValue(), c->AValue());  // single-valued: one buffer for both languages
    EXPECT_EQ(c->LValue()->Data_Type(), IS_TEXT);
    // The data control and basic levels.
    EXPECT_EQ(c->edit_color_forced(), clNone);
    EXPECT_EQ(c->drag_over_accept(), Logic_False);
    EXPECT_EQ(c->drag_begin_accept(), Logic_False);
    EXPECT_EQ(c->load_flds(), Logic_False);
    EXPECT_EQ(c->Slave_Ctrls().count(), 0);
}

TEST_F(Pre_Control, LoadingWithDefaultsTakesTheStandardFontAndTheLoadedMode) {
    auto* c = add();
    // All four attributes of this font differ from the standard one, so each check after Loaded()
    // shows that the attribute was really put back.
    plat::Font odd = c->Font_();
    odd.Name = "Arial";
    odd.Size = 14;
    odd.Style = plat::font_style::bold;
    odd.Color_ = plat::color::red;
    c->set_Font(odd);
    // The mode is set before Loaded(), which takes it over as both the initial and the original
    // mode.
    c->set_mode(CONTROL_IS_DISPLAYED);
    c->Loaded();
    EXPECT_EQ(c->Font_().Name, "MS Sans Serif");
    EXPECT_EQ(c->Font_().Size, 8);
    EXPECT_EQ(c->Font_().Style, 0u);
    EXPECT_EQ(c->Font_().Color_, plat::color::black);
    EXPECT_EQ(c->Initial_Mode(), CONTROL_IS_DISPLAYED);
    EXPECT_EQ(c->Ctrl_Org_Mode(), CONTROL_IS_DISPLAYED);

    auto* own = add();
    // With the defaults switched off before Loaded(), the font set by hand must survive whole.
    own->set_UseDefaults(false);
    own->set_Font(odd);
    own->Loaded();
    EXPECT_EQ(own->Font_(), odd);
}

TEST_F(Pre_Control, CaptionRules) {
    // One dictionary serves all the rows, so each row sets its force-text flag again before
    // binding. Assign takes the Arabic text first and the Latin one second.
    auto dict = New_Dict("ITEMS");
    dict->Caption().Assign("صنف", "Item");
    struct Case {
        const char *caption, *forced;
        bool bound;
        T_Logic force_text;
        const char* expected;
    };
    // A caption is found in steps: the forced text if there is one, else the control's own, else
    // the bound dictionary's. Two spaces count as blank, so "  " gives Item just as "" does. The
    // force-text flag puts the dictionary's text over both of the others.
    const Case cases[] = {
        {"Code", "", false, Logic_False, "Code"},
        {"Code", "Forced", false, Logic_False, "Forced"},  // the forced caption wins
        {"", "", true, Logic_False, "Item"},               // a blank result takes the dictionary's
        {"  ", "", true, Logic_False, "Item"},
        {"Code", "", true, Logic_False, "Code"},
        {"Code", "Forced", true, Logic_True, "Item"},  // a force-text dictionary replaces it
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.expected);
        // Each row needs a fresh control, since texts and binding from the row before would
        // otherwise carry over.
        auto* c = add();
        c->Caption().set_LText(k.caption);
        c->Forced_Caption().set_LText(k.forced);
        dict->F_Force_Text = k.force_text;
        if (k.bound) c->bind(dict.get());
        EXPECT_EQ(c->Ctrl_Caption(LATIN), k.expected);
    }
    // The first system language reads the language-1 texts.
    auto* c = add();
    // This control is not bound, so only its own texts count. Forcing the Arabic text alone
    // changes the Arabic caption and leaves Latin at Code, which shows that the forced caption is
    // chosen for each language separately.
    c->Caption().Assign("رمز", "Code");
    EXPECT_EQ(c->Ctrl_Caption(ARABIC), "رمز");
    c->Forced_Caption().set_AText("مفروض");
    EXPECT_EQ(c->Ctrl_Caption(ARABIC), "مفروض");
    EXPECT_EQ(c->Ctrl_Caption(LATIN), "Code");
}

TEST_F(Pre_Control, CaptionTextsReplaceTheCaptionAndBlankTheForcedOne) {
    // The second entry has no Arabic text. It is there to show that a blank stored text replaces
    // nothing.
    ASSERT_EQ(Add_Caption("T27_BOTH", "كلاهما", "Both"), 0);
    ASSERT_EQ(Add_Caption("T27_LATIN", "", "Only Latin"), 0);
    struct Case {
        const char* id;
        T_Logic on;
        const char *caption_a, *caption_l, *forced_a, *forced_l;
    };
    // The id is matched without regard to case, so t27_both finds T27_BOTH. Each language is
    // handled separately: T27_LATIN replaces the Latin caption and blanks the Latin forced text,
    // while both Arabic texts stay. An unknown id changes nothing.
    const Case cases[] = {
        {"t27_both", Logic_True, "كلاهما", "Both", "", ""},
        {"T27_LATIN", Logic_True, "ع", "Only Latin", "ف", ""},
        {"", Logic_True, "ع", "e", "ف", "f"},           // no caption id
        {"T27_BOTH", Logic_False, "ع", "e", "ف", "f"},  // caption texts switched off
        {"T27_MISSING", Logic_True, "ع", "e", "ف", "f"},
    };
    // The switch is a parameter shared by the whole program, so it is kept here and put back after
    // the loop.
    const T_Logic kept = Main_Sys_Params().Use_Caption_Text();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.id);
        Main_Sys_Params().set_Use_Caption_Text(k.on);
        auto* c = add();
        c->Caption().Assign("ع", "e");
        c->Forced_Caption().Assign("ف", "f");
        c->set_Caption_Id(k.id);
        c->Set_Caption_Text();
        EXPECT_EQ(c->Caption().AText(), k.caption_a);
        EXPECT_EQ(c->Caption().LText(), k.caption_l);
        EXPECT_EQ(c->Forced_Caption().AText(), k.forced_a);
        EXPECT_EQ(c->Forced_Caption().LText(), k.forced_l);
    }
    Main_Sys_Params().set_Use_Caption_Text(kept);
}

// The tests change the program's shared display defaults, so SetUp keeps the old values and
// TearDown puts them back.
struct Display_Defaults : test::Control_Fixture<> {
    void SetUp() override {
        kept_caption = Get_Defaults().Caption_Font_astext();
        kept_edit = Get_Defaults().F_Edit_Font_astext;
        kept_3d = Get_Defaults().F_Edit_Ctrl3D;
        // The parts are name, colour, size and style: here Arial, red, 10 and bold.
        Get_Defaults().set_Caption_Font_astext("Arial,255,10,1000");
        // Blank parts leave the caption font's values in place, so only the size changes, from 10
        // to 12.
        Get_Defaults().F_Edit_Font_astext = ",,12,";
    }
    void TearDown() override {
        Get_Defaults().set_Caption_Font_astext(kept_caption);
        Get_Defaults().F_Edit_Font_astext = kept_edit;
        Get_Defaults().F_Edit_Ctrl3D = kept_3d;
        // Reads the screen's resolution again, because a test may have put its own number into
        // Screen_PPI_Y().
        Read_Screen_PPI();
    }
    std::string kept_caption, kept_edit;
    T_Logic kept_3d = Logic_False;
};

TEST_F(Display_Defaults, ColourFontsAndBordersFromTheDefaults) {
    // Aqua differs from the yellow given to each control, so the colour found afterwards tells
    // whether it came from the parent or from the control.
    auto* parent = place<plat::Panel>(form.get(), 0, 0, 400, 200);
    parent->set_Color(plat::color::aqua);
    auto* grid = place<test::Test_Control>(form.get(), 0, 0, 400, 200);
    grid->kind = IS_GRID;
    // The controls in the loop take their type during Apply_Defaults(). The grid does not go
    // through that call, so its type is set here, before any control is placed in it.
    grid->Init_Control_Type();
    struct Case {
        const char* name;
        plat::WinControl* parent;
        T_Control_Type kind;
        bool use_defaults;
        T_Logic defaults_3d;
        plat::Color color;
        bool ctl3d;
    };
    const plat::Color own = plat::color::yellow;
    const Case cases[] = {
        {"parent's colour, 3-D defaults", parent, IS_EDIT, true, Logic_True, plat::color::aqua,
         true},
        {"flat defaults", parent, IS_EDIT, true, Logic_False, plat::color::aqua, false},
        {"a column keeps its colour", parent, IS_EDIT_COLUMN, true, Logic_True, own, true},
        {"inside a grid: flat", grid, IS_EDIT, true, Logic_True, grid->Color_(), false},
        {"own settings", parent, IS_EDIT, false, Logic_False, own, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Get_Defaults().F_Edit_Ctrl3D = k.defaults_3d;
        auto* c = place<test::Test_Control>(k.parent, 0, 0, 100, 24);
        c->kind = k.kind;
        // Yellow and the 3-D border are set first, so whatever differs afterwards is the work of
        // Apply_Defaults().
        c->set_Color(own);
        c->set_Ctl3D(true);
        c->set_UseDefaults(k.use_defaults);
        // Taken after the settings and just before the call, as the font that a control with its
        // own settings must keep.
        const plat::Font before = c->Font_();
        c->Apply_Defaults();
        EXPECT_EQ(c->Ctrl_Type(), k.kind);
        EXPECT_EQ(c->Color(), k.color);
        EXPECT_EQ(c->Ctl3D(), k.ctl3d);
        // A control with its own settings keeps its font, so the checks of the default fonts do
        // not apply to it.
        if (!k.use_defaults) {
            EXPECT_EQ(c->Font_(), before);
            continue;
        }
        // The caption font text, then the edit font text over it.
        EXPECT_EQ(c->Font_().Name, "Arial");
        EXPECT_EQ(c->Font_().Color_, plat::color::red);
        EXPECT_EQ(c->Font_().Size, 12);
        EXPECT_EQ(c->Font_().Style, plat::font_style::bold);
    }
}

TEST_F(Display_Defaults, FontsFollowTheScreenRead) {
    // 120 pixels per inch against the usual 96 is a factor of 1.25. The second call must start
    // from the default size again: growing the current 15 would give about 19.
    Screen_PPI_Y() = 120;
    auto* c = add();
    c->Apply_Defaults();
    EXPECT_EQ(c->Font_().Size, 15);  // 12 x 1.25
    c->Apply_Defaults();
    EXPECT_EQ(c->Font_().Size, 15);  // taken from the defaults again, not grown
}

TEST_F(Pre_Control, ParametersReadNeutralValuesWhenMissing) {
    auto* c = add();
    // A missing parameter reads as "" for text and date, -1 for numbers and Logic_False for a
    // logic value. A stored -1 looks the same, so only is_param_exist tells the two apart.
    auto expect_missing = [&](const char* name) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(c->is_param_exist(name));
        EXPECT_EQ(c->get_param_text(name), "");
        EXPECT_EQ(c->get_param_num(name), -1);
        EXPECT_EQ(c->get_param_int(name), -1);
        EXPECT_EQ(c->get_param_date(name), "");
        EXPECT_EQ(c->get_param_logic(name), Logic_False);
    };
    expect_missing("A");  // no list yet
    // The first set creates the list, and each kind of value is then read back through its own
    // getter.
    c->set_param_text("A", "x");
    c->set_param_num("N", 2.5);
    c->set_param_int("I", 7);
    c->set_param_date("D", "2024-02-29");
    c->set_param_logic("L", Logic_True);
    expect_missing("B");  // a list without that parameter
    EXPECT_TRUE(c->is_param_exist("A"));
    EXPECT_EQ(c->get_param_text("A"), "x");
    EXPECT_EQ(c->get_param_num("N"), 2.5);
    EXPECT_EQ(c->get_param_int("I"), 7);
    EXPECT_EQ(c->get_param_date("D"), "2024-02-29");
    EXPECT_EQ(c->get_param_logic("L"), Logic_True);
}

TEST_F(Pre_Control, TabEnterAndArrowsReachTheControl) {
    auto* c = add(10, 10, 200, 24);
    // The second control gives Tab and the arrows somewhere to move the focus, so the focus
    // staying on the first one means something.
    auto* other = add(10, 50, 200, 24);
    std::vector<plat::Key_Code> seen;
    // The handler only records the key and leaves it unchanged, so the form could still act on it
    // afterwards.
    c->OnKeyDown = [&](plat::Component*, plat::Key_Code& key, plat::Shift_State) {
        seen.push_back(key);
    };
    show();
    c->SetFocus();
    // The focus arrives through window events, so the test waits up to 500 ms before it sends
    // keys.
    ASSERT_TRUE(test::Pump_Until([&] { return c->Focused(); }, 500));
    const std::vector<plat::Key_Code> keys = {plat::vk::tab,  plat::vk::enter, plat::vk::up,
                                              plat::vk::down, plat::vk::left,  plat::vk::right};
    for (plat::Key_Code k : keys) plat::Send_Key(k);
    // Comparing the whole list checks that no key was lost, repeated or taken by the form for
    // navigation.
    EXPECT_EQ(seen, keys);
    EXPECT_TRUE(c->Focused());
    EXPECT_EQ(c->Is_Active_Control(), Logic_True);
    EXPECT_EQ(other->Is_Active_Control(), Logic_False);
}

}  // namespace
}  // namespace qzv
