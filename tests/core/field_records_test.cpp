// Field records: lookups, Add versus put, the S_PARAM fallback, inserting, removing, comparing,
// record checks and lists of records.
#include "core/field_records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/main_settings.h"

using namespace qzv;

// The field is stored under " code " with its blanks. Fld_index trims both names before comparing,
// so "CODE" finds it at 0, while Fld_By_Name ignores case only and needs the blanks. The Name_
// getters follow Fld_By_Name and so miss "CODE".
TEST(FieldRecords, LookupTrimsForIndexButNotForByName) {
    O_Flds flds;
    flds.Add_Text_Fld(" code ", "A");
    EXPECT_EQ(flds.Fld_index("CODE"), 0);
    EXPECT_EQ(flds.Fld_index(" Code"), 0);
    EXPECT_EQ(flds.Fld_By_Name("CODE"), nullptr);
    EXPECT_NE(flds.Fld_By_Name(" CODE "), nullptr);
    EXPECT_EQ(flds.Name_AsText("CODE"), "");
    EXPECT_EQ(flds.Name_AsDate("CODE"), "0000-00-00");
    // The two date getters differ for a name they cannot find: Name_AsDate gives the zero date
    // "0000-00-00", get_date gives an empty text.
    EXPECT_EQ(flds.get_date("MISSING"), "");
    EXPECT_EQ(flds.Name_AsLogic("MISSING"), '0');
}

// Adding under an existing name returns the field already there with its value untouched, while
// put_text replaces the value in that same field. Pointers to the field therefore stay valid
// through both calls.
TEST(FieldRecords, AddKeepsPutOverwrites) {
    O_Flds flds;
    O_Fld* first = flds.Add_Text_Fld(" code ", "A");
    EXPECT_EQ(flds.Add_Text_Fld("CODE", "B"), first);
    EXPECT_EQ(first->AsText(), "A");
    EXPECT_EQ(flds.put_text("CODE", "B"), first);
    EXPECT_EQ(first->AsText(), "B");
    O_Fld* qty = flds.put_num("QTY", 7);
    EXPECT_EQ(qty->Data_Type(), IS_NUMBER);
    EXPECT_EQ(flds.count(), 2);
    // Add of an existing name leaves the offered field with the caller.
    auto offered = O_Fld::Create_Text("code", "Z");
    EXPECT_EQ(flds.Add(offered), first);
    ASSERT_TRUE(offered);
    EXPECT_EQ(offered->AsText(), "Z");
    auto fresh = O_Fld::Create_Num("RATE", 2);
    // With a new name the list takes ownership: the caller's unique_ptr is emptied and the
    // returned raw pointer refers to the field now held by the list.
    O_Fld* taken = flds.Add(fresh);
    EXPECT_FALSE(fresh);
    EXPECT_EQ(flds.Fld_Is_Exist("rate"), taken);
    // Add_Fld_Struct destroys the refused field; nothing leaks.
    EXPECT_EQ(flds.Add_Fld_Struct("QTY", IS_TEXT, 2, 10, '1'), qty);
    EXPECT_EQ(flds.count(), 3);
    // Forced copy of a value replaces the type too.
    auto value = O_Value::Create_Date("2025-01-09");
    flds.Add_Fld_forced("QTY", value.get());
    EXPECT_EQ(qty->Data_Type(), IS_DATE);
    // Updating needs an existing field; for an unknown name it returns null and leaves the caller
    // to handle that. Renaming reports the same case with '0'.
    EXPECT_EQ(flds.Update_Fld_Data("NONE", value.get()), nullptr);
    EXPECT_EQ(flds.rename_fld("none", "X"), '0');
    EXPECT_EQ(flds.rename_fld("rate", "PRICE"), '1');
    EXPECT_NE(flds.Fld_By_Name("price"), nullptr);
}

// When no field of the name exists, the typed getters look for a NAME=value line inside the
// S_PARAM memo, ignoring case. AsText does not: it returns an empty text for "RATE" although
// S_PARAM has a line for it.
TEST(FieldRecords, SParamFallbackNeverForText) {
    O_Flds flds;
    EXPECT_EQ(flds.AsNum("RATE"), 0);
    flds.Add_Memo_text_Fld("S_PARAM", "RATE=2.5\r\nMAX=9\r\nON=1\r\nDAY=2025-01-09\r\n");
    EXPECT_EQ(flds.AsNum("RATE"), 2.5L);
    EXPECT_EQ(flds.AsInt("max"), 9);
    EXPECT_EQ(flds.AsLogic("ON"), '1');
    EXPECT_TRUE(flds.Asboolean("ON"));
    EXPECT_EQ(flds.AsDate("DAY"), "2025-01-09");
    EXPECT_EQ(flds.AsMemo("MAX").count(), 1);
    EXPECT_EQ(flds.AsText("RATE"), "");
    // A real field wins over the S_PARAM line: RATE now gives 4, no longer 2.5.
    flds.Add_Num_Fld("RATE", 4);
    EXPECT_EQ(flds.AsNum("RATE"), 4);
}

// Writing a parameter creates the holding field as a memo when it is missing. Parameters are kept
// by name whatever their kind, so the text "13" replaces the number 12.5 under LIMIT and is then
// read as the number 13. A missing field or parameter reads as an empty text.
TEST(FieldRecords, ParametersInsideAField) {
    O_Flds flds;
    flds.put_num_param("OPTS", "LIMIT", 12.5L);
    flds.put_logic_param("OPTS", "ON", '1');
    flds.put_text_param("OPTS", "LIMIT", "13");
    const O_Fld* opts = flds.Fld_Is_Exist("OPTS");
    ASSERT_NE(opts, nullptr);
    EXPECT_EQ(opts->Data_Type(), IS_MEMO);
    EXPECT_EQ(flds.get_num_param("OPTS", "LIMIT"), 13);
    EXPECT_EQ(flds.get_logic_param("OPTS", "ON"), '1');
    EXPECT_EQ(flds.get_text_param("OPTS", "NONE"), "");
    EXPECT_EQ(flds.get_text_param("NOFLD", "LIMIT"), "");
    EXPECT_TRUE(opts->has_param("limit"));
}

TEST(FieldRecords, InsertOptimizeAndDelete) {
    O_Flds flds;
    flds.Add_Text_Fld("A", "1");
    flds.Add_Text_Fld("B", "2");
    // Inserting past the end fills the gap with null entries: with two fields, position 5 leaves
    // 2, 3 and 4 empty and makes the count 6. Code that walks the list by index must expect null
    // from Get. The result is 1 when the field went in and 0 when the name was already there.
    EXPECT_EQ(flds.Insert_num_Fld(5, "C", 3.5L), 1);
    EXPECT_EQ(flds.count(), 6);
    for (int i = 2; i < 5; ++i) EXPECT_EQ(flds.Get(i), nullptr);
    // The field inserted from a number is of type IS_TEXT here, unlike one added with Add_Num_Fld.
    EXPECT_EQ(flds.Get(5)->Data_Type(), IS_TEXT);
    EXPECT_EQ(flds.Fld_index("c"), 5);
    EXPECT_EQ(flds.Insert_text_Fld(0, "a", "x"), 0);
    EXPECT_EQ(flds.Insert_date_Fld(1, "D", "2025-01-09"), 1);
    EXPECT_EQ(flds.Fld_index("D"), 1);
    // Before this call the order is A, D, B, three null entries and C. Optimize drops the empty
    // entries and keeps the order, so the count falls from 7 to 4 and C moves from 6 to 3.
    flds.Optimize();
    EXPECT_EQ(flds.count(), 4);
    EXPECT_EQ(flds.Fld_index("C"), 3);
    // Add_Force skips the check for an existing name, so there are now two fields called B.
    // Deleting by name removes the later one: the value left is "2", not "later".
    flds.Add_Force(O_Fld::Create_Text("B", "later"));
    EXPECT_EQ(flds.Delete_Fld_By_name("b"), 0);
    EXPECT_EQ(flds.AsText("B"), "2");
    EXPECT_EQ(flds.Delete_Fld_By_name("ZZ"), -1);
    // A text of blanks counts as empty for remove_empty_flds.
    flds.Add_Text_Fld("E", " ");
    flds.remove_empty_flds();
    EXPECT_EQ(flds.Fld_index("E"), -1);
}

// Flds_are_equal is the loose comparison: it ignores case and lets an empty text match the number
// 0 and the zero date. Is_Equal is strict and rejects the same pair.
TEST(FieldRecords, CopyingAndComparing) {
    O_Flds a;
    a.Add_Text_Fld("CODE", "abc");
    a.Add_Num_Fld("QTY", 0);
    a.Add_Date_Fld("DAY", "0000-00-00");
    O_Flds b;
    b.Add_Text_Fld("CODE", "ABC");
    b.Add_Text_Fld("QTY", "");
    b.Add_Text_Fld("DAY", "");
    EXPECT_TRUE(a.Flds_are_equal(b));
    EXPECT_EQ(a.Is_Equal(b), '0');
    O_Flds c;
    c.Assign(a);
    EXPECT_EQ(c.Is_Equal(a), '1');
    EXPECT_EQ(c.Flds_Matched(a), '1');
    O_Flds empty;
    // A list without fields sets no condition, so it matches.
    EXPECT_EQ(c.Flds_Matched(empty), '1');
    c.Copy_Flds_Data(b);
    EXPECT_EQ(c.AsText("CODE"), "ABC");
    c.Put_Flds_Data(b);
    // Put_Flds_Data brings the type along with the value: QTY is now text as in b, although it
    // came from a as a number.
    EXPECT_EQ(c.Fld_Is_Exist("QTY")->Data_Type(), IS_TEXT);
}

// Zero means no objection and a negative number is the error code for that owner. An unknown
// letter, an empty owner and a missing REC_OWNER field are all let through.
TEST(FieldRecords, RecordChecks) {
    const std::pair<const char*, int> owners[] = {
        {"S", -1164}, {"O", -1167}, {"C", -1161}, {"X", 0}, {"", 0}};
    for (const auto& [owner, code] : owners) {
        O_Flds flds;
        flds.Add_Text_Fld("REC_OWNER", owner);
        EXPECT_EQ(Check_Rec_Owner(flds), code) << owner;
    }
    // A record with none of the flag fields counts as detailed, not held and not posted. The flags
    // change the answers only once they are present.
    O_Flds flds;
    EXPECT_EQ(Check_Rec_Owner(flds), 0);
    EXPECT_EQ(Flds_Is_Detailed(flds), '1');
    EXPECT_EQ(Flds_Not_Held(flds), '1');
    EXPECT_EQ(Check_Not_Posted(flds), 0);
    flds.Add_Logic_Fld("POSTED", '1');
    flds.Add_Logic_Fld("HELD", '1');
    flds.Add_Logic_Fld("DETAILED", '0');
    EXPECT_EQ(Check_Not_Posted(flds), -1125);
    EXPECT_EQ(Flds_Not_Held(flds), '0');
    EXPECT_EQ(Flds_Is_Detailed(flds), '0');
}

// The field's type decides the sort order: the same values come out as 1, 2, 10 when they are
// numbers and as 1, 10, 2 when they are texts.
TEST(FieldRecords, ListsOfRecordsSortAndIds) {
    for (T_Data_Type type : {IS_NUMBER, IS_TEXT}) {
        O_Flds_list list;
        for (const char* n : {"10", "2", "1"}) {
            auto row = std::make_unique<O_Flds>();
            if (type == IS_NUMBER)
                row->Add_Num_Fld("K", std::stoi(n));
            else
                row->Add_Text_Fld("K", n);
            list.Add(std::move(row));
        }
        list.Sort("K");
        std::string order;
        for (int i = 0; i < list.count(); ++i) order += list.Get(i)->AsText("K") + ",";
        EXPECT_EQ(order, type == IS_NUMBER ? "1,2,10," : "1,10,2,");
    }
    O_Flds_list list;
    list.Add_Text_Fld("r1", "A", "x");
    // Record ids ignore case, so "R1" adds B to the record made for "r1" instead of starting a
    // second one. Searching by a field's value does respect case: "X" does not find "x".
    list.Add_Num_Fld("R1", "B", 3);
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(list.get_asnum("B"), 3);
    EXPECT_EQ(list.Get_Flds_By_Fld_name("A", "x"), list.Get(0));
    EXPECT_EQ(list.Get_Flds_By_Fld_name("A", "X"), nullptr);
    EXPECT_EQ(list.remove_fld_from_flds("R1", "A"), 0);
    EXPECT_EQ(list.remove_fld_from_flds("R9", "A"), -1);
    O_Flds_list other;
    other.Move_Flds_List(list);
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(other.count(), 1);
}

// The name list is split at semicolons, the repeated "a" is dropped, and values are given out by
// position, leaving the third field without one. The blank before "c d" stays in the names text
// but the joined text removes blanks, giving "CD".
TEST(FieldRecords, NameLists) {
    auto flds = Create_Flds_With_Values("a;b; c d;a", "1;2");
    EXPECT_EQ(flds->count(), 3);
    EXPECT_EQ(flds->AsText("B"), "2");
    EXPECT_EQ(Flds_Names_Text(flds.get()), "A,B, C D");
    EXPECT_EQ(Flds_Names_Joined_Text(flds.get(), '|'), "A|B|CD");
    EXPECT_EQ(Flds_Names_List(flds.get()).count(), 3);
    EXPECT_EQ(Flds_Names_Text(nullptr), "");
}

TEST(FieldRecords, RegistryDestroysLeftoverFieldsAtEnd) {
    Core_Start();
    // Sizes are compared with this starting count because other live fields may already be
    // registered.
    auto before = Fld_Registry().size();
    // Releasing the unique_ptr leaves the field without an owner, so the registry is what still
    // knows about it.
    O_Fld* leftover = O_Fld::Create_Text("X", "1").release();
    EXPECT_EQ(Fld_Registry().size(), before + 1);
    {
        O_Flds flds;
        flds.Add_Text_Fld("Y", "2");
        EXPECT_EQ(Fld_Registry().size(), before + 2);
    }
    EXPECT_EQ(Fld_Registry().size(), before + 1);
    EXPECT_NE(leftover, nullptr);
    Core_End();  // destroys the leftover field (ASan would report it otherwise)
    EXPECT_TRUE(Fld_Registry().empty());
    // Core is started again because later tests in the same process need it. The leftover pointer
    // must not be used from here on, since its field is gone.
    Core_Start();
}

// The fields at 1, 2, 5 and 6 stay alive. The registry must hold exactly these besides the ones it
// had before.
TEST(FieldRecords, RegistryHoldsExactlyTheLiveFieldsWhateverTheOrderOfFreeing) {
    const std::vector<O_Fld*> before(Fld_Registry().begin(), Fld_Registry().end());
    std::vector<std::unique_ptr<O_Fld>> flds;
    for (int i = 0; i < 8; ++i) flds.push_back(O_Fld::Create(std::to_string(i), IS_TEXT));
    for (int i : {0, 7, 3, 4}) flds[static_cast<std::size_t>(i)].reset();  // oldest, newest, middle
    std::vector<O_Fld*> expected = before;
    for (const auto& fld : flds)
        if (fld) expected.push_back(fld.get());
    std::vector<O_Fld*> registered(Fld_Registry().begin(), Fld_Registry().end());
    // Both lists are sorted before comparing, so the test does not depend on the order in which
    // the registry keeps its entries.
    std::sort(expected.begin(), expected.end());
    std::sort(registered.begin(), registered.end());
    EXPECT_EQ(registered, expected);
    flds.clear();
    EXPECT_EQ(Fld_Registry().size(), before.size());
}

// A display field can be handed over as a plain O_Fld pointer. The cast back and the surviving
// logical name show that the list keeps the object itself and does not cut it down to a plain
// field. IS_UNKNOWN has become IS_TEXT by then.
TEST(FieldRecords, DisplayFieldIsAFieldOfTheList) {
    O_Flds flds;
    std::unique_ptr<O_Fld> disp = O_Disp_Fld::Create("NAME", IS_UNKNOWN);
    static_cast<O_Disp_Fld&>(*disp).Logical_Name().Assign("اسم", "Name");
    O_Fld* added = flds.Add(disp);
    EXPECT_EQ(added->Data_Type(), IS_TEXT);
    auto* as_disp = dynamic_cast<O_Disp_Fld*>(added);
    ASSERT_NE(as_disp, nullptr);
    EXPECT_EQ(as_disp->Logical_Name().LText(), "Name");
    EXPECT_EQ(as_disp->F_Dict_Id, "");
}
