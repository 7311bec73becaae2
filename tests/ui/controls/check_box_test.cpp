// Tests of the check box control: the user's click reads the screen into the buffers and fires
// OnChangeValue once, a record's value ticks the box only for "1", the data type stays logical,
// and the display modes disable or hide the box.
#include "ui/controls/check_box.h"

#include <gtest/gtest.h>

#include "core/system_params.h"
#include "platform/gui/keys.h"
#include "tests/ui/controls/control_test_support.h"

namespace qzv {
namespace {

using Check_Box_Control = test::Control_Fixture<>;

// Each pass makes a new box with its own counter and sends two real key presses through the
// focused inner check, so the whole path from key to buffers to event runs in both value modes.
TEST_F(Check_Box_Control, ClickReadsTheScreenAndFiresOnce) {
    for (const T_Logic single : {Logic_True, Logic_False}) {
        SCOPED_TRACE(single == Logic_True ? "single-valued" : "one value per language");
        auto* box = add<O_CHECKBOX>(10, 10, 200, 20);
        box->set_Single_Value(single);
        int changes = 0;
        std::string seen;
        box->set_OnChangeValue([&](plat::Component*) {
            ++changes;
            // Copies the buffer while the event is running; reading it only after the key press
            // could not show which came first.
            seen = box->LText();
        });
        show();
        box->SetFocus();
        // The key goes to whatever holds the focus, so the test stops here if the inner check has
        // not received it within 500 ms.
        ASSERT_TRUE(test::Pump_Until([&] { return box->Check()->Focused(); }, 500));

        plat::Send_Key(plat::vk::space);
        EXPECT_TRUE(box->Checked());
        EXPECT_EQ(changes, 1);
        EXPECT_EQ(seen, "1");  // the buffer was read before the event fired
        EXPECT_EQ(box->AText(), "1");

        plat::Send_Key(plat::vk::space);
        EXPECT_FALSE(box->Checked());
        // The count runs over both presses: one event for ticking, one for unticking.
        EXPECT_EQ(changes, 2);
        // Unticking stores "0", not an empty text, in both language buffers.
        EXPECT_EQ(box->LText(), "0");
        EXPECT_EQ(box->AText(), "0");
    }
}

TEST_F(Check_Box_Control, OnlyOneTicksTheBox) {
    struct Case {
        const char* stored;
        bool ticked;
    };
    const Case cases[] = {{"1", true}, {"0", false}, {"", false}};
    auto* box = add<O_CHECKBOX>();
    box->set_Fld_Name("ACTIVE");
    int changes = 0;
    box->set_OnChangeValue([&](plat::Component*) { ++changes; });
    for (const Case& k : cases) {
        SCOPED_TRACE(k.stored);
        // Starts from the opposite state so that the fill has to move the box: for "1" it begins
        // unticked, for "0" and "" ticked. A fill that did nothing would fail every case.
        box->set_Checked(!k.ticked);
        O_Flds record;
        record.Add_Text_Fld("ACTIVE", k.stored);
        EXPECT_EQ(box->Fill_From_Flds(&record, ftFld_Name), 0);
        EXPECT_EQ(box->Checked(), k.ticked);
    }
    // The counter was attached before the loop, so this covers the set_Checked calls as well as
    // the three fills.
    EXPECT_EQ(changes, 0);  // showing a value is no change of the user's
}

TEST_F(Check_Box_Control, AlwaysLogical) {
    auto* box = add<O_CHECKBOX>();
    EXPECT_EQ(box->Ctrl_Type(), IS_CHECK);
    EXPECT_EQ(box->Data_Type(), IS_LOGIC);
    // The assignment is ignored rather than refused with an error, and the value buffer keeps the
    // logical type too.
    box->set_Data_Type(IS_TEXT);
    EXPECT_EQ(box->Data_Type(), IS_LOGIC);
    EXPECT_EQ(box->LValue()->Data_Type(), IS_LOGIC);
    EXPECT_EQ(plat::Make<O_CHECKBOX>(form.get())->Height(), 20);
    EXPECT_EQ(box->Check()->Align_(), plat::Align::client);
    EXPECT_EQ(box->Edit_Width(), box->Width());
}

TEST_F(Check_Box_Control, DisplayedModesDisableAndHiddenModesHide) {
    struct Case {
        T_Control_Mode mode;
        bool visible, enabled;
    };
    // One box goes through all the modes in this order. The ALWAYS mode has to come last, because
    // no later mode would take effect after it.
    const Case cases[] = {
        {CONTROL_IS_DISPLAYED, true, false},        {CONTROL_IS_DISPLAYED_NON_STOP, true, false},
        {CONTROL_IS_HIDDEN, false, false},          {CONTROL_IS_EDITED, true, true},
        {CONTROL_IS_ALWAYS_DISPLAYED, true, false},
    };
    auto* box = add<O_CHECKBOX>();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.mode);
        box->Put_Mode(k.mode);
        EXPECT_EQ(box->Visible(), k.visible);
        EXPECT_EQ(box->Check()->Visible(), k.visible);
        // For a hidden box the enabled state is left unchecked, so the false in that row is not
        // compared.
        if (k.visible) {
            EXPECT_EQ(box->Enabled(), k.enabled);
            EXPECT_EQ(box->Check()->Enabled(), k.enabled);
        }
    }
    // ALWAYS modes are final: the box stays displayed.
    box->Put_Mode(CONTROL_IS_EDITED);
    EXPECT_FALSE(box->Check()->Enabled());
}

TEST_F(Check_Box_Control, CaptionAndReadingDirectionFollowTheLanguage) {
    auto* box = add<O_CHECKBOX>();
    // The Arabic text comes first, the Latin second.
    box->Caption().Assign("نشط", "Active");
    box->set_Language(Get_Lang2());
    EXPECT_EQ(box->Check()->Caption(), "Active");
    EXPECT_EQ(box->Check()->BiDiMode(), plat::BiDi_Mode::left_to_right);
    box->set_Language(Get_Lang1());
    EXPECT_EQ(box->Check()->Caption(), "نشط");
    EXPECT_EQ(box->Check()->BiDiMode(), plat::BiDi_Mode::right_to_left);
}

}  // namespace
}  // namespace qzv
