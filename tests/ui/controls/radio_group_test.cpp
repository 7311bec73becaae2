// Tests of the radio group control: the value rules between buffer and options (search ignoring
// case, the index for a missing or blank value), the number of options and the checked one, the
// caption lists and ids, the option click and the display modes.
#include "ui/controls/radio_group.h"

#include <gtest/gtest.h>

#include "core/system_params.h"
#include "data/captions.h"
#include "tests/ui/controls/control_test_support.h"

namespace qzv {
namespace {

using Radio_Group_Control = test::Control_Fixture<>;

TEST_F(Radio_Group_Control, ValueRules) {
    struct Case {
        const char* name;
        Text_Lines values;
        const char* stored;
        int checked;
        const char* read_back;
        int changes;
    };
    const Case cases[] = {
        {"the value found ignoring case", {"A", "B", "C"}, "b", 1, "B", 1},
        {"no values: the number is the index", {}, "2", 2, "2", 1},
        {"a blank value reads back as its index", {"A", "", "C"}, "1", 1, "1", 1},
        {"an index past the options changes nothing", {"A", "B", "C"}, "7", 0, "7", 0},
        {"a negative number checks none", {"A", "B", "C"}, "-1", -1, "-1", 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto* group = add<o_radiogroupbox>();
        group->set_Number(3);
        group->set_RadioValues(k.values);
        int changes = 0;
        group->set_OnChangeValue([&](plat::Component*) { ++changes; });
        group->set_AsText(k.stored);
        EXPECT_EQ(group->RadioChecked(), k.checked);
        EXPECT_EQ(group->AsText(), k.read_back);
        EXPECT_EQ(group->AText(), group->LText());  // one value for both languages
        EXPECT_EQ(changes, k.changes);
    }
}

TEST_F(Radio_Group_Control, NumberAndCheckedOption) {
    auto* group = add<o_radiogroupbox>();
    EXPECT_EQ(group->Ctrl_Type(), IS_RADIO);
    EXPECT_EQ(group->RadioChecked(), -1);
    int changes = 0;
    group->set_OnChangeValue([&](plat::Component*) { ++changes; });

    group->set_Number(3);  // from none to three: the first is checked
    EXPECT_EQ(group->RadioChecked(), 0);
    EXPECT_EQ(group->AsText(), "0");
    EXPECT_EQ(group->RadioValues().count(), 3);
    EXPECT_EQ(group->RadioCaptionArabic().count(), 3);
    EXPECT_EQ(group->Radio()->Items().size(), 3u);
    EXPECT_EQ(changes, 1);

    group->set_RadioChecked(2);
    EXPECT_EQ(group->AsText(), "2");
    group->set_RadioChecked(5);  // past the count: ignored
    EXPECT_EQ(group->RadioChecked(), 2);
    EXPECT_EQ(changes, 2);

    group->set_Number(2);  // the checked option is gone: the first
    EXPECT_EQ(group->RadioChecked(), 0);
    group->set_Number(0);
    EXPECT_EQ(group->RadioChecked(), -1);
    EXPECT_EQ(group->Radio()->Items().size(), 0u);

    group->add_radio("K", "كاش", "Cash");
    EXPECT_EQ(group->Number(), 1);
    EXPECT_EQ(group->Get_id_value(0), "K");
    EXPECT_EQ(group->Get_AText(0), "كاش");
    EXPECT_EQ(group->Get_LText(0), "Cash");
    EXPECT_EQ(group->Get_id_value(1), "");  // outside the options
    group->Set_id_value(1, "X");
    EXPECT_EQ(group->RadioValues().count(), 1);

    // Caption ids are cut or padded to the options.
    group->set_Number(3);
    group->set_RadioCaptions_Id(Text_Lines{"A", "B", "C", "D", "E"});
    EXPECT_EQ(group->RadioCaptions_Id().count(), 3);
    group->set_RadioCaptions_Id(Text_Lines{"A"});
    EXPECT_EQ(group->RadioCaptions_Id().count(), 3);
    EXPECT_EQ(group->RadioCaptions_Id()[2], "");

    // Fixed settings.
    group->set_Save_Empty(false);
    EXPECT_TRUE(group->Save_Empty());
    group->set_Horizontal_Align(haLeft);
    EXPECT_EQ(group->Horizontal_Align(), haCenter);
    EXPECT_EQ(group->Vertical_Align(), vaCenter);
    group->set_Columns_Count(0);
    EXPECT_EQ(group->Columns_Count(), 1);
    group->set_Columns_Count(2);
    EXPECT_EQ(group->Radio()->Columns(), 2);
}

TEST_F(Radio_Group_Control, GetRadGivesOneOptionButton) {
    auto* group = add<o_radiogroupbox>();
    group->set_Language(Get_Lang2());
    group->add_radio("C", "نقدا", "Cash");
    group->add_radio("K", "شيك", "Cheque");
    const plat::Group_Button cheque = group->Get_Rad(1);
    ASSERT_TRUE(cheque.Exists());
    EXPECT_EQ(cheque.Caption(), "Cheque");
    EXPECT_FALSE(cheque.Checked());
    EXPECT_TRUE(group->Get_Rad(0).Checked());

    plat::Group_Button(cheque).set_Enabled(false);
    EXPECT_FALSE(group->Radio()->Button_Enabled(1));
    EXPECT_TRUE(group->Get_Rad(0).Enabled());
    group->Get_Rad(1).set_Checked(true);
    EXPECT_EQ(group->RadioChecked(), 1);

    // Outside the options: nothing there, nothing changes.
    for (int index : {-1, 2}) {
        plat::Group_Button none = group->Get_Rad(index);
        EXPECT_FALSE(none.Exists());
        EXPECT_EQ(none.Caption(), "");
        none.set_Checked(true);
        EXPECT_EQ(group->RadioChecked(), 1);
    }
}

TEST_F(Radio_Group_Control, OptionClickReadsTheScreen) {
    auto* group = add<o_radiogroupbox>();
    group->set_Number(3);
    group->set_RadioValues(Text_Lines{"CASH", "CHEQUE", "CARD"});
    int changes = 0;
    std::string seen;
    group->set_OnChangeValue([&](plat::Component*) {
        ++changes;
        seen = group->AsText();
    });
    group->Radio()->set_ItemIndex(2);  // as the user's click leaves the group
    group->Radio()->Click();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(seen, "CARD");
}

TEST_F(Radio_Group_Control, CaptionsOfTheLanguageAndTheRegistry) {
    auto* group = add<o_radiogroupbox>();
    group->set_Number(2);
    group->set_RadioCaptionArabic(Text_Lines{"نقدي", "شيك"});
    group->set_RadioCaptionLatin(Text_Lines{"Cash", "Cheque"});
    group->Caption().Assign("طريقة", "Method");
    group->set_Language(Get_Lang2());
    EXPECT_EQ(group->Radio()->Items(), (std::vector<std::string>{"Cash", "Cheque"}));
    EXPECT_EQ(group->Radio()->Caption(), "Method");
    group->set_RadioChecked(1);
    EXPECT_EQ(group->selected_caption_astext(), "Cheque");
    EXPECT_EQ(group->selected_caption_text(Get_Lang1()), "شيك");
    group->set_Language(Get_Lang1());
    EXPECT_EQ(group->Radio()->Items(), (std::vector<std::string>{"نقدي", "شيك"}));

    // Registered captions replace those of the options with an id, unless caption texts are off.
    Add_Caption("RG_PAY_CASH", "كاش", "Cash money");
    group->set_RadioCaptions_Id(Text_Lines{"RG_PAY_CASH"});
    const T_Logic kept = Main_Sys_Params().Use_Caption_Text();
    Main_Sys_Params().set_Use_Caption_Text(Logic_False);
    group->Set_Caption_Text();
    EXPECT_EQ(group->Get_LText(0), "Cash");
    Main_Sys_Params().set_Use_Caption_Text(Logic_True);
    group->Set_Caption_Text();
    Main_Sys_Params().set_Use_Caption_Text(kept);
    EXPECT_EQ(group->Get_AText(0), "كاش");
    EXPECT_EQ(group->Get_LText(0), "Cash money");
    EXPECT_EQ(group->Get_LText(1), "Cheque");
    EXPECT_EQ(group->Radio()->Items()[0], "كاش");
}

// Options made after the defaults were taken (as a form fills them at its design) show the
// options' font of the defaults, as they do after the language is switched there and back.
TEST_F(Radio_Group_Control, OptionsKeepTheirFontThroughALanguageSwitch) {
    auto* group = add<o_radiogroupbox>();
    group->Apply_Defaults();
    group->set_Number(2);
    group->set_RadioCaptionArabic(Text_Lines{"نقدي", "شيك"});
    group->set_RadioCaptionLatin(Text_Lines{"Cash", "Cheque"});
    const plat::Font opened = group->Radio()->Button_Font(1);
    group->set_Language(Get_Lang2());
    group->set_Language(Get_Lang1());
    EXPECT_EQ(group->Radio()->Button_Font(1), opened);
    group->Apply_Defaults();  // as a form's activation takes them again
    EXPECT_EQ(group->Radio()->Button_Font(1), opened);
}

TEST_F(Radio_Group_Control, ModesShowTheOptions) {
    struct Case {
        T_Control_Mode mode;
        bool visible, enabled;
    };
    const Case cases[] = {
        {CONTROL_IS_DISPLAYED, true, false},
        {CONTROL_IS_HIDDEN, false, false},
        {CONTROL_IS_EDITED, true, true},
        {CONTROL_IS_DISPLAYED_NON_STOP, true, false},
    };
    auto* group = add<o_radiogroupbox>();
    group->set_Number(2);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.mode);
        group->Put_Mode(k.mode);
        EXPECT_EQ(group->Radio()->Visible(), k.visible);
        if (k.visible) {
            EXPECT_EQ(group->Radio()->Enabled(), k.enabled);
        }
    }
}

}  // namespace
}  // namespace qzv
