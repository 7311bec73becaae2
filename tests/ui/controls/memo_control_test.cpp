// Tests of the memo control: each language keeps its own text across a language switch, with the
// memo's direction and keyboard following the language, and the switch changes no value; Tab and
// Enter never go into the text; a loaded value is shown without a change reported while typing
// reports one; the modes.
#include "ui/controls/memo_control.h"

#include <gtest/gtest.h>

#include "core/os_helpers.h"
#include "core/system_params.h"
#include "platform/gui/keys.h"
#include "tests/ui/controls/control_test_support.h"

namespace qzv {
namespace {

struct Memo_Control : test::Control_Fixture<> {
    O_MEMO* memo = nullptr;
    test::Test_Control* other = nullptr;
    int changes = 0;

    void SetUp() override {
        memo = add<O_MEMO>(10, 10, 300, 80);
        other = add(10, 100, 300, 24);
        other->set_TabStop(true);
        memo->set_OnChangeValue([this](plat::Component*) { ++changes; });
        memo->set_Language(Get_Lang1());
        show();
    }
    void focus_memo() {
        memo->SetFocus();
        ASSERT_TRUE(test::Pump_Until([&] { return memo->Memo()->Focused(); }, 500));
    }
};

TEST_F(Memo_Control, EachLanguageKeepsItsText) {
    EXPECT_EQ(memo->Ctrl_Type(), IS_MEMO_CTRL);
    EXPECT_EQ(memo->Data_Type(), IS_MEMO);
    focus_memo();
    plat::Type_Text("نص");
    EXPECT_EQ(memo->Memo()->BiDiMode(), plat::BiDi_Mode::right_to_left);
    EXPECT_EQ(memo->Memo()->Alignment(), 1);
    EXPECT_EQ(Get_Lang_Keyboard(), "00000401");

    memo->set_Language(Get_Lang2());
    EXPECT_EQ(memo->Memo()->Text(), "");
    EXPECT_EQ(memo->Memo()->BiDiMode(), plat::BiDi_Mode::left_to_right);
    EXPECT_EQ(memo->Memo()->Alignment(), 0);
    EXPECT_EQ(Get_Lang_Keyboard(), "00000409");
    focus_memo();
    plat::Type_Text("text");

    memo->set_Language(Get_Lang1());
    EXPECT_EQ(memo->Memo()->Text(), "نص");
    EXPECT_EQ(memo->AText(), "نص");
    EXPECT_EQ(memo->LText(), "text");
}

// A language switch shows the other text: the value the user did not change still counts as
// unchanged (closing the form asks nothing), while a text typed before the switch stays changed.
TEST_F(Memo_Control, ALanguageSwitchChangesNothing) {
    memo->set_Language(Get_Lang2());
    memo->LValue()->set_AsText("first remark");
    memo->Show_Buffer(memo->Language());
    focus_memo();
    memo->assign_Old_Value();  // as the control is entered
    memo->set_Language(Get_Lang1());
    EXPECT_EQ(memo->Memo()->Text(), "");
    EXPECT_EQ(memo->Is_Value_Changed(), Logic_False);
    EXPECT_EQ(memo->LText(), "first remark");

    memo->set_Language(Get_Lang2());
    focus_memo();
    plat::Type_Text("New ");  // the caret stands at the start
    memo->set_Language(Get_Lang1());
    EXPECT_EQ(memo->Is_Value_Changed(), Logic_True);
    EXPECT_EQ(memo->LText(), "New first remark");
}

TEST_F(Memo_Control, TabAndEnterInsertNothing) {
    focus_memo();
    plat::Type_Text("a");
    plat::Send_Key(plat::vk::enter);
    plat::Send_Key(plat::vk::enter, plat::shift::ctrl);
    plat::Send_Key(plat::vk::enter, plat::shift::shift);
    plat::Send_Key(plat::vk::tab, plat::shift::ctrl);
    EXPECT_EQ(memo->Memo()->Text(), "a");
    EXPECT_TRUE(memo->Memo()->Focused());
    plat::Send_Key(plat::vk::tab);  // moves on, as in any other control
    EXPECT_EQ(memo->Memo()->Text(), "a");
    EXPECT_TRUE(test::Pump_Until([&] { return other->Focused(); }, 500));
    EXPECT_EQ(memo->AText(), "a");
}

TEST_F(Memo_Control, ShowingALoadedValueFiresNoChange) {
    memo->set_Fld_Name_Arab("NOTE_A");
    memo->set_Fld_Name_Latin("NOTE_L");
    O_Flds record;
    record.Add_Text_Fld("NOTE_A", "سطر\r\nثان");
    record.Add_Text_Fld("NOTE_L", "line");
    EXPECT_EQ(memo->Fill_From_Flds(&record, ftFld_Name), 0);
    EXPECT_EQ(memo->Memo()->Lines(), (std::vector<std::string>{"سطر", "ثان"}));
    memo->Clear_Data();
    EXPECT_EQ(memo->Memo()->Text(), "");
    EXPECT_EQ(changes, 0);

    focus_memo();
    plat::Type_Text("x");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(memo->AText(), "x");
}

TEST_F(Memo_Control, LinesJoinedWithLineBreaks) {
    memo->add_atext("one");
    memo->add_atext("two");
    EXPECT_EQ(memo->AText(), "one\r\ntwo");
    EXPECT_EQ(memo->Memo()->Lines(), (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(memo->memo_astext(), "one two");
    Text_Lines lines;
    memo->fill2stringlist(lines);
    EXPECT_EQ(lines.count(), 2);
    memo->fill_from_stringlist(Text_Lines{"a", "b", "c"});
    EXPECT_EQ(memo->AsText(), "a\r\nb\r\nc");
    memo->Memo()->set_Lines({"typed", "lines"});  // as the user leaves them
    EXPECT_EQ(memo->AText(), "typed\r\nlines");
}

TEST_F(Memo_Control, ModesOfTheMemoPart) {
    struct Case {
        T_Control_Mode mode;
        bool visible, read_only, enabled;
    };
    const Case cases[] = {
        {CONTROL_IS_HIDDEN, false, false, true},
        {CONTROL_IS_EDITED, true, false, true},
        {CONTROL_IS_DISPLAYED, true, true, true},
        {CONTROL_IS_DISPLAYED_NON_STOP, true, true, false},
        {CONTROL_IS_ALWAYS_DISPLAYED, true, true, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.mode);
        memo->Put_Mode(k.mode);
        EXPECT_EQ(memo->Memo()->Visible(), k.visible);
        if (!k.visible) continue;
        EXPECT_EQ(memo->Memo()->ReadOnly(), k.read_only);
        EXPECT_EQ(memo->Enabled(), k.enabled);
    }
}

}  // namespace
}  // namespace qzv
