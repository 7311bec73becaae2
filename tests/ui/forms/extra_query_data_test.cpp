// Tests of the extra-data condition list: the order of conditions, joins and parentheses (a ")"
// with none open refused), the checks before closing, a repeated condition refused, the column
// each kind of object is compared under with its alias, and typed values written as one literal
// (LIKE with "%" around it, Oracle upper-casing both sides).
#include "ui/forms/extra_query_data.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "core/sql_pieces.h"
#include "data/message_boxes.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/session_dictionaries.h"
#include "tests/ui/grids/grid_test_support.h"

namespace qzv {
namespace {

// The list with the objects of its dictionary given by the test.
class Test_Query_Data : public TQ_Extra_Query_Data {
public:
    void Load_Obj_Data() override {
        F_Obj_List.clear();
        for (const auto& obj : objects) {
            auto copy = std::make_unique<O_Extra_Obj>(*obj);
            F_Obj_List.push_back(std::move(copy));
        }
    }
    std::vector<std::unique_ptr<O_Extra_Obj>> objects;
};

class Extra_Query_Data : public ::testing::Test {
protected:
    void SetUp() override {
        Default_Session_Id() = "EQ";
        Open_Basic_Session("EQ")->Comp_Id = "01";
        Set_Message_Presenter(&presenter);
        Set_Beep_Handler([] {});
        data.set_session_id("EQ");
    }
    void TearDown() override {
        Set_Message_Presenter(nullptr);
        Set_Beep_Handler(nullptr);
        Free_Session_Dict_Lists("EQ");
        while (Close_Basic_Session("EQ") == 0) {
        }
        Default_Session_Id().clear();
    }
    O_Dict* add_dict(const char* id, const char* fld, const char* aname, const char* lname) {
        O_Dict* dict = New_Dict(id).release();
        dict->set_Fld_Names_Arab(fld);
        dict->Obj_Name().Assign(aname, lname);
        Add_Session_Dict("EQ", dict);
        return dict;
    }
    // The dictionary itself first, then an added object of another dictionary.
    void offer(O_Dict* dict, O_Dict* added = nullptr, T_Logic distr = Logic_False) {
        auto self = std::make_unique<O_Extra_Obj>();
        self->F_Dict_Id = dict->Id();
        self->F_Dict = dict;
        self->F_Is_Distr = distr;
        data.objects.push_back(std::move(self));
        if (added != nullptr) {
            auto obj = std::make_unique<O_Extra_Obj>();
            obj->F_Dict_Id = dict->Id();
            obj->F_Dict = added;
            obj->F_Is_Add = Logic_True;
            data.objects.push_back(std::move(obj));
        }
    }
    void choose(const char* dict_id, const char* alias) {
        data.Add_Selected_Dict_Id(dict_id, alias, "TRANS_TBL");
        data.Adjust_Filter_Dict();
    }
    std::string last_sql() const { return data.Conditions().back().ASql; }

    Test_Query_Data data;
    test::Recording_Presenter presenter;
};

TEST_F(Extra_Query_Data, ConditionsJoinsAndParenthesesComeInTheirOrder) {
    offer(add_dict("ITEMS", "ITEM_ID", "صنف", "Item"));
    choose("ITEMS", "A");
    ASSERT_EQ(data.Obj_List().size(), 1u);

    enum Step { Cond, Cond_B, And, Or, Open, Close };
    struct Case {
        Step step;
        T_Logic accepted;
        int close_error;  // after the step
        int qaws;
    };
    const Case cases[] = {
        {And, Logic_False, 0, 0},        // AND first is ignored
        {Open, Logic_True, -1231, 1},    // "(" first is accepted
        {Close, Logic_True, -1232, 0},   // "( )" holds no condition
        {Close, Logic_False, -1232, 0},  // ")" with none open is refused
        {Cond, Logic_True, 0, 0},       {Cond_B, Logic_False, 0, 0},    // a join is due
        {Or, Logic_True, -1232, 0},     {Cond, Logic_False, -1232, 0},  // repeated
        {Open, Logic_True, -1231, 1},   {Cond_B, Logic_True, -1231, 1},
        {Close, Logic_True, 0, 0},      {And, Logic_True, -1232, 0},
    };
    for (const Case& c : cases) {
        T_Logic accepted = Logic_False;
        switch (c.step) {
            case Cond:
                accepted = data.Add_Condition(0, "=", "I1");
                break;
            case Cond_B:
                accepted = data.Add_Condition(0, ">", "I2");
                break;
            case And:
                accepted = data.Add_And_Or(aoAnd);
                break;
            case Or:
                accepted = data.Add_And_Or(aoOr);
                break;
            case Open:
                accepted = data.Add_And_Or(aoOpen);
                break;
            case Close:
                accepted = data.Add_And_Or(aoClose);
                break;
        }
        const int row = int(&c - cases);
        EXPECT_EQ(accepted, c.accepted) << "step " << row;
        EXPECT_EQ(data.Close_Error(), c.close_error) << "step " << row;
        EXPECT_EQ(data.Qaws_Count(), c.qaws) << "step " << row;
    }
    ASSERT_EQ(presenter.shown.size(), 1u);
    EXPECT_EQ(presenter.shown[0], "Condition is already exist");

    std::string where;
    for (const T_Condition_Entry& entry : data.Conditions()) where += entry.ASql;
    EXPECT_EQ(where, " ( )( A.ITEM_ID = \"I1\")  OR (( A.ITEM_ID > \"I2\")  )AND");
    EXPECT_EQ(data.Conditions()[2].LText, "(  Item  =  I1 ) ");
    EXPECT_EQ(data.Conditions()[2].AText, "(  صنف  يساوي  I1 ) ");

    // The closing checks show their message and hold the dialog.
    EXPECT_FALSE(data.Can_Close());
    EXPECT_EQ(presenter.shown.size(), 2u);
    // Removing the trailing AND makes a condition due no more; removing a "(" gives its count
    // back.
    data.Remove_Entry(int(data.Conditions().size()) - 1);
    EXPECT_EQ(data.Close_Error(), 0);
    EXPECT_TRUE(data.Can_Close());
    ASSERT_EQ(data.Add_And_Or(aoOpen), Logic_True);
    EXPECT_EQ(data.Close_Error(), -1231);
    data.Remove_Entry(int(data.Conditions().size()) - 1);
    EXPECT_EQ(data.Qaws_Count(), 0);
    EXPECT_EQ(data.Close_Error(), 0);
    data.Clear_All();
    EXPECT_TRUE(data.Conditions().empty());
    EXPECT_EQ(data.Qaws_Count(), 0);
    EXPECT_EQ(data.Must_And_Or(), Logic_False);
}

TEST_F(Extra_Query_Data, EachObjectIsComparedUnderItsColumnAndTheValueIsOneLiteral) {
    O_Dict* items = add_dict("ITEMS", "ITEM_ID", "صنف", "Item");
    O_Dict* colour = add_dict("COLOUR", "COLOUR_ID", "لون", "Colour");
    O_Dict* own = add_dict("DICT_GRADE", "GRADE_ID", "درجة", "Grade");

    struct Case {
        O_Dict* dict;
        O_Dict* added;
        T_Logic distr;
        const char* alias;
        int obj;
        const char* column;
    };
    const Case cases[] = {
        {items, nullptr, Logic_False, "T", 0, "T.ITEM_ID"},      // the key field
        {items, colour, Logic_False, "T.", 1, "T.DA_COLOUR"},    // an added object
        {items, nullptr, Logic_True, "", 0, "DA_ITEMS"},         // a distribution dictionary
        {own, nullptr, Logic_False, "B", 0, "B.DA_DICT_GRADE"},  // a user-defined dictionary
    };
    for (const Case& c : cases) {
        data.objects.clear();
        data.Clear_All();
        data.Clear_Selected_Dict();
        offer(c.dict, c.added, c.distr);
        choose(c.dict->Id().c_str(), c.alias);
        ASSERT_EQ(data.Add_Condition(c.obj, "<>", "X"), Logic_True) << c.column;
        EXPECT_EQ(last_sql(), "( " + std::string(c.column) + " <> \"X\") ") << c.column;
    }

    // A typed value with both quotes stays one value; LIKE looks for it anywhere.
    data.Clear_All();
    const std::string typed = "O'Neil \"Q\"";
    ASSERT_EQ(data.Add_Condition(0, "=", typed), Logic_True);
    EXPECT_EQ(last_sql(), "( B.DA_DICT_GRADE = " + Sql_Text_Literal(typed) + ") ");
    ASSERT_EQ(data.Add_And_Or(aoOr), Logic_True);
    ASSERT_EQ(data.Add_Condition(0, "Like", "a%b"), Logic_True);
    EXPECT_EQ(last_sql(), "( B.DA_DICT_GRADE" + Sql_Like(Sql_Text_Literal("%a%b%")) + ") ");

    // Oracle compares the upper-cased column with the value typed in upper case.
    data.Clear_All();
    Open_Basic_Session("EQ")->session_native_driver = "ORACLE";
    ASSERT_EQ(data.Add_Condition(0, "Like", "ab"), Logic_True);
    EXPECT_EQ(last_sql(), "( Upper(B.DA_DICT_GRADE)" + Sql_Like(Sql_Text_Literal("%AB%")) + ") ");
    EXPECT_EQ(data.Conditions().back().LText, "(  Grade  Like  AB ) ");
}

TEST_F(Extra_Query_Data, HiddenAndRepeatedDictionariesAreNotOffered) {
    add_dict("ITEMS", "ITEM_ID", "صنف", "Item");
    add_dict("SECRET", "S_ID", "سر", "Secret")->set_Ctrl_Mode(CONTROL_IS_ALWAYS_HIDDEN);
    data.Add_Selected_Dict_Id("SECRET", "S", "T");
    data.Add_Selected_Dict_Id("ITEMS", "A", "T");
    data.Add_Selected_Dict_Id("ITEMS", "A", "T");
    ASSERT_EQ(data.Selected_Dicts().size(), 1u);
    EXPECT_EQ(data.Selected_Dicts()[0].Dict_Id, "ITEMS");
    EXPECT_EQ(data.Get_Entry_Table_Alias(0) + "/" + data.Get_Entry_Trans_Table(0), "A/T");
    for (int missing : {-1, 1})
        EXPECT_EQ(data.Get_Entry_Table_Alias(missing) + data.Get_Entry_Trans_Table(missing), "");
}

}  // namespace
}  // namespace qzv
