// Tests of the data control's validation and initialisation: the order in which the entry text,
// the dictionary, the form's checks and the control's event are asked, what stops the order,
// what an accepted value leaves behind, and the defaults an initialisation puts in.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "core/main_settings.h"
#include "tests/ui/controls/recording_form_support.h"
#include "ui/controls/data_control.h"

namespace qzv {
namespace {

struct Control_Validation : test::Control_Fixture<test::Recording_Form> {
    std::unique_ptr<O_Dict> dict = New_Dict("CODES");
    std::vector<std::string>& log = form->log;

    test::Checked_Control* add_checked() {
        auto* c = add<test::Checked_Control>();
        c->set_Name("CODE");
        c->set_Saved2Disk(true);
        c->bind(dict.get());
        c->log = &log;
        c->set_OnChangeBuffer([this](plat::Component*) { log.push_back("buffer"); });
        dict->F_Validate = [this](O_Dict&, O_Value& value, T_Logic& ok) {
            log.push_back("dictionary");
            if (value.AsText() == "refused") ok = Logic_False;
        };
        return c;
    }
};

TEST_F(Control_Validation, TheOrderOfTheChecks) {
    struct Case {
        const char* name;
        T_Logic foreign;
        T_ctrl_valid_Type type;
        T_Logic key;
        const char* failing;
        const char* text;
        T_Logic expected;
        std::vector<std::string> order;
    };
    const T_Logic on = Logic_True, off = Logic_False;
    const Case cases[] = {
        {"every check passes",
         on,
         cvtlast,
         on,
         "",
         "A1",
         on,
         {"adjust", "changed", "dictionary", "foreign 0", "last 1", "key", "event", "buffer"}},
        {"first key, not required",
         off,
         cvtfirst,
         off,
         "",
         "A1",
         on,
         {"adjust", "changed", "dictionary", "first 0", "event", "buffer"}},
        {"first key, required",
         off,
         cvtfirstexist,
         off,
         "",
         "A1",
         on,
         {"adjust", "changed", "dictionary", "first 1", "event", "buffer"}},
        {"the foreign kind alone asks for the foreign check",
         off,
         cvtforiegn,
         off,
         "",
         "A1",
         on,
         {"adjust", "changed", "dictionary", "foreign 0", "event", "buffer"}},
        {"the dictionary refuses: no form check",
         on,
         cvtlast,
         on,
         "",
         "refused",
         off,
         {"adjust", "changed", "dictionary"}},
        {"a failed foreign check stops the others",
         on,
         cvtlast,
         on,
         "foreign",
         "A1",
         off,
         {"adjust", "changed", "dictionary", "foreign 0"}},
        {"a failed key check keeps the event out",
         off,
         cvtnone,
         on,
         "key",
         "A1",
         off,
         {"adjust", "changed", "dictionary", "key"}},
        {"the event refuses",
         off,
         cvtnone,
         off,
         "",
         "bad",
         off,
         {"adjust", "changed", "dictionary", "event"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        log.clear();
        form->failing = k.failing;
        auto* c = add_checked();
        c->set_Validate_Foreign(k.foreign);
        c->set_Valid_type(k.type);
        c->set_Validate_key(k.key);
        c->set_AsText(k.text);
        log.clear();  // the write itself reports a changed buffer
        EXPECT_EQ(c->DoValidate(), k.expected);
        EXPECT_EQ(log, k.order);
        // An accepted value becomes the old value; a refused one leaves it as it was.
        EXPECT_EQ(c->Old_Value().AsText(), k.expected == on ? k.text : "");
        EXPECT_FALSE(c->control_state_is_validate());
    }
}

TEST_F(Control_Validation, AnUnchangedValueAndTheValidationMarks) {
    auto* c = add_checked();
    c->set_AsText("A1");
    c->Old_Value().set_Text("A1");
    c->set_Validate_On_Change_Only(Logic_True);
    c->set_Dont_Adjust_Ctrl_Value(Logic_True);
    log.clear();
    EXPECT_EQ(c->DoValidate(), Logic_True);
    EXPECT_EQ(log, std::vector<std::string>{"adjust"});  // not even the dictionary is asked
    EXPECT_EQ(c->Dont_Adjust_Ctrl_Value(), Logic_False);
    EXPECT_FALSE(c->control_state_is_validate());

    // The form's key control marks the form as validating while it runs; the form's data is
    // not marked as changed by its own key.
    auto* key = add_checked();
    key->set_Tbl_Key_Order(1);
    bool marked = false;
    key->set_OnValidate([&](O_Control* sender, T_Logic&) {
        marked =
            form->form_data().form_state.Has(foValidate) && sender->control_state_is_validate();
    });
    key->set_AsText("K1");
    log.clear();
    EXPECT_EQ(key->Force_DoValidate(), Logic_True);
    EXPECT_TRUE(marked);
    EXPECT_FALSE(form->form_data().form_state.Has(foValidate));
    EXPECT_EQ(std::count(log.begin(), log.end(), "changed"), 0);
}

TEST_F(Control_Validation, InitialisationPutsTheDefaultsIn) {
    // A default counts as a change, validated with the messages kept back.
    auto* c = add_checked();
    c->set_Default_Value("D1");
    T_Logic suppressed = Logic_False;
    c->set_OnValidate([&](O_Control*, T_Logic&) { suppressed = Messages_Suppressed(); });
    int changes = 0;
    c->set_OnChangeValue([&](plat::Component*) { ++changes; });
    c->set_AsText("X");
    c->Init_Data();
    EXPECT_EQ(c->AsText(), "D1");
    EXPECT_EQ(c->Has_Default(), Logic_True);
    EXPECT_EQ(suppressed, Logic_True);
    EXPECT_EQ(Messages_Suppressed(), Logic_False);
    EXPECT_EQ(c->Old_Value().AsText(), "D1");  // set by the validation that accepted it
    EXPECT_EQ(changes, 1);

    // The dictionary's default, unless the control is the form's key; a logical default.
    dict->Dict_Default_Value().set_Text("DD");
    auto* plain = add();
    plain->bind(dict.get());
    plain->Init_Data();
    EXPECT_EQ(plain->AsText(), "DD");
    EXPECT_EQ(plain->Has_Default(), Logic_True);
    auto* key = add();
    key->bind(dict.get());
    key->set_Tbl_Key_Order(1);
    key->Init_Data();
    EXPECT_EQ(key->AsText(), "");
    EXPECT_EQ(key->Has_Default(), Logic_False);
    auto* check = add();
    check->set_Data_Type(IS_LOGIC);
    check->set_Default_Value("1");
    check->Init_Data();
    EXPECT_EQ(check->AsLogic(), Logic_True);

    // A control whose master control holds a value keeps its own; an empty master clears it.
    auto* master = add();
    master->set_ID("MASTER");
    auto* slave = add();
    slave->set_Master_Ctrl_ID("master");
    master->set_AsText("M1");
    slave->set_AsText("S1");
    slave->Init_Data();
    EXPECT_EQ(slave->AsText(), "S1");
    master->set_AsText("");
    slave->Init_Data();
    EXPECT_EQ(slave->AsText(), "");
}

// An initial value set on a control (as a form's Design does) is what it starts and clears to,
// whatever its type; a control without one clears to empty.
TEST_F(Control_Validation, AnInitialValueSetInDesignSurvivesEachInitialisation) {
    auto* level = add();
    level->set_Data_Type(IS_NUMBER);
    level->Init_Value().set_AsNum(2);
    auto* kind = add();
    kind->Init_Value().set_AsText("DS_CASHIER_DLV");
    auto* check = add();
    check->set_Data_Type(IS_LOGIC);
    check->Init_Value().set_AsText("1");
    auto* plain = add();
    for (int round = 0; round < 3; ++round) {
        level->set_AsNum(7);
        kind->set_AsText("OTHER");
        check->set_AsLogic(Logic_False);
        plain->set_AsText("P1");
        for (O_Control* c : {level, kind, check, plain}) c->Init_Data();
        EXPECT_EQ(level->AsNum(), 2) << round;
        EXPECT_EQ(kind->AsText(), "DS_CASHIER_DLV") << round;
        EXPECT_EQ(check->AsLogic(), Logic_True) << round;
        EXPECT_EQ(plain->AsText(), "") << round;
    }
    // Set again later, the new value is the one cleared to.
    kind->Init_Value().set_AsText("NEXT");
    kind->Init_Data();
    EXPECT_EQ(kind->AsText(), "NEXT");
}

TEST_F(Control_Validation, PreValidationAsksTheDictionaryThenTheEvent) {
    auto* c = add_checked();
    int asked = 0;
    dict->F_PreValidate = [&](O_Dict&, O_Value&, T_Logic& ok) {
        ++asked;
        ok = Logic_False;
    };
    EXPECT_EQ(c->DoPreValidate(), Logic_False);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(c->prevalidations, 0);   // the event is not asked once the answer is '0'
    c->Force_Mode(CONTROL_IS_EDITED);  // a forced mode leaves the dictionary out
    EXPECT_EQ(c->DoPreValidate(), Logic_True);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(c->prevalidations, 1);
}

}  // namespace
}  // namespace qzv
