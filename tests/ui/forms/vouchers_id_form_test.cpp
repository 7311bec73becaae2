// Tests of the voucher numbering form: only the vouchers of exactly the chosen module are
// offered, the numbering kind ticks automatic numbering and zero padding, and a save keeps the
// user-prefix width only when the user prefix is ticked and hands the settings to the session's
// entry (SQLite and MariaDB).
#include "ui/forms/vouchers_id_form.h"

#include <gtest/gtest.h>

#include "tests/ui/forms/dict_settings_test_support.h"

namespace qzv {
namespace {

class Vouchers_Id_Form : public test::Dict_Settings_Test {
protected:
    void SetUp() override {
        Dict_Settings_Test::SetUp();
        if (HasFatalFailure()) return;
        add_dict("INVOICE", "XD", dtVoucher, 8);
        add_dict("RECEIPT", "XD", dtVoucher, 8);
        add_dict("JOURNAL", "00", dtVoucher, 8);
        add_dict("TRANSFER", "XE", dtVoucher, 8);
        add_dict("CODES", "XD", dtBasic, 8);
    }
};

TEST_P(Vouchers_Id_Form, OnlyTheVouchersOfTheChosenModuleAreOffered) {
    TAbs_ID_Vouchers& form = open_form<TAbs_ID_Vouchers>();
    EXPECT_EQ(item_ids(*form.Combo("MODULES")), "XD XE ");
    EXPECT_EQ(item_ids(*form.Combo("DICT_NAME")), "INVOICE RECEIPT ");
    ASSERT_NE(form.F_Dict(), nullptr);
    EXPECT_EQ(form.F_Dict()->FId, "INVOICE");
    EXPECT_EQ(form.Ctrl_Int("WIDTH"), 8);

    choose(*form.Combo("MODULES"), "XE");
    EXPECT_EQ(form.Owner_Module_Id(), "XE");
    EXPECT_EQ(item_ids(*form.Combo("DICT_NAME")), "TRANSFER ");
}

TEST_P(Vouchers_Id_Form, TheNumberingKindTicksAutoNumberAndPadding) {
    struct Case {
        T_Logic pad_before;
        const char* kind;
        T_Logic auto_number;
        T_Logic pad_after;
    };
    const Case cases[] = {
        {Logic_False, "Y", Logic_True, Logic_True},
        {Logic_False, "", Logic_False, Logic_False},
        {Logic_True, "", Logic_False, Logic_True},  // "Not Continous" leaves the padding
        {Logic_False, "L", Logic_True, Logic_True},
    };
    TAbs_ID_Vouchers& form = open_form<TAbs_ID_Vouchers>();
    for (const Case& c : cases) {
        form.Set_Ctrl_Logic("PAD_ZERO", c.pad_before);
        form.Set_Ctrl_Text("AUTO_TYPE", c.kind);
        form.AUTO_TYPE_Change_Value();
        EXPECT_EQ(form.Ctrl_Logic("AUTO_NUMBER"), c.auto_number) << c.kind;
        EXPECT_EQ(form.Ctrl_Logic("PAD_ZERO"), c.pad_after) << c.kind;
        EXPECT_EQ(form.Can_Enter("START_NUM"), c.auto_number == Logic_True) << c.kind;
        EXPECT_EQ(form.Can_Enter("PAD_ZERO"), c.auto_number != Logic_True) << c.kind;
    }
}

TEST_P(Vouchers_Id_Form, TheUserWidthIsSavedOnlyWithTheUserPrefix) {
    // The session's entry is built before the form starts.
    O_Dict* session_dict = Get_Dict_By_Id(sid_, "INVOICE");
    ASSERT_NE(session_dict, nullptr);
    session_dict->F_Module_Id = "XD";  // as the entry's stored row gives it
    TAbs_ID_Vouchers& form = open_form<TAbs_ID_Vouchers>();
    ASSERT_EQ(form.F_Dict()->FId, "INVOICE");
    form.Set_Ctrl_Text("AUTO_TYPE", "Y");
    form.AUTO_TYPE_Change_Value();
    form.Set_Ctrl_Logic("USE_USER_AS_PREFIX", Logic_False);
    form.Set_Ctrl_Int("USER_WIDTH", 5);
    EXPECT_FALSE(form.Can_Enter("USER_WIDTH"));
    form.PForm_ToolBar()->click_btn("SYS_BTN_PROCESS");
    EXPECT_TRUE(messages_.last_holds("Data is saved"));
    EXPECT_EQ(count("S_Dict_Tbl", "DICT_ID = 'INVOICE'"), 1);
    EXPECT_EQ(session_dict->f_user_prefix, dupNone);
    EXPECT_EQ(session_dict->f_user_prefix_width, 0);
    EXPECT_EQ(session_dict->Auto_Type(), atYearly);
    EXPECT_EQ(session_dict->Format().Pad_Zero(), Logic_True);

    form.Set_Ctrl_Logic("USE_USER_AS_PREFIX", Logic_True);
    form.PForm_ToolBar()->click_btn("SYS_BTN_PROCESS");
    EXPECT_EQ(session_dict->f_user_prefix, dupUser);
    EXPECT_EQ(session_dict->f_user_prefix_width, 5);
}

INSTANTIATE_TEST_SUITE_P(Backends, Vouchers_Id_Form, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
