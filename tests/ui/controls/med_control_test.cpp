// Tests of the value buffers' rules: default values coming back into a buffer, a forced
// dictionary default, the buffer shown after a write and not after the control's own writes,
// filling from a record (single- and two-valued, the parameter convention, secured codes),
// clearing, swapping and the hint taken from a record.
#include "ui/controls/med_control.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "data/table_registry.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/session_dictionaries.h"
#include "tests/ui/controls/recording_form_support.h"
#include "ui/controls/root_form.h"

namespace qzv {
namespace {

// A control that counts what it shows.
class Showing_Control : public test::Test_Control {
protected:
    using Test_Control::Test_Control;

public:
    // Records the language-2 buffer whatever language is passed in, so a test can check both how
    // often and with what text the control was shown.
    void Show_Buffer(T_Language) override { shown.push_back(LValue()->AsText()); }
    std::vector<std::string> shown;
};

using Med_Control = test::Control_Fixture<>;

TEST_F(Med_Control, DefaultValuesComeBack) {
    struct Case {
        const char* name;
        T_Control_Type kind;
        T_Logic single, forced;
        const char* written;
        const char* expected;
    };
    // The forced cases replace "first" as well as "X" by the default. Without force, the default
    // comes back when a write leaves the buffer empty, and in the language-2 buffer that holds for
    // IS_EDIT but not for IS_TEXT_EDIT.
    const T_Logic on = Logic_True, off = Logic_False;
    const Case cases[] = {
        {"an emptied edit takes the default", IS_EDIT, on, off, "", "D"},
        {"a value stays", IS_EDIT, on, off, "X", "X"},
        {"a forced default replaces any value", IS_EDIT, on, on, "X", "D"},
        {"another kind keeps its empty language-2 buffer", IS_TEXT_EDIT, on, off, "", ""},
        {"a forced default applies to every kind", IS_TEXT_EDIT, on, on, "X", "D"},
        {"the language-1 buffer of any kind", IS_TEXT_EDIT, off, off, "", "D"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto* c = add<Showing_Control>();
        c->kind = k.kind;
        c->Init_Control_Type();
        c->set_Single_Value(k.single);
        // With two values the language picks the buffer that set_AsText writes, so the last case
        // reaches the language-1 buffer. The single-valued cases work on the language-2 buffer in
        // spite of this setting.
        c->set_Language(Get_Lang1());
        c->set_Default_Value("D");
        c->set_Force_Default(k.forced);
        // Filling the control first means that the "" of a case empties a buffer that held
        // something.
        c->set_AsText("first");
        c->set_AsText(k.written);
        EXPECT_EQ(c->AsText(), k.expected);
    }
    // Without a default nothing comes back; the buffer is shown after every write.
    auto* plain = add<Showing_Control>();
    plain->set_AsText("X");
    plain->set_AsText("");
    EXPECT_EQ(plain->AsText(), "");
    // Emptying counts as a write too, so the second entry is an empty text and not a missing one.
    EXPECT_EQ(plain->shown, (std::vector<std::string>{"X", ""}));
}

TEST_F(Med_Control, ChangedBuffersAreReported) {
    auto* single = add();
    int reports = 0;
    single->set_OnChangeBuffer([&](plat::Component*) { ++reports; });
    single->set_AText("A");
    EXPECT_EQ(reports, 1);
    // The swap value starts as a copy of the current "A", so the write of "B" makes the two
    // differ.
    single->Init_Swap_Value();
    single->set_AsText("B");
    EXPECT_EQ(single->Swap_Value_Changed(), Logic_True);
    // Earlier writes are dropped from the count so that it measures Swap alone.
    reports = 0;
    single->Swap();  // the control's own write: no report
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(single->AsText(), "A");
    EXPECT_EQ(single->Swap_Val()->AsText(), "B");
    // The second swap puts "B" back into the control. Taking the swap value anew then makes both
    // sides equal, which clears the difference.
    single->Swap();
    single->Init_Swap_Value();
    EXPECT_EQ(single->Swap_Value_Changed(), Logic_False);

    auto* two = add();
    two->set_Single_Value(Logic_False);
    // Both language pairs start out equal here. Writing the language-1 text alone must be enough
    // to report a difference, so comparing just the language-2 pair would miss it.
    two->Init_Swap_Value();
    two->set_AText("A");
    EXPECT_EQ(two->Swap_Value_Changed(), Logic_True);  // the language-1 pair differs
}

TEST_F(Med_Control, ReadingAnAdjustedTextReportsNoChange) {
    auto* code = add<Showing_Control>();
    // Zero padding to four characters turns "12" into "0012" when the control is read.
    code->Format().set_Pad_Zero(Logic_True);
    code->set_SizeInChar(4);
    code->LValue()->set_Text("12");
    int reports = 0;
    code->set_OnChangeBuffer([&](plat::Component*) { ++reports; });
    // Setting up may already have shown the buffer; clearing the list leaves what the read itself
    // causes.
    code->shown.clear();
    EXPECT_EQ(code->AsText(), "0012");
    // Reading through AsText also stores the padded text in the buffer. That write has to stay
    // silent, or merely looking at a control would count as a change by the user.
    EXPECT_EQ(code->LValue()->AsText(), "0012");
    EXPECT_EQ(reports, 0);
    EXPECT_TRUE(code->shown.empty());
}

TEST_F(Med_Control, SegmentTextsOfACode) {
    auto dict = New_Dict("ACCOUNTS");
    dict->set_Format_Type(ftSegmented);
    dict->Format().set_Separator("-");
    // Segments of 2 and 3 characters with "-" between them split AB-CDE into AB and CDE.
    for (int size : {2, 3}) {
        auto segment = std::make_unique<O_Segment>();
        O_Format format;
        format.set_Length(size);
        segment->set_Dict_Format(format);
        // The dictionary takes over the segment, so the local pointer is empty after the move and
        // must not be used again.
        dict->Add_Segment(std::move(segment));
    }
    auto* c = add();
    c->bind(dict.get());
    c->set_Dont_Adjust_Ctrl_Value(Logic_True);
    // These are the dictionary's own segments: Fill_Segment_Texts writes the parts of the
    // control's text there and not into the control. Controls bound to the same dictionary would
    // therefore overwrite each other's parts.
    const O_Segments& segments = dict->Format().Segments();
    c->set_AsText("AB-CDE");
    c->Fill_Segment_Texts();
    EXPECT_EQ(segments.Get_Segment(0)->F_Segment_text, "AB");
    EXPECT_EQ(segments.Get_Segment(1)->F_Segment_text, "CDE");
    // An empty code must wipe the parts left by the previous one, otherwise AB and CDE would still
    // be read as current.
    c->set_AsText("");
    c->Fill_Segment_Texts();
    EXPECT_EQ(segments.Get_Segment(0)->F_Segment_text, "");
    EXPECT_EQ(segments.Get_Segment(1)->F_Segment_text, "");
}

TEST_F(Med_Control, AForcedDictionaryDefaultFillsAControlOfAnotherTable) {
    plat::Owned<test::Recording_Form> form2{plat::Make<test::Recording_Form>(nullptr)};
    O_Table_Info form_table, other_table;
    form2->set_Master_Table_Info(&form_table);
    auto dict = New_Dict("STORES");
    dict->Dict_Default_Value().set_Text("S1");
    dict->F_Force_Default = Logic_True;
    // The control of the other table gets S1 in place of the typed X. The one on the form's own
    // master table keeps X, although the same dictionary forces its default.
    for (O_Table_Info* table : {&other_table, &form_table}) {
        auto* c = plat::Make<test::Test_Control>(form2.get());
        c->set_Parent(form2.get());
        c->bind(dict.get());
        // The table has to be set before the text, because the choice between the default and the
        // typed value is made when the text is written.
        c->set_Master_Table_Info(table);
        c->set_AsText("X");
        EXPECT_EQ(c->AsText(), table == &other_table ? "S1" : "X");
    }
}

TEST_F(Med_Control, FillingFromARecord) {
    struct Case {
        const char* name;
        T_Logic single;
        const char* arab;
        const char* latin;
        const char* master;
        const char* letter;
        // Name and text pairs in the order in which they enter the record. The case with CODE
        // ahead of name_a shows that the control's order of names decides, not this one, and that
        // letter case is ignored.
        std::vector<std::pair<const char*, const char*>> record;
        const char* a_text;
        const char* l_text;
    };
    const T_Logic on = Logic_True, off = Logic_False;
    // For the field NAME_A and the letter T, T_NAME_A is tried before NAME_A, and the master name
    // comes last. Of the list X;Y;NAME_A the last name is used, so the X in the record is passed
    // over. A single-valued control gives the same text for both languages.
    const Case cases[] = {
        {"single-valued: the language-1 field only",
         on,
         "NAME_A",
         "NAME_L",
         "",
         "",
         {{"NAME_A", "a"}, {"NAME_L", "l"}},
         "a",
         "a"},
        {"two values: a field each",
         off,
         "NAME_A",
         "NAME_L",
         "",
         "",
         {{"NAME_A", "a"}, {"NAME_L", "l"}},
         "a",
         "l"},
        {"the table letter's field first",
         on,
         "NAME_A",
         "",
         "",
         "T",
         {{"NAME_A", "a"}, {"T_NAME_A", "t"}},
         "t",
         "t"},
        {"a list is searched by its last name",
         on,
         "X;Y;NAME_A",
         "",
         "",
         "",
         {{"X", "x"}, {"NAME_A", "a"}},
         "a",
         "a"},
        {"the master name last", on, "NAME_A", "", "CODE", "", {{"CODE", "c"}}, "c", "c"},
        {"the field name before the master name",
         on,
         "NAME_A",
         "",
         "CODE",
         "",
         {{"CODE", "c"}, {"name_a", "a"}},
         "a",
         "a"},
        {"no field keeps the value", on, "NAME_A", "", "", "", {{"OTHER", "o"}}, "old", "old"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto* c = add();
        c->set_Single_Value(k.single);
        c->set_Fld_Name_Arab(k.arab);
        c->set_Fld_Name_Latin(k.latin);
        c->set_Master_FldName(k.master);
        c->set_Table_Letter(k.letter);
        // "old" in both languages makes a value that was kept distinguishable from one that was
        // emptied.
        c->set_AText("old");
        c->set_LText("old");
        O_Flds record;
        for (const auto& [name, text] : k.record) record.Add_Text_Fld(name, text);
        // Finding no matching field is no failure: the result is 0 then too, and the old value
        // stays.
        EXPECT_EQ(c->Fill_From_Flds(&record, ftFld_Name), 0);
        EXPECT_EQ(c->AText(), k.a_text);
        EXPECT_EQ(c->LText(), k.l_text);
    }
}

TEST_F(Med_Control, ParametersNilRecordsAndSecuredCodes) {
    // A control of the field "S_PARAM" reads its parameter.
    auto* param = add();
    param->set_Fld_Name("s_param");
    param->set_Master_FldName("rate");
    O_Flds record;
    // The control names its field and parameter in lower case and still finds this entry.
    record.put_text_param("S_PARAM", "RATE", "12");
    EXPECT_EQ(param->Fill_From_Flds(&record, ftFld_Name), 0);
    EXPECT_EQ(param->AsText(), "12");
    EXPECT_EQ(param->Master_Flds()->count(), 0);
    // The control now answers with the parameter's name instead of its field's name, in upper case
    // although it was set as "rate".
    EXPECT_EQ(param->Ctrl_Fld_Name(0), "RATE");

    // No record: the control is emptied and takes its default.
    auto* c = add();
    c->set_Default_Value("D");
    c->set_AsText("X");
    // A null record differs from a record without the field: the latter keeps the old value, while
    // null empties the control, which then lets the default in.
    EXPECT_EQ(c->Fill_From_Flds(nullptr, ftFld_Name), 0);
    EXPECT_EQ(c->AsText(), "D");
    EXPECT_EQ(c->Has_Default(), Logic_True);

    // A code hidden from the user is placed and shown all the same; the caller decides.
    Default_Session_Id() = "MC";
    o_basic_session* session = Open_Basic_Session("MC");
    session->Comp_Id = "01";
    // The dictionary is released from its owner because the session's list receives it as a raw
    // pointer; the test doesn't delete it itself.
    O_Dict* dict = New_Dict("SECRET").release();
    dict->add_user_secured_code("007");
    Add_Session_Dict("MC", dict);
    // Securing takes two entries: the code in the dictionary, and the dictionary's id in this
    // global list, which is cleared again at the end.
    Main_Data().User_Dict_Security.add("SECRET");
    auto* secured = add<Showing_Control>();
    secured->set_session_id_external("MC");
    secured->set_Dict_ID("secret");
    // Session and dictionary id must be set before this call, since it looks the dictionary up by
    // them. The id "secret" finds "SECRET".
    secured->Load_From_Dict();
    EXPECT_EQ(secured->Dictionary(), dict);
    secured->set_Fld_Name("CODE");
    O_Flds row;
    row.Add_Text_Fld("CODE", "007");
    // The negative result is the sole sign of a hidden code. The value is already in the buffer
    // and on show by then, so a caller that must not display it has to act on the result.
    EXPECT_EQ(secured->Fill_From_Flds(&row, ftFld_Name), -1110);
    EXPECT_EQ(secured->AsText(), "007");
    EXPECT_EQ(secured->shown.back(), "007");
    row.Get(0)->set_AsText("008");
    EXPECT_EQ(secured->Fill_From_Flds(&row, ftFld_Name), 0);
    // Security list, dictionaries, session and default id are global and would otherwise carry
    // over into later tests.
    Main_Data().User_Dict_Security.clear();
    Free_Session_Dict_Lists("MC");
    // Closing is repeated for as long as it reports 0, so a session that was opened more than once
    // is closed completely.
    while (Close_Basic_Session("MC") == 0) {
    }
    Default_Session_Id().clear();
}

TEST_F(Med_Control, ClearingAndTheHintFromARecord) {
    auto* c = add();
    c->set_AsText("X");
    c->ctrl_flds().Add_Text_Fld("CODE", "X");
    // Clearing covers the fields the control collected as well as its text; stale fields would
    // otherwise still describe the old code.
    c->Clear_Data();
    EXPECT_EQ(c->AsText(), "");
    EXPECT_EQ(c->ctrl_flds().count(), 0);
    EXPECT_EQ(c->Exit_Flag(), cmsNone);

    auto dict = New_Dict("ITEMS");
    // A list of names here means that their texts are joined with " ; ", unlike the control's own
    // field list, where one name is picked.
    dict->F_Name_AFld_Name = "ANAME;ADESC";
    dict->F_Name_LFld_Name = "LNAME";
    c->bind(dict.get());
    O_Flds row;
    row.Add_Text_Fld("ANAME", "a1");
    row.Add_Text_Fld("ADESC", "a2");
    row.Add_Text_Fld("LNAME", "l1");
    c->Assign_Hint_from_Flds(&row);
    EXPECT_EQ(c->Hint().AText(), "a1 ; a2");
    EXPECT_EQ(c->Hint().LText(), "l1");
    // Without a record the old hint must go, or it would describe an item that is no longer there.
    c->Assign_Hint_from_Flds(nullptr);
    EXPECT_EQ(c->Hint().AText(), "");
    EXPECT_EQ(c->Hint().LText(), "");
}

TEST_F(Med_Control, EnteringAZeroPaddedCodeDropsItsPadding) {
    struct Case {
        const char* text;
        const char* mask;  // empty: the code has a length and no mask of its own
        const char* expected;
    };
    // Zeros are dropped from the front only: 0042 becomes 42, 1200 keeps its last two, and 0000
    // becomes empty and not "0". An empty mask gives the same results, and AB42 has no leading
    // zero to lose.
    const Case cases[] = {{"0042", "9999", "42"}, {"0000", "9999", ""}, {"1200", "9999", "1200"},
                          {"0000", "", ""},       {"0042", "", "42"},   {"AB42", "CC99", "AB42"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.text) + " " + k.mask);
        auto* c = add();
        c->Format().set_Pad_Zero(Logic_True);
        c->Format().set_Length(4);
        c->Format().set_Edit_Format(k.mask);
        c->set_Dont_Adjust_Ctrl_Value(Logic_True);
        // Text goes in and is checked through LValue, because reading through the control's AsText
        // may pad it again.
        c->LValue()->set_AsText(k.text);
        c->Clear2Empty_String();
        EXPECT_EQ(c->LValue()->AsText(), k.expected);
    }
}

// A root form that may be a system form.
class Lock_Form : public U_Abs_form {
protected:
    using U_Abs_form::U_Abs_form;
};

// A control that counts the dictionary ids asked of it: releasing a record lock asks one.
class Lock_Control : public test::Test_Control {
protected:
    using Test_Control::Test_Control;

public:
    std::string Dict_ID() const override {
        ++asked;
        return Test_Control::Dict_ID();
    }
    // Mutable because Dict_ID is const and still has to count.
    mutable int asked = 0;
};

TEST(Med_Control_Locks, AnEmptiedKeyReleasesTheRecordOnlyOnADataForm) {
    struct Case {
        const char* name;
        bool system_form;
        // 0 marks a control that is not part of the table's key.
        int key_order;
        const char* text;
        bool released;
    };
    const Case cases[] = {
        {"an emptied key on a data form", false, 1, "", true},
        {"an emptied key on a system form", true, 1, "", false},
        {"an emptied control that is no key", false, 0, "", false},
        {"a key that holds a value", false, 1, "X", false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        plat::Owned<Lock_Form> form{plat::Make<Lock_Form>(nullptr)};
        // A bare component is enough here, as the test just needs the control to have one set.
        auto* concurrency = plat::Make<plat::Component>(form.get());
        form->set_System_Form(Bool_To_Logic(k.system_form));
        auto* c = plat::Make<Lock_Control>(form.get());
        c->set_Parent(form.get());
        c->set_Ctrl_Concurency(concurrency);
        c->set_Tbl_Key_Order(k.key_order);
        // Release needs three things together: an empty text, a key order above 0 and a form that
        // is no system form. The cases after the first break one of them at a time.
        c->LValue()->set_AsText(k.text);
        // Setting up may have asked for the id already, so counting starts right before the call
        // under test.
        c->asked = 0;
        c->Buffer_Changed();
        // Whether the id was asked for is what counts, not how often.
        EXPECT_EQ(c->asked > 0, k.released);
    }
}

}  // namespace
}  // namespace qzv
