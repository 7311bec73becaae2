// Tests of dictionary fields and selections: the one-line text form, lookups and ordering.
#include "dictionary/dictionary_fields.h"

#include <gtest/gtest.h>

namespace qzv {
namespace {

// The parts are dictionary, grid alias, alias, grouping and control name. Missing parts read as
// empty, grouping as '0'. Writing puts out the first four even when empty, so "ST_ITEM;G1" returns
// as "ST_ITEM;G1;;0"; the control name follows only if there is one.
TEST(DictFields, TextForm) {
    struct Case {
        const char* text;
        const char *dict, *grid_alias, *alias;
        T_Logic grouping;
        const char* ctrl;
        const char* written;
    } cases[] = {
        {"ST_ITEM;NO;I;1", "ST_ITEM", "NO", "I", '1', "", "ST_ITEM;NO;I;1"},
        {"ST_ITEM;G1", "ST_ITEM", "G1", "", '0', "", "ST_ITEM;G1;;0"},
        {"CC;G;C;0;EDT_CC", "CC", "G", "C", '0', "EDT_CC", "CC;G;C;0;EDT_CC"},
        {"", "", "", "", '0', "", ";;;0"},
    };
    for (const Case& c : cases) {
        T_Dict_Fields_Rec rec;
        // Reading must also reset parts the text lacks, or this old name would survive in the rows
        // without a control.
        rec.Ctrl_Name = "left over";
        Text2Dict_Fields_Rec(c.text, rec);
        EXPECT_EQ(rec.Dict_Id, c.dict) << c.text;
        EXPECT_EQ(rec.Grid_Alias, c.grid_alias) << c.text;
        EXPECT_EQ(rec.Alias, c.alias) << c.text;
        EXPECT_EQ(rec.Grouping, c.grouping) << c.text;
        EXPECT_EQ(rec.Ctrl_Name, c.ctrl) << c.text;
        std::string written;
        Dict_Fields_Rec2Text(rec, written);
        EXPECT_EQ(written, c.written) << c.text;
    }
}

// An order left at 0 asks the list to number the field when it is added.
std::unique_ptr<O_Dict_Field> Field(const char* afld, const char* lfld, int order = 0) {
    auto field = std::make_unique<O_Dict_Field>();
    field->AFld = afld;
    field->LFld = lfld;
    field->Order = order;
    return field;
}

TEST(DictFields, FieldsAndLists) {
    O_Dict_Fields fields;
    fields.Grid_Alias = "G1";
    O_Dict_Field* name = fields.Add(Field("aname", "lname"));
    name->ACaption = "اسم";
    name->Width = 30;
    EXPECT_EQ(name->AFld, "ANAME");
    EXPECT_EQ(fields.Get_By_Field("lname"), name);
    EXPECT_EQ(fields.Get_By_Field("other"), nullptr);

    name->Alias = "I";
    EXPECT_EQ(name->Col_Afld_Name(), "I_ANAME");
    EXPECT_EQ(name->Col_Lfld_Name(), "I_LNAME");
    name->Dict_Id = "ST_ITEM";
    // An empty grid alias counts as NO in the key.
    EXPECT_EQ(name->Key_Value(), "ST_ITEM_NO");
    name->Grid_Alias = "G1";
    EXPECT_EQ(name->Key_Value(), "ST_ITEM_G1");

    O_Dict_Fields_List lists;
    O_Dict_Fields* added = lists.Add(std::make_unique<O_Dict_Fields>());
    added->Grid_Alias = "G2";
    EXPECT_EQ(lists.Get_By_Grid_Alias("g2"), added);
    EXPECT_EQ(lists.Get_By_Grid_Alias("G3"), nullptr);

    O_Dict_Selected_Fields selection;
    selection.Dict_Id = "ST_ITEM";
    selection.Grid_Alias = "G1";
    selection.Form_Id = "F1";
    selection.Alias = "I";
    selection.Grouping = Logic_True;
    selection.Add(Field("b", "b_l", 5));
    selection.Add(Field("a", "a_l", 2));
    O_Dict_Field* third = selection.Add(Field("aname", "x"));
    // The number is the field's place in the list, not one more than the highest order, which is
    // 5. The form and grouping come from the selection.
    EXPECT_EQ(third->Order, 3);
    EXPECT_EQ(third->Form_Id, "F1");
    EXPECT_EQ(third->Grouping, '1');
    EXPECT_EQ(selection.Get_Node("st_item", "g1", "A_L"), selection.Get_Index(1));
    EXPECT_EQ(selection.Get_Node("st_item", "g2", "A_L"), nullptr);

    // Fields are matched by AFld, so ANAME takes its caption, width and LFld from the other list.
    // The object is updated in place and keeps its order.
    selection.Copy_From(fields);
    EXPECT_EQ(third->ACaption, "اسم");
    EXPECT_EQ(third->LFld, "LNAME");
    EXPECT_EQ(third->Width, 30);

    // Orders 2, 3 and 5 give A, ANAME, B.
    selection.Sort_by_Order();
    EXPECT_EQ(selection.Get_Index(0)->AFld, "A");
    EXPECT_EQ(selection.Get_Index(1)->AFld, "ANAME");
    EXPECT_EQ(selection.Get_Index(2)->AFld, "B");
}

}  // namespace
}  // namespace qzv
