// The deleted sales issues: the kind of cancellation chooses the codes of the range edits, the
// order and the filter; a distributor change shows the new distributor in the item's place.
#include "reports/catalogue/desktop/deleted_issues_hooks.h"

#include <memory>
#include <string>

#include "core/field_records.h"
#include "core/numbers.h"
#include "core/text_basics.h"
#include "core/typed_values.h"
#include "data/message_boxes.h"
#include "reports/catalogue/deleted_issues.h"
#include "reports/catalogue/desktop/declared_query_form.h"
#include "reports/catalogue/desktop/declared_report_form.h"
#include "reports/catalogue/desktop/for_order_lists.h"
#include "reports/catalogue/desktop/pair_hooks.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_groups.h"
#include "reports/engine/rep_table.h"
#include "stock/sales_summary.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/data_control.h"

namespace qzv {

namespace {

// "Data is empty".
constexpr int Msg_No_Del_Type = -1235;

// Reads the chosen entry's code as a number without checking its range; Before_Fire does that
// before a run.
int Del_Type_Of(const TQ_Declared_Pair& form) {
    return static_cast<int>(Text_To_Num(Trim_Text(form.Criteria_Text("Del_Type"))));
}

// A ticked box has the text "1". A missing control has empty text and so counts as not ticked.
bool del_checked(const TQ_Declared_Pair& form, const char* id) {
    return Trim_Text(form.Criteria_Text(id)) == "1";
}

// Reads the kind and the grouping boxes from the form at each step and does not store them, so the
// SQL fragments, the table layout and the edits follow the same controls. The only state kept is
// the table pointer that Column_Value needs.
class Deleted_Issues_Hooks : public T_Pair_Hooks {
public:
    void Query_Start(TQ_Declared_Pair& form) override {
        // The cast gives null for a missing control as well as for one of another class; in both
        // cases no handler is set.
        auto* combo = dynamic_cast<O_ComboBox*>(form.Criteria("Del_Type"));
        if (combo == nullptr) return;
        // Empties the list first, so entries already there are not doubled. The codes added below
        // must agree with the dk constants that Del_Type_Of is compared with.
        combo->set_Items_Count(0);
        combo->Add_Item("1", "1", "إلغاء سند صرف", "Del Issue ");
        combo->Add_Item("2", "2", "إلغاء برامج", "Del Programs");
        combo->Add_Item("3", "3", "تغيير الأعضاء", "Change Distr");
        // No kind at start: the operator chooses one before a run.
        combo->set_Selected_Item(-1);
        // The handler holds the form by reference and calls a static function, so it depends on
        // the form's lifetime and not on this hooks object.
        combo->set_OnChangeValue([&form](plat::Component*) { Del_Type_Change(form); });
        // A distributor change has no items to group by.
        if (O_Control* by_item = form.Criteria("GROUP_BY_ITEM"))
            by_item->set_OnPreValidate([&form](O_Control*, T_Logic& ok) {
                // Evaluated at each validation, so it follows the kind chosen at that moment.
                ok = Bool_To_Logic(Del_Type_Of(form) != dkChangeDistr);
            });
    }
    // Either stops the run or writes both fragments, which TR_Declared_Pair then passes on to the
    // queries.
    void Before_Fire(TQ_Declared_Pair& form) override {
        const int type = Del_Type_Of(form);
        if (type < dkDelIssue || type > dkChangeDistr) {
            Show_Error_Msg(form.Language(), Msg_No_Del_Type);
            // Returning is not enough to stop the run; this flag tells the form not to fire.
            form.Dont_Fire = Logic_True;
            return;
        }
        // Uses the same two grouping choices that Table_Events uses to show the groups, so the
        // sort order and the groups must be changed together. The empty braces mean that no values
        // are bound.
        form.Set_Fragment("Order_BY", {Del_Issue_Order_By(type, By_Item(form, type),
                                                          del_checked(form, "GROUP_BY_USER")),
                                       {}});
        form.Set_Fragment("DEL_TYPE_FILTER", Del_Type_Filter(type));
    }
    // Sets every choice in both directions, shown or hidden, item or distributor, because the
    // table may still carry the layout of an earlier run with another kind.
    void Table_Events(TR_Declared_Pair& form, o_rep_table& table) override {
        // Not null here: the report form's Start_Form calls this hook only when it has a declared
        // query form.
        const TQ_Declared_Pair& q = *form.Query_Form();
        const int type = Del_Type_Of(q);
        const bool change = type == dkChangeDistr;
        const bool by_user = del_checked(q, "GROUP_BY_USER");
        const bool by_item = By_Item(q, type);
        const auto show = [&table](const char* id, bool shown) {
            if (O_Rep_Column* column = table.Column(id))
                shown ? column->Show_Item() : column->Hide_Item();
        };
        // The dictionary id is changed before the load, and the distributor caption is set after
        // it, so that the load cannot replace it.
        if (O_Rep_Column* item = table.Column("ITEM_ID")) {
            item->Dict_Id = change ? "DS_DISTR" : "ST_ITEM";
            item->Caption.Assign("", "");
            item->Load_From_Dict();
            if (change) item->Caption.Assign("الموزع الجديد", "New Distr");
        }
        // The name column and the item group must read the same fields, so both take them from
        // here.
        const char* name_a = change ? "NEW_DISTR_ANAME" : "ITEM_ANAME";
        const char* name_l = change ? "NEW_DISTR_LNAME" : "ITEM_LNAME";
        if (O_Rep_Column* name = table.Column("ITEM_NAME")) {
            name->Fld_Name_Arab = name_a;
            name->Fld_Name_Latin = name_l;
        }
        for (int i = 0; i < table.Group_Count(); ++i) {
            O_Rep_Group* group = table.Get_Group(i);
            if (Same_Text(group->Id(), "User_Grp")) {
                by_user ? group->Show_Item() : group->Hide_Item();
            } else if (Same_Text(group->Id(), "Item_Grp")) {
                group->Fld_Name_Arab2 = name_a;
                group->Fld_Name_Latin2 = name_l;
                if (change)
                    group->Caption.Assign("الأعضاء", "Distr.");
                else
                    group->Caption.Assign("الأصناف", "Items");
                by_item ? group->Show_Item() : group->Hide_Item();
            }
        }
        show("VOU_ID", !change);
        show("QTY", !change);
        // A value that heads a group is not repeated in the rows, so its columns are hidden while
        // the group is shown.
        show("USER_ID", !by_user);
        show("USER_NAME", !by_user);
        // For a distributor change by_item is false, so these columns stay visible and show the
        // new distributor.
        show("ITEM_ID", !by_item);
        show("ITEM_NAME", !by_item);
        F_Table = &table;
    }
    // Answers for INV_TYPE only, turning the code in the current row into words. False means that
    // the value was left alone.
    bool Column_Value(const O_Rep_Column& column, T_Language side, O_Value& value) override {
        if (F_Table == nullptr || !Same_Text(column.Id(), "INV_TYPE")) return false;
        const std::string type = Trim_Text(F_Table->Current_Field_Text("INV_TYPE"));
        // Every side other than Latin gets the Arabic text, including the single call made for a
        // single-value column.
        value.set_AsText(side == LATIN ? Inv_Type_English_Text(type) : Inv_Type_Arabic_Text(type));
        return true;
    }

private:
    // Grouping by item holds for the kinds with items only.
    static bool By_Item(const TQ_Declared_Pair& form, int type) {
        return type != dkChangeDistr && del_checked(form, "GROUP_BY_ITEM");
    }
    // The range edits take the distributors for a distributor change, else the items; their
    // captions and values start again from the dictionary.
    static void Del_Type_Change(TQ_Declared_Pair& form) {
        // With no kind chosen the edits take the items, as for any kind other than a distributor
        // change.
        const int type = Del_Type_Of(form);
        for (const char* id : {"FROM_ITEM", "TO_ITEM"})
            if (O_Control* edit = form.Criteria(id)) {
                edit->Caption().Assign("", "");
                Rebind_Code_Edit(*edit, type == dkChangeDistr ? "DS_DISTR" : "ST_ITEM");
            }
        // The names belong to codes of the former dictionary, so they are cleared together with
        // the edits.
        for (const char* id : {"FROM_ITEM_NAME", "TO_ITEM_NAME"})
            if (O_Control* name = form.Criteria(id)) name->Clear_Data();
        // By_Item would ignore a tick left from another kind, but the box would still show it.
        if (type == dkChangeDistr)
            if (O_Control* by_item = form.Criteria("GROUP_BY_ITEM")) by_item->set_AsText("0");
    }

    // Null until Table_Events has run; points to a table that the report form's components own.
    const o_rep_table* F_Table = nullptr;
};

}  // namespace

// Registers a factory, so each call of it gives a new hooks object with its own table pointer.
void Register_Deleted_Issues_Hooks() {
    Register_Pair_Hooks("Q_DS_DEL_SALES_ISSUE",
                        [] { return std::make_unique<Deleted_Issues_Hooks>(); });
}

}  // namespace qzv
