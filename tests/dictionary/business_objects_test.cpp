// Tests of the business-object base: properties found at creation with their stored values, the
// property type and language mode rules, the record image both ways, key fields with a compound
// dictionary key, the table found but not stored, the session and the attribute components.
#include "dictionary/business_objects.h"

#include <gtest/gtest.h>

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "data/startup.h"
#include "data/table_registry.h"
#include "db/system_tables.h"
#include "dictionary/dictionary_lists.h"
#include "tests/temp_folders.h"

namespace qzv {
namespace {

// Checks how a business object finds its properties, applies the type rules, turns itself into a
// record and back, and resolves its key, table and session. Item_Object makes its properties
// through Designed, and the fixture registers the dictionary entry "ITEM" before making the
// object, because the CODE property takes its size and empty code from that entry. The tests then
// work on the fixture's object, mostly through prop(). The session path, the dictionary list and
// the working language are shared by the process, so whatever changes them puts them back or
// empties them.
O_Property* Designed(plat::Component* owner, const char* name, T_Property_Type type,
                     const char* fld_name, const char* stored_text) {
    auto* prop = plat::Make<O_Property>(owner);
    prop->set_Name(name);
    // The type comes before the text, since a new type also retypes the values: "abc" in a text
    // property reads as 0 once it becomes a number.
    prop->set_Prop_Type(type);
    prop->Value().set_Text(stored_text);
    prop->set_Fld_Name(fld_name);
    return prop;
}

// An item record: a key code bound to the dictionary "ITEM", a name, a quantity and a note that
// is not saved.
class Item_Object : public O_Abs_Class {
protected:
    using O_Abs_Class::O_Abs_Class;
    // The order of making is the order of the properties, which the tests rely on: CODE is 0, NAME
    // 1, QTY 2 and NOTE 3. The attributes component at the end is not counted among them.
    void Design() override {
        // The blanks and small letters are deliberate: the field name must come back as "ITEM_NO".
        O_Property* code = Designed(this, "CODE", PROPERTY_ID, " item_no ", "0");
        // Places the property first in the key. With 0 it is no key property and Key_Flds() comes
        // back empty.
        code->Key_Order = 1;
        code->set_Dict_Id("ITEM");
        // The mode is set after Designed has set the type, because setting a type puts the mode
        // back to BILENGUAL.
        Designed(this, "NAME", PROPERTY_TEXT, "ANAME", "0")->set_Lang_Mode(Arab);
        Designed(this, "QTY", PROPERTY_NUM, "QTY", "0");
        Designed(this, "NOTE", PROPERTY_TEXT, "NOTE", "")->Saved = Logic_False;
        plat::Make<O_Abs_Class_Attributes>(this)->set_Name("ATTRS");
    }
};

class Business_Objects : public ::testing::Test {
protected:
    void SetUp() override {
        Set_Session_Comp_Id(Default_Session_Id(), "001");
        // Errors are logged in the process's folder, not the program's.
        kept_path_ = Get_Session_Path(Default_Session_Id());
        Set_Session_Path(Default_Session_Id(), test::temp_folder().string() + "/");
        auto item = New_Dict("ITEM");
        // The entry's key has two columns but the object has only one key property. The first
        // column is filled from the initial value "G1" set below.
        item->set_Fld_Names_Arab("GRP_NO;ITEM_NO");
        item->Init_Value().set_Text("G1");
        item->Format().set_Length(6);
        item->set_master_Table_Info_Name("S_VALUES_TBL");
        // The entry must be in the list before the object is made, as its CODE property looks up
        // "ITEM" by id.
        Get_Module_Dict_List().Add(item.release());
        object_ = plat::Make<Item_Object>(nullptr);
    }
    void TearDown() override {
        // The object goes before the list is emptied, since its CODE property refers to an entry
        // there.
        object_->Free();
        Get_Module_Dict_List().clear_data();
        Set_Session_Path(Default_Session_Id(), kept_path_);
    }
    // The result is dereferenced unchecked, so pass only names that Design gives.
    O_Abs_Property& prop(const char* name) { return *object_->Get_Prop(name); }

    // As a member it is made before SetUp runs and destroyed after TearDown, so the system tables
    // are registered for as long as the object exists.
    Startup startup_{std::string(), Register_System_Tables};
    Item_Object* object_ = nullptr;
    std::string kept_path_;
};

TEST_F(Business_Objects, CreationFindsThePropertiesWithTheirStoredValues) {
    ASSERT_EQ(object_->Prop_Count(), 4);
    EXPECT_EQ(object_->Props->Get_Prop(0)->Name(), "CODE");
    EXPECT_EQ(object_->Props->Get_Prop(3)->Name(), "NOTE");
    // Names are found whatever their case and positions count from 0; an unknown name gives -1.
    EXPECT_EQ(object_->Prop_Order("qty"), 2);
    EXPECT_EQ(object_->Prop_Order("NONE"), -1);
    EXPECT_EQ(object_->Class_Type, MASTER_CLASS);
    EXPECT_EQ(object_->Class_Struct, COMPOUND_STRUCT);
    EXPECT_EQ(object_->Rec_Owner, "U");

    // A text stored as "0" starts empty (its initial value too); a number keeps 0.
    EXPECT_EQ(prop("NAME").AsText(), "");
    EXPECT_EQ(prop("NAME").Init_Value().Text(), "");
    EXPECT_EQ(prop("NAME").Lang_Mode(), Arab);
    EXPECT_EQ(prop("QTY").Data_Type(), IS_NUMBER);
    EXPECT_EQ(prop("QTY").AsText(), "0");
    EXPECT_EQ(prop("CODE").Fld_Name(), "ITEM_NO");

    // The key property took its dictionary entry: the format's empty code is its initial value.
    ASSERT_NE(prop("CODE").Dict(), nullptr);
    // The size comes from the format length of "ITEM", not from the design.
    EXPECT_EQ(prop("CODE").Size, 6);
    EXPECT_EQ(prop("CODE").Empty_Data(), Logic_True);
    // Key properties are asked for by their Key_Order, which starts at 1, unlike the positions of
    // Get_Prop.
    EXPECT_EQ(object_->Get_Key_Prop(1), &prop("CODE"));
    EXPECT_EQ(object_->Get_Key_Prop(2), nullptr);
}

// An object speaks the program's working language of its making (an English form's save used
// to show the object's refusals in Arabic).
TEST_F(Business_Objects, AnObjectTakesTheWorkingLanguage) {
    EXPECT_EQ(object_->Language, Main_Data().Current_Language);
    const T_Language kept = Main_Data().Current_Language;
    // Both languages are tried, so a fixed default in the object cannot pass for the working
    // language.
    for (T_Language language : {LATIN, ARABIC}) {
        Main_Data().Current_Language = language;
        Item_Object* made = plat::Make<Item_Object>(nullptr);
        EXPECT_EQ(made->Language, language);
        made->Free();
    }
    Main_Data().Current_Language = kept;
}

TEST_F(Business_Objects, TypeAndLanguageModeRules) {
    // "kept" is the mode the property reports after "asked" was set. In this table only
    // PROPERTY_TEXT and PROPERTY_MEMO hold on to a single language; the other types stay
    // BILENGUAL.
    struct Case {
        T_Property_Type type;
        T_Language_Mode asked, kept;
        T_Data_Type data_type;
    } cases[] = {
        {PROPERTY_ID, Arab, BILENGUAL, IS_TEXT},       {PROPERTY_TEXT, Arab, Arab, IS_TEXT},
        {PROPERTY_MEMO, English, English, IS_MEMO},    {PROPERTY_NUM, Arab, BILENGUAL, IS_NUMBER},
        {PROPERTY_2TEXT, English, BILENGUAL, IS_TEXT}, {PROPERTY_DATE, Arab, BILENGUAL, IS_DATE},
        {PROPERTY_LOGIC, Arab, BILENGUAL, IS_LOGIC},   {PROPERTY_NUM_STR, Arab, BILENGUAL, IS_TEXT},
    };
    for (const Case& c : cases) {
        auto* p = plat::Make<O_Property>(object_);
        p->set_Prop_Type(c.type);
        p->set_Lang_Mode(c.asked);
        EXPECT_EQ(p->Lang_Mode(), c.kept) << c.type;
        EXPECT_EQ(p->Data_Type(), c.data_type) << c.type;
        EXPECT_EQ(p->Swap_Value().Data_Type(), c.data_type) << c.type;
        EXPECT_EQ(p->Init_Value().Data_Type(), c.data_type) << c.type;
    }
    // A new type resets the mode and retypes all three values.
    O_Abs_Property& name = prop("NAME");
    name.set_AsText("abc");
    // The type is the one NAME already has, yet its mode falls from Arab to BILENGUAL: setting the
    // same type again is no empty step.
    name.set_Prop_Type(PROPERTY_TEXT);
    EXPECT_EQ(name.Lang_Mode(), BILENGUAL);
    name.set_Prop_Type(PROPERTY_NUM);
    EXPECT_EQ(name.Value().Data_Type(), IS_NUMBER);
    EXPECT_EQ(name.AsNum(), 0);

    // Empty values.
    O_Abs_Property& note = prop("NOTE");
    // These count as empty even in a text property, so a note of just "0" cannot be told from no
    // note.
    for (const char* text : {"", "0", "-", "0000-00-00", " / "}) {
        note.set_AsText(text);
        EXPECT_EQ(note.Empty_Data(), Logic_True) << text;
    }
    note.set_AsText("x");
    EXPECT_EQ(note.Empty_Data(), Logic_False);
}

TEST_F(Business_Objects, RecordImageBothWays) {
    prop("CODE").set_AsText("000012");
    prop("NOTE").set_AsText("n");
    O_Flds flds;
    // Logic_True takes the saved properties only: CODE, NAME and QTY, with S_SERIAL as the fourth
    // field.
    object_->Prop2Flds(Logic_True, flds);
    ASSERT_EQ(flds.count(), 4);  // NOTE is not saved; S_SERIAL always comes last
    EXPECT_EQ(flds.Fld_Is_Exist("NOTE"), nullptr);
    EXPECT_EQ(flds.Get(3)->Fld_Name(), "S_SERIAL");
    EXPECT_EQ(flds.get_text("S_SERIAL"), "");
    // Logic_False brings NOTE in as well. The same list is filled again and ends at 5 fields, not
    // 9, so the earlier ones do not pile up.
    object_->class2Flds(Logic_False, flds);
    EXPECT_EQ(flds.count(), 5);

    int changes = 0;
    auto& qty = static_cast<O_Property&>(prop("QTY"));
    qty.set_OnChange([&](Object*) { ++changes; });
    prop("NAME").set_AsText("kept");
    // S_SERIAL and REC_OWNER go to members of the object, and QTY arrives as text but must end as
    // a number. OTHER has no property and can be read only through Current_Fld_Value.
    O_Flds row;
    row.Add_Text_Fld("S_SERIAL", "S1");
    row.Add_Text_Fld("REC_OWNER", "S");
    row.Add_Text_Fld("QTY", "5");
    row.Add_Text_Fld("OTHER", "x");
    object_->Copy_Flds2Class(row);
    EXPECT_EQ(object_->Record_Key, "S1");
    EXPECT_EQ(object_->Rec_Owner, "S");
    EXPECT_EQ(qty.Data_Type(), IS_NUMBER);
    EXPECT_EQ(qty.AsNum(), 5);
    EXPECT_EQ(prop("NAME").AsText(), "kept");  // no column: unchanged
    ASSERT_NE(object_->Current_Fld_Value("OTHER"), nullptr);
    EXPECT_EQ(object_->Current_Fld_Value("OTHER")->AsText(), "x");
    EXPECT_EQ(object_->Current_Fld_Value("MISSING"), nullptr);
    // Copying the row may have raised changes too, so the count is taken afresh and only its
    // growth is checked.
    const int before = changes;
    qty.set_AsNum(6);
    EXPECT_GT(changes, before);  // the handler stayed with the value

    // Old values.
    object_->Init_Swap_Data();
    EXPECT_EQ(object_->Swap_Data_Changed(), Logic_False);
    qty.set_AsNum(7);
    EXPECT_EQ(object_->Swap_Data_Changed(), Logic_True);
    object_->Swap_Data();
    EXPECT_EQ(qty.AsNum(), 6);
    object_->Init_Data();
    EXPECT_EQ(object_->Record_Key, "");
    EXPECT_EQ(prop("CODE").Empty_Data(), Logic_True);
}

TEST_F(Business_Objects, KeyFieldsPutACompoundDictionaryKeyInFront) {
    prop("CODE").set_AsText("000012");
    std::unique_ptr<O_Flds> keys = object_->Key_Flds();
    // One property gives two key fields: GRP_NO from the entry's initial value, then ITEM_NO from
    // the property itself.
    ASSERT_EQ(keys->count(), 2);
    EXPECT_EQ(keys->Get(0)->Fld_Name(), "GRP_NO");
    EXPECT_EQ(keys->Get(0)->AsText(), "G1");
    EXPECT_EQ(keys->Get(1)->Fld_Name(), "ITEM_NO");
    EXPECT_EQ(keys->Get(1)->AsText(), "000012");

    // Without a key property the dictionary's leading column is left out too.
    prop("CODE").Key_Order = 0;
    EXPECT_EQ(object_->Key_Flds()->count(), 0);
}

TEST_F(Business_Objects, TableIsFoundNotStoredAndSessionChangesAreTold) {
    // Through the dictionary of the object, then by name; neither is kept.
    EXPECT_EQ(object_->Table_Info(), nullptr);
    object_->Dict_Id = "ITEM";
    O_Table_Info* values = Table_Info_By_Name("S_VALUES_TBL");
    ASSERT_NE(values, nullptr);
    EXPECT_EQ(object_->Table_Info(), values);
    EXPECT_EQ(object_->Module_Id(), "00");
    object_->Dict_Id.clear();
    EXPECT_EQ(object_->Table_Info(), nullptr);
    object_->table_Info_name = "S_PARAM_TBL";
    EXPECT_EQ(object_->Table_Info(), Table_Info_By_Name("S_PARAM_TBL"));
    object_->table_Info_name.clear();
    EXPECT_EQ(object_->Table_Info(), nullptr);
    // What stays in the object is the table's name, from which Table_Info() finds the table again.
    object_->set_Table_Info(values);
    EXPECT_EQ(object_->table_Info_name, "S_VALUES_TBL");
    EXPECT_EQ(object_->Owner_Module_Id(), "00");
    EXPECT_EQ(object_->Serial_Module_Id(), "00");

    int told = 0;
    object_->after_assign_session = [&](O_Abs_Class&) { ++told; };
    // Assigning the session the object already has is no change, so the handler is not called.
    object_->set_session_id(object_->session_id());
    EXPECT_EQ(told, 0);
    object_->set_session_id("S2");
    EXPECT_EQ(told, 1);

    auto* other = create_session_class<Item_Object>(nullptr, "S3");
    EXPECT_EQ(other->session_id(), "S3");
    other->Free();
}

TEST_F(Business_Objects, AttributesNeedADataModuleOwner) {
    auto* attrs = dynamic_cast<O_Abs_Class_Attributes*>(object_->Find_Component("ATTRS"));
    ASSERT_NE(attrs, nullptr);
    EXPECT_EQ(attrs->session_id(), object_->session_id());
    // The message is checked as well as the type, hence a try block in place of EXPECT_THROW.
    // Without an exception FAIL() reports the error and leaves the test.
    try {
        plat::Make<O_Abs_Class_Attributes>(nullptr);
        FAIL() << "no error raised";
    } catch (const Attributes_Owner_Error& e) {
        EXPECT_STREQ(e.what(), "Either Parent Is NIL Or Not A TDataModule");
    }
    // An owner alone is not enough: a property is a component but no data module.
    EXPECT_THROW(plat::Make<O_Custom_Attributes>(&prop("QTY")), Attributes_Owner_Error);
}

}  // namespace
}  // namespace qzv
