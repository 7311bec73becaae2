// Tests of the extra-data condition window: the value control follows the chosen object's type
// (code, number, date, a list of rows for an object shown as text), conditions, joins and
// parentheses are built through the window's controls and shown in its list, and the window
// refuses to close while the list is no whole condition (-1231, -1232).
#include "ui/forms/extra_query_form.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/basic_sessions.h"
#include "core/sql_pieces.h"
#include "data/message_boxes.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/session_dictionaries.h"
#include "tests/ui/controls/modal_run_support.h"
#include "tests/ui/grids/grid_test_support.h"
#include "ui/controls/buttons.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/list_boxes.h"
#include "ui/controls/typed_edits.h"
#include "ui/forms/extra_query_data.h"

namespace qzv {
namespace {

// The list with the objects given by the test in place of the dictionary's stored ones.
class Window_Query_Data : public TQ_Extra_Query_Data {
public:
    // Clears before it copies, so a second load does not double the objects, and a load with no
    // dictionary chosen leaves the list empty.
    void Load_Obj_Data() override {
        F_Obj_List.clear();
        if (Chosen_Dict() < 0) return;
        for (const O_Extra_Obj& obj : objects)
            F_Obj_List.push_back(std::make_unique<O_Extra_Obj>(obj));
    }
    // A copy is handed out at every load, so these entries stay as the test gave them. Their
    // positions are the object numbers the tests select by.
    std::vector<O_Extra_Obj> objects;
};

// Every test starts with the same four objects of ITEMS, addressed by position: 0 is ITEMS itself
// (text), 1 QTY (number), 2 DUE (date), 3 COLOUR (text, shown as text). A change in the order of
// the offers changes what the numbers in the tests mean.
class Extra_Query_Window : public ::testing::Test {
protected:
    void SetUp() override {
        Default_Session_Id() = "EW";
        Open_Basic_Session("EW")->Comp_Id = "01";
        Set_Message_Presenter(&presenter);
        Set_Beep_Handler([] {});
        // Must be set before the first offer, which compares with it to tell the dictionary itself
        // from its added objects.
        items = add_dict("ITEMS", "ITEM_ID", "صنف", "Item", IS_TEXT);
        offer(items, "");
        offer(add_dict("QTY", "QTY_ID", "كمية", "Qty", IS_NUMBER), "");
        offer(add_dict("DUE", "DUE_ID", "تاريخ", "Due", IS_DATE), "");
        offer(add_dict("COLOUR", "COLOUR_ID", "لون", "Colour", IS_TEXT), "TEXT");
        data.set_session_id("EW");
        data.set_Language(LATIN);
        data.Add_Selected_Dict_Id("ITEMS", "A", "TRANS_TBL");
        data.Start();
    }
    void TearDown() override {
        // The presenter is a member of the fixture, so it is unhooked here before it is destroyed.
        Set_Message_Presenter(nullptr);
        Set_Beep_Handler(nullptr);
        Free_Session_Dict_Lists("EW");
        // Close_Basic_Session is repeated for as long as it answers 0, so a session opened more
        // than once does not stay open for the next test.
        while (Close_Basic_Session("EW") == 0) {
        }
        Default_Session_Id().clear();
    }
    O_Dict* add_dict(const char* id, const char* fld, const char* aname, const char* lname,
                     T_Data_Type type) {
        O_Dict* dict = New_Dict(id).release();
        dict->set_Fld_Names_Arab(fld);
        dict->Obj_Name().Assign(aname, lname);
        dict->set_Data_Type(type);
        // The released dictionary now belongs to the session's list. The returned pointer is
        // borrowed and ends with Free_Session_Dict_Lists in TearDown.
        Add_Session_Dict("EW", dict);
        return dict;
    }
    // The dictionary itself first, then its added objects.
    void offer(O_Dict* dict, const char* show_type) {
        O_Extra_Obj obj;
        // The owner is ITEMS for added objects too; the object's own id goes into F_Obj_Id.
        obj.F_Dict_Id = "ITEMS";
        obj.F_Obj_Id = dict->Id();
        obj.F_Dict = dict;
        obj.F_Show_Type = show_type;
        // This flag shows in the SQL: ITEMS is compared as A.ITEM_ID, while the added QTY becomes
        // A.DA_QTY.
        obj.F_Is_Add = Bool_To_Logic(dict != items);
        data.objects.push_back(obj);
    }
    plat::Owned<TQ_Extra_Query_Form> window() {
        plat::Owned<TQ_Extra_Query_Form> form{plat::Make<TQ_Extra_Query_Form>(nullptr)};
        form->set_session_id("EW");
        form->set_Language(LATIN);
        // The window works on the fixture's own list, so a test can click a button and then read
        // the result in data.
        form->set_Query_Data(&data);
        form->Start_Form(form.get());
        return form;
    }
    // The condition typed into the window's controls and added.
    static void add(TQ_Extra_Query_Form& form, int obj, int op, std::string_view value) {
        // The object is chosen first because the choice decides which control Current_From
        // returns; a value typed earlier could land in another object's control.
        form.OBJ_ID()->set_Selected_Item(obj);
        form.OPERATOR_CTRL()->set_Selected_Item(op);
        if (auto* edit = dynamic_cast<O_Control*>(form.Current_From())) edit->set_AsText(value);
        form.Add_Btn()->Click();
    }
    static void join(TQ_Extra_Query_Form& form, int item) {
        // The ao... constant doubles as the item number, so the items of AND_OR have to stand in
        // the order of those constants.
        form.AND_OR()->set_Selected_Item(item);
        form.And_Or_Btn()->Click();
    }

    Window_Query_Data data;
    O_Dict* items = nullptr;
    test::Recording_Presenter presenter;
};

TEST_F(Extra_Query_Window, TheValueControlFollowsTheObjectsType) {
    auto form = window();
    EXPECT_EQ(form->DICT()->Items_Count(), 1);
    ASSERT_EQ(form->OBJ_ID()->Items_Count(), 4);
    EXPECT_EQ(form->OBJ_ID()->Items_Latin()[1], "Qty");

    struct Case {
        int obj;
        O_CustomControl* expected;
    };
    // Object 0 comes last, so FROM_OBJ has to come back after another control was shown, and it is
    // the current one for the button check after the loop.
    const Case cases[] = {
        {1, form->FROM_NUM_OBJ()},
        {2, form->FROM_DATE_OBJ()},
        {3, form->FROM_COMBO_OBJ()},  // shown as text: a list of the dictionary's rows
        {0, form->FROM_OBJ()},
    };
    O_CustomControl* value_ctrls[] = {form->FROM_OBJ(), form->FROM_NUM_OBJ(), form->FROM_DATE_OBJ(),
                                      form->FROM_COMBO_OBJ()};
    for (const Case& c : cases) {
        form->OBJ_ID()->set_Selected_Item(c.obj);
        ASSERT_EQ(form->Current_From(), c.expected) << "object " << c.obj;
        for (O_CustomControl* ctrl : value_ctrls)
            EXPECT_EQ(ctrl->Visible(), ctrl == c.expected) << "object " << c.obj;
        EXPECT_TRUE(c.expected->Enabled());
        // The value control is bound to the chosen object's id, such as QTY for object 1, and not
        // to the owner ITEMS.
        EXPECT_EQ(c.expected->Dict_ID(), data.objects[c.obj].F_Obj_Id);
    }
    // A text dictionary without a table has nothing to search.
    EXPECT_FALSE(form->FROM_OBJ()->Button_Visible());
}

TEST_F(Extra_Query_Window, ConditionsAreBuiltThroughTheControls) {
    auto form = window();
    join(*form, aoAnd);  // an AND first is ignored
    EXPECT_EQ(form->CONDITION_LIST()->Items_Count(), 0);
    join(*form, aoOpen);
    add(*form, 0, 0, "I1");
    add(*form, 1, 1, "5");  // a join is due
    join(*form, aoOr);
    add(*form, 1, 1, "5");
    join(*form, aoClose);
    join(*form, aoAnd);
    // Operator 6 is the LIKE of the expected SQL, where the typed x becomes %x%.
    add(*form, 0, 6, "x");

    const O_ListBox& list = *form->CONDITION_LIST();
    // Nine calls leave seven entries, as the first AND and the first Qty condition are refused: 0
    // "(", 1 Item, 2 OR, 3 Qty, 4 ")", 5 AND, 6 the LIKE.
    ASSERT_EQ(list.Items_Count(), 7);
    EXPECT_EQ(list.Items_Latin()[1], "(  Item  =  I1 ) ");
    EXPECT_EQ(list.Items_Latin()[3], "(  Qty  >  5 ) ");
    EXPECT_EQ(list.Items_Arabic()[5], "و");
    std::string where;
    for (const T_Condition_Entry& entry : data.Conditions()) where += entry.ASql;
    EXPECT_EQ(where, " (( A.ITEM_ID = \"I1\")  OR( A.DA_QTY > \"5\")  )AND( A.ITEM_ID" +
                         Sql_Like(Sql_Text_Literal("%x%")) + ") ");
    // The list's Arabic buffer carries the SQL of the entry at the same position, so the two must
    // stay in step.
    for (int i = 0; i < list.Items_Count(); ++i)
        EXPECT_EQ(list.Items_Buffer_Arabic()[i], data.Conditions()[i].ASql) << i;

    // The selected entry removed, then the whole list cleared.
    form->CONDITION_LIST()->set_Selected_Item(6);
    form->Remove_Btn()->Click();
    EXPECT_EQ(list.Items_Count(), 6);
    // Without entry 6 the list ends in AND, which again waits for a condition.
    EXPECT_EQ(data.Close_Error(), -1232);
    form->Clear_Btn()->Click();
    EXPECT_EQ(list.Items_Count(), 0);
    EXPECT_TRUE(data.Conditions().empty());
}

TEST_F(Extra_Query_Window, ClosingIsRefusedUntilTheListIsWhole) {
    // Set up before Show_Modal, which returns after the window has closed; the steps inside run
    // while it is open.
    test::Modal_Watch<TQ_Extra_Query_Form> watch([this](TQ_Extra_Query_Form& form) {
        join(form, aoOpen);
        add(form, 0, 0, "I1");
        EXPECT_FALSE(form.CloseQuery()) << "a \"(\" is open";
        join(form, aoClose);
        join(form, aoOr);
        EXPECT_FALSE(form.CloseQuery()) << "the list ends in OR";
        ASSERT_EQ(presenter.shown.size(), 2u);
        EXPECT_EQ(presenter.shown[0], "Message No :-1231 Brackets are not balanced");
        EXPECT_EQ(presenter.shown[1], "Message No :-1232 Error in AND - OR");
        // The entries are "(", the condition, ")" and OR, so item 3 is the trailing OR; removing
        // it leaves a whole condition and Close can succeed.
        form.CONDITION_LIST()->set_Selected_Item(3);
        form.Remove_Btn()->Click();
        form.Close();
    });
    data.Show_Modal();
    // Without this check the test could pass with none of the steps above having run.
    ASSERT_TRUE(watch.Seen());
    EXPECT_EQ(data.Conditions().size(), 3u) << "kept after the window closed";
    EXPECT_EQ(data.Close_Error(), 0);
}

}  // namespace
}  // namespace qzv
