// Tests of the data control's buffers as this level gives them: the buffer of each language for
// single- and two-valued controls, the typed accessors, emptiness by data type, the old value,
// the shown value and the data events.
#include "ui/controls/data_control.h"

#include <gtest/gtest.h>

#include "tests/ui/controls/control_test_support.h"

namespace qzv {
namespace {

using Data_Control = test::Control_Fixture<>;

TEST_F(Data_Control, BuffersOfTheLanguages) {
    auto* single = add();
    single->set_Language(ARABIC);
    single->set_AText("A1");
    EXPECT_EQ(single->LText(), "A1");  // one value for both languages
    EXPECT_EQ(single->AsText(), "A1");
    EXPECT_EQ(single->Get_Buffer(ARABIC), single->Get_Buffer(LATIN));

    auto* two = add();
    two->set_Single_Value(Logic_False);
    two->set_Language(ARABIC);
    two->set_AText("ع");
    two->set_LText("L");
    EXPECT_EQ(two->AsText(), "ع");
    EXPECT_EQ(two->AValue()->AsText(), "ع");
    EXPECT_EQ(two->LValue()->AsText(), "L");
    two->set_Language(LATIN);
    EXPECT_EQ(two->AsText(), "L");
    EXPECT_EQ(two->Swap_Val(), two->Get_Swap_Value(LATIN));
    EXPECT_NE(two->Get_Swap_Value(ARABIC), two->Get_Swap_Value(LATIN));
}

TEST_F(Data_Control, TypedAccessors) {
    auto* c = add();
    c->set_Data_Type(IS_NUMBER);
    EXPECT_EQ(c->LValue()->Data_Type(), IS_NUMBER);
    c->set_Decimals(2);
    c->set_AsNum(1.125L);
    EXPECT_EQ(c->AsNum(), 1.13L);
    c->set_AsInt(7);
    EXPECT_EQ(c->AsInt(), 7);
    c->set_Data_Type(IS_LOGIC);
    c->set_Asboolean(true);
    EXPECT_EQ(c->AsLogic(), Logic_True);
    EXPECT_TRUE(c->Asboolean());
    c->set_Data_Type(IS_DATE);
    c->set_AsDate("2024-02-29");
    EXPECT_EQ(c->AsDate(), "2024-02-29");
    EXPECT_EQ(c->LDate(), "2024-02-29");

    // A zero-padded format: AsText answers the padded text and keeps it in the buffer, unless
    // the control is told not to adjust.
    auto* code = add();
    code->Format().set_Pad_Zero(Logic_True);
    code->set_SizeInChar(4);
    code->set_AsText("12");
    EXPECT_EQ(code->AsText(), "0012");
    EXPECT_EQ(code->LValue()->AsText(), "0012");
    code->set_Dont_Adjust_Ctrl_Value(Logic_True);
    code->set_AsText("7");
    EXPECT_EQ(code->AsText(), "7");
}

TEST_F(Data_Control, EmptinessByDataType) {
    struct Case {
        T_Data_Type type;
        const char* text;
        T_Logic empty;
    };
    const T_Logic y = Logic_True, n = Logic_False;
    const Case cases[] = {
        {IS_NUMBER, "0", y},   {IS_NUMBER, "0.5", n},      {IS_MEMO, " \r\n", y},
        {IS_MEMO, "x", n},     {IS_DATE, "0000-00-00", y}, {IS_DATE, "2024-01-01", n},
        {IS_TIME, "00:00", y}, {IS_TIME, "00:01", n},      {IS_LOGIC, "0", y},
        {IS_LOGIC, "1", n},    {IS_TEXT, "  ", y},         {IS_TEXT, "a", n},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.text) + " " + std::to_string(k.type));
        auto* c = add();
        c->set_Data_Type(k.type);
        c->LValue()->set_Text(k.text);
        EXPECT_EQ(c->Empty_Data(), k.empty);
    }
    // A zero-padded code is empty while it holds no digit 1-9 and no letter.
    auto* code = add();
    code->Format().set_Pad_Zero(Logic_True);
    code->LValue()->set_Text("000");
    EXPECT_EQ(code->Empty_Data(), Logic_True);
    EXPECT_TRUE(code->Empty_text("0-0"));
    EXPECT_FALSE(code->Empty_text("01"));
}

TEST_F(Data_Control, OldValueShownValueAndDataEvents) {
    auto* c = add();
    c->set_AsText("first");
    c->Old_Value().set_Text("first");
    EXPECT_EQ(c->Is_Value_Changed(), Logic_False);
    c->set_AsText("second");
    EXPECT_EQ(c->Is_Value_Changed(), Logic_True);
    EXPECT_EQ(c->Changed_Since_Validate(), Logic_True);
    c->UnDo();
    EXPECT_EQ(c->AsText(), "first");

    EXPECT_EQ(c->Get_Displayed_Data(LATIN)->AsText(), "first");
    c->set_OnDisplayData([](O_Control*, O_Value& buffer, O_Value& shown) {
        shown.set_Text("<" + buffer.AsText() + ">");
    });
    EXPECT_EQ(c->Get_Displayed_Data(LATIN)->AsText(), "<first>");

    EXPECT_EQ(c->Do_Put_Data(), Logic_False);
    int puts = 0;
    c->set_OnPutData([&](O_Control* sender) {
        EXPECT_EQ(sender, c);
        ++puts;
    });
    EXPECT_EQ(c->Do_Put_Data(), Logic_True);
    EXPECT_EQ(puts, 1);

    int changes = 0;
    c->set_OnChangeValue([&](plat::Component*) { ++changes; });
    c->Do_Change_Value();
    c->Include_State(plat::component_state::reading);
    c->Do_Change_Value();  // not while the control is read from its form
    EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace qzv
