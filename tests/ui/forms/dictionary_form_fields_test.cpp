// Tests of the record fields a dictionary-driven form gives its grids: the key fields, the header
// values saved with the table, and the approval fields.
#include <gtest/gtest.h>

#include "core/field_records.h"
#include "core/system_params.h"
#include "dictionary/dictionary_entries.h"
#include "tests/ui/controls/control_test_support.h"
#include "ui/forms/dictionary_form.h"

namespace qzv {
namespace {

// Puts test controls on a form and checks which record fields the form derives from them and from
// its own approval state. key() adds a control that takes part in the record key, and names()
// turns a field list into "FIELD=value " pieces, so one comparison covers the fields, their values
// and their order.
struct Form_Fields : test::Control_Fixture<O_Form> {
    test::Test_Control* key(const char* field, int order, const char* value) {
        auto* c = add();
        c->set_Fld_Name(field);
        c->set_Tbl_Key_Order(order);
        c->set_AsText(value);
        return c;
    }
    static std::string names(const O_Flds& flds) {
        std::string text;
        for (int i = 0; i < flds.count(); ++i)
            text += flds.Get(i)->Fld_Name() + "=" + flds.Get(i)->AsText() + " ";
        return text;
    }
};

TEST_F(Form_Fields, KeyFieldsFollowTheKeyOrder) {
    EXPECT_EQ(form->Form_Key_Flds()->count(), 0);
    add()->set_Fld_Name("NOT_A_KEY");
    // Added second key first, so the expected order can come from the key order alone. The control
    // before it has no key order and is left out.
    key("LINE", 2, "7");
    key("DOC", 1, "D1");
    EXPECT_EQ(names(*form->Form_Key_Flds()), "DOC=D1 LINE=7 ");
}

TEST_F(Form_Fields, ASingleKeyGetsItsDictionaryKeysInFront) {
    std::unique_ptr<O_Dict> dict = New_Dict("INV");
    // CODE is the control's own field. KIND stands before it and has no control, so its value
    // comes from the dictionary's initial value, "A".
    dict->set_Fld_Names_Arab("KIND;CODE");
    dict->Init_Value().set_Text("A");
    form->set_Dict_ID("INV");
    test::Test_Control* code = key("CODE", 1, "X1");
    code->set_Dict_ID("INV");
    code->bind(dict.get());
    EXPECT_EQ(names(*form->Form_Key_Flds()), "KIND=A CODE=X1 ");
    // Two keys stand as they are.
    key("LINE", 2, "3");
    // With a second key, KIND is no longer put in front.
    EXPECT_EQ(names(*form->Form_Key_Flds()), "CODE=X1 LINE=3 ");
    // dict ends with this test body while the control lives on in the fixture, so the pointer is
    // taken back first.
    code->bind(nullptr);
}

TEST_F(Form_Fields, ValuesSavedWithTheTableAreNamedInTheFormsLanguage) {
    auto* branch = add();
    branch->set_Single_Value(Logic_False);
    branch->set_Fld_Name_Arab("BRANCH_A");
    branch->set_Fld_Name_Latin("BRANCH_L");
    branch->set_AText("فرع");
    branch->set_LText("branch");
    branch->set_Saved2Table(Logic_True);
    // Not marked as saved with the table, so it is missing from both results.
    auto* other = add();
    other->set_Fld_Name("OTHER");
    other->set_AsText("x");

    O_Flds flds;
    // Already in the list under the Latin name. The first language adds BRANCH_A after it and
    // leaves this value alone.
    flds.Add_Text_Fld("BRANCH_L", "kept");
    form->set_Language(Get_Lang1());
    // The result is 0 although a field was added, so it is not a count of additions.
    EXPECT_EQ(form->Flds_Saved_With_Table(flds), 0);
    EXPECT_EQ(names(flds), "BRANCH_L=kept BRANCH_A=فرع ");
    O_Flds latin;
    form->set_Language(Get_Lang2());
    form->Flds_Saved_With_Table(latin);
    EXPECT_EQ(names(latin), "BRANCH_L=branch ");
}

TEST_F(Form_Fields, ApprovalFieldsByRuleTypeAndRecord) {
    struct Case {
        const char* name;
        int max_level;
        t_dict_approve_type dict_type, trans_type;
        T_Logic exists;
        t_approve_status status;
        const char* expected;
    };
    // A highest level of 0 gives no fields at all, whereas transactions switched off give both
    // fields with empty values. In the last case the transaction's own type wins over the
    // dictionary's datTransOff, and the record is treated as a new one.
    const Case cases[] = {
        {"no rule", 0, datNone, datNone, Logic_False, asnone, ""},
        {"new record", 2, datNone, datNone, Logic_False, asnone, "S_APPROVED=N CLOSE_LEVEL=0 "},
        {"stored record", 2, datApprove, datApprove, Logic_True, asapproved,
         "S_APPROVED=A CLOSE_LEVEL=1 "},
        {"transactions off", 2, datTransOff, datTransOff, Logic_False, asnone,
         "S_APPROVED= CLOSE_LEVEL= "},
        {"transactions on", 2, datTransOff, datTransOn, Logic_False, asnone,
         "S_APPROVED=N CLOSE_LEVEL=0 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form->set_Max_Close_Level(c.max_level);
        form->set_org_dict_approve_type(c.dict_type);
        form->set_trans_dict_approve_type(c.trans_type);
        form->set_RecExist(c.exists);
        form->set_approve_status(c.status);
        // Set to 1 in each case, yet new records expect CLOSE_LEVEL=0: the record's own level and
        // status count only once it exists.
        form->set_record_Close_Level(1);
        // A new list for each case, since a field already present would keep its value.
        O_Flds flds;
        form->set_approve_flds(flds);
        EXPECT_EQ(names(flds), c.expected);
    }
    O_Flds given;
    given.Add_Text_Fld("S_APPROVED", "R");
    // The form still has the settings of the last case, which would give "N", but the "R" already
    // in the list stays.
    form->set_approve_flds(given);
    EXPECT_EQ(given.AsText("S_APPROVED"), "R");
}

}  // namespace
}  // namespace qzv
