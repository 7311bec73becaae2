// The items additional data sales summary's hooks.
#include "reports/catalogue/desktop/sales_obj_sales_hooks.h"

#include <memory>
#include <string>

#include "core/basic_sessions.h"
#include "core/numbers.h"
#include "core/text_basics.h"
#include "core/typed_values.h"
#include "dictionary/code_services.h"
#include "dictionary/dictionary_entries.h"
#include "reports/catalogue/desktop/declared_query_form.h"
#include "reports/catalogue/desktop/declared_report_form.h"
#include "reports/catalogue/desktop/pair_hooks.h"
#include "reports/catalogue/desktop/sales_enquiry_base_hooks.h"
#include "reports/catalogue/pair_declarations.h"
#include "reports/catalogue/sales_obj_figures.h"
#include "reports/catalogue/sales_obj_sales.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_groups.h"
#include "reports/engine/rep_table.h"
#include "stock/sales_summary.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/data_control.h"
#include "ui/forms/extra_data.h"

namespace qzv {

namespace {

// The cash and credit columns shown only in detail.
constexpr const char* Detail_Columns[] = {
    "CASH_SALES",           "CASH_QTY",           "CASH_QTY_UNITS",   "RET_CASH_SALES",
    "RET_CASH_QTY",         "RET_CASH_QTY_UNITS", "CREDIT_SALES",     "CREDIT_QTY",
    "RET_CREDIT_QTY_UNITS", "CREDIT_QTY_UNITS",   "RET_CREDIT_SALES", "RET_CREDIT_QTY"};

// The cast gives null both for a missing control and for one that is not a combo, so callers test
// the result once for both cases.
O_ComboBox* obj_sales_combo(const TQ_Declared_Pair& form, const char* id) {
    return dynamic_cast<O_ComboBox*>(form.Criteria(id));
}

// The dictionaries the advanced selection offers, each with the column of the row query it
// narrows.
const Text_Lines& Advanced_Choices() {
    // Built once, on the first call. Each line is a dictionary, a semicolon and its column; AR_ACC
    // alone adds an Arabic and a Latin text after them.
    static const Text_Lines choices{
        "ST_ITEM;INV_IT.ITEM_ID",   "ST_GROUP;INV_IT.IT_GRP_ID",
        "BRANCH;INV.BRANCH_ID",     "CC;INV_IT.CC_ID",
        "PRJ;INV.PRJ_ID",           "AR_ACC;INV.AR_AC_ID;العميل;Customer",
        "AR_GROUP;INV.GROUP_ID",    "AR_SALESMAN;INV.SM_ID",
        "AR_SALESAREA;INV.AREA_ID", "SA_SA_LOC;INV.SL_LOC_ID"};
    return choices;
}

// Only "1" counts as checked, blanks around it ignored; an empty text or "0" reads as unchecked.
bool obj_sales_checked(const TQ_Declared_Pair& form, const char* id) {
    return Trim_Text(form.Criteria_Text(id)) == "1";
}

// The names of a code by the form's language side.
struct T_Names {
    // Of gives L for LATIN alone and A for any other side.
    std::string A, L;
    const std::string& Of(T_Language side) const { return side == LATIN ? L : A; }
};

// One object serves both the query form and its report. The query side keeps the chosen dimension
// and attribute column in F_Obj_Sign and F_Obj_Fld_Name, and Before_Fire writes them into the row
// query's fragments. Report_Start then copies the remaining choices, Row_Figures computes each row
// into F_Data_Record and F_Row_Names, and Column_Value only reads what that row left there.
class Sales_Obj_Sales_Hooks : public T_Pair_Hooks {
public:
    void Query_Start(TQ_Declared_Pair& form) override {
        if (O_ComboBox* types = obj_sales_combo(form, "REPORT_TYPE")) {
            // Emptied first so that a second start does not double the entries. They must keep the
            // order of Obj_Sales_Report_Types, because Chosen_Sign looks the type up by its
            // position.
            types->set_Items_Count(0);
            for (const T_Obj_Sales_Report_Type& t : Obj_Sales_Report_Types())
                types->Add_item_row(t.Key, t.Shown.A, t.Shown.L);
            // Chosen before the handler is bound; the direct call of Report_Type_Change at the end
            // of this method applies the choice.
            types->set_Selected_Item(0);
            types->set_OnChangeValue([this, &form](plat::Component*) { Report_Type_Change(form); });
        }
        if (O_ComboBox* objects = obj_sales_combo(form, "OBJ_ID")) {
            // The combo and F_Obj_List are filled together, since Obj_Id_Validate uses the combo's
            // position as an index into the list.
            Fill_Combo_With_Extra_Objs("ST_ITEM", *objects, "", F_Obj_List);
            objects->set_OnChangeValue([this, &form](plat::Component*) { Obj_Id_Validate(form); });
        }
        // The range edits: an empty first edit takes the first code, an empty last the last.
        for (const char* id : {"FROM_ID", "FROM_OBJ"})
            if (O_Control* c = form.Criteria(id))
                c->set_OnValidate([&form](O_Control* sender, T_Logic& ok) {
                    ok = form.Execute_Error(form.Valid_first_Id(sender, Logic_True));
                });
        for (const char* id : {"TO_ID", "TO_OBJ"})
            if (O_Control* c = form.Criteria(id))
                c->set_OnValidate([&form](O_Control* sender, T_Logic& ok) {
                    ok = form.Execute_Error(form.Valid_last_Id(sender, Logic_True));
                });
        if (O_Control* title = form.Criteria("REP_TITLE")) {
            title->Get_Buffer(ARABIC)->set_AsText(form.Title().AText());
            title->Get_Buffer(LATIN)->set_AsText(form.Title().LText());
        }
        // The chosen conditions replace the extra WHERE lines; an emptied choice leaves none.
        Bind_Adv_Selection(form, [] { return Advanced_Choices(); });
        if (O_Control* comp = form.Criteria("COMP_ID"))
            comp->set_AsText(Get_Session_Comp_Id(form.session_id()));
        // These run last because both call DoValidate on the range edits, which needs the
        // OnValidate handlers and the attribute list to be in place.
        Report_Type_Change(form);
        Obj_Id_Validate(form);
    }

    void Before_Fire(TQ_Declared_Pair& form) override {
        // Read again from the combo, so the fragments below follow the type that stands chosen
        // when the query fires.
        F_Obj_Sign = Chosen_Sign(form);
        form.Set_Fragment("OBJ_FLD_NAME", {F_Obj_Fld_Name, {}});
        form.Set_Fragment("GROUP_BY", {Obj_Sales_Group_By(F_Obj_Sign, F_Obj_Fld_Name,
                                                          obj_sales_checked(form, "GRP_BY_TYPE")),
                                       {}});
        form.Set_Fragment("ID_FILTER",
                          Obj_Sales_Id_Filter(F_Obj_Sign, form.Criteria_Text("FROM_ID"),
                                              form.Criteria_Text("TO_ID")));
        // ID_FLD_NAME carries the dimension's key column over to the report: Report_Start reads it
        // back, so this must be written before the report starts.
        if (O_Control* id_fld = form.Criteria("ID_FLD_NAME"))
            id_fld->set_AsText(Sales_Dimension_Key_Fld(F_Obj_Sign));
    }

    void Report_Start(TR_Declared_Pair& form) override {
        TQ_Declared_Pair* q = form.Query_Form();
        F_Session = form.session_id();
        F_Price_After_Tax = obj_sales_checked(*q, "PRICE_AFTER_TAX") ? '1' : '0';
        F_Obj_Dict_Id = q->Criteria_Text("OBJ_DICT_ID");
        F_Grp_By_Type = obj_sales_checked(*q, "GRP_BY_TYPE");
        F_Id_Fld_Name = q->Criteria_Text("ID_FLD_NAME");
        F_From_Date = q->Criteria_Text("FROM_DATE");
        F_To_Date = q->Criteria_Text("TO_DATE");
        // The advanced lines narrow every row's figures, not the list of rows.
        F_Advanced_SQL = Obj_Sales_Advanced_Sql(form.Extra_Where(), form.Extra_Obj_SQL());
        // Cleared only after F_Advanced_SQL has been built from them; the other way round
        // Row_Figures would compute its figures without the advanced conditions.
        form.set_Extra_Where({});
        form.set_Extra_Obj_SQL({});

        // By now every choice the row figures need has been copied; without the table only the
        // layout is left undone.
        o_rep_table* table = form.Table("Data_Table");
        if (table == nullptr) return;
        if (O_Rep_Column* free_qty = table->Column("FREE_QTY");
            free_qty && Show_Free_Qty() == Logic_False)
            free_qty->Hide_Item();
        // Each column is set explicitly to shown or hidden, so the result does not depend on the
        // state it was in before.
        for (const char* id : Detail_Columns)
            if (O_Rep_Column* c = table->Column(id))
                obj_sales_checked(*q, "SHOW_DETAILS") ? c->Show_Item() : c->Hide_Item();
        // Without a dimension the report is a plain list of attribute values with the group
        // hidden. With one, GRP_BY_TYPE decides which of the two codes heads the group and which
        // stands in OBJ_VAL: checked, the attribute groups and the dimension fills the rows;
        // unchecked, the reverse.
        const bool by_dimension = F_Obj_Sign != osEMPTY_SIGN;
        if (O_Rep_Column* obj_val = table->Column("OBJ_VAL"))
            obj_val->Fld_Name_Arab = obj_val->Fld_Name_Latin =
                by_dimension && F_Grp_By_Type ? F_Id_Fld_Name : F_Obj_Fld_Name;
        // The declared SQL is put back when there is a dimension, so a table that last held the
        // plain list query does not keep it.
        if (table->Query != nullptr)
            table->Query->set_SQL(by_dimension ? form.Pair().Report.Tables.front().SQL
                                               : Obj_Sales_List_Query());
        if (O_Rep_Group* group = table->Get_Group(0)) {
            by_dimension ? group->Show_Item() : group->Hide_Item();
            // With a dimension this is the opposite choice to OBJ_VAL's field above. The two must
            // change together, or group and rows would show the same code.
            const std::string key = F_Grp_By_Type ? F_Obj_Fld_Name : F_Id_Fld_Name;
            group->Fld_Name_Arab = group->Fld_Name_Latin = key;
            group->skip_fld_names = key;
            // The table pointer and the key are captured by value because the events run after
            // this method has returned. The caption is the code, two blanks and the name, both
            // taken from the current row.
            const auto caption = [this, table, key](T_Language side, std::string& value) {
                const std::string code = table->Current_Field_Text(key);
                value = code + "  " + Group_Names(code).Of(side);
            };
            group->Get_Data_Arab_Event = [caption](std::string& v) { caption(ARABIC, v); };
            group->Get_Data_Latin_Event = [caption](std::string& v) { caption(LATIN, v); };
        }
    }

    void Table_Events(TR_Declared_Pair&, o_rep_table& table) override {
        // The handler leaves its flag as it came and only prepares the figures and names that
        // Column_Value hands out for this row.
        table.Before_Print_Row = [this, &table](T_Logic&) { Row_Figures(table); };
    }

    bool Column_Value(const O_Rep_Column& column, T_Language side, O_Value& value) override {
        const std::string id = Upper_Text(column.Id());
        if (id == "ID_NAME") {
            value.set_AsText(F_Row_Names.Of(side));
            return true;
        }
        // The unit columns repeat their quantities, or stay empty.
        const std::string figure = id == "CASH_QTY_UNITS"         ? "CASH_QTY"
                                   : id == "RET_CREDIT_QTY_UNITS" ? "RET_CREDIT_QTY"
                                                                  : id;
        // Left to the column's own field, which Report_Start pointed at the attribute or the
        // dimension code.
        if (id == "OBJ_VAL") return false;
        long double number = 0;
        // The average discount is a text: it has no value without sales.
        if (id == "AVARAGE_DIS") {
            // Rounded to three decimals before it is formatted with three: 12.34567 becomes
            // 12.346.
            value.set_AsText(Sales_Figure_Column_Value(F_Data_Record, id, number)
                                 ? Format_Num_Decimals(3, false, Round_Num(3, number))
                                 : std::string());
            return true;
        }
        // A column that has no figure is cleared and still answered with true, so it stays blank.
        if (Sales_Figure_Column_Value(F_Data_Record, figure, number))
            value.set_AsNum(number);
        else
            value.Clear();
        return true;
    }

private:
    // The combo's position is the index into the report types. No combo, no choice (-1) or a
    // position past the end gives osEMPTY_SIGN, which the rest of the class takes as "no
    // dimension".
    int Chosen_Sign(const TQ_Declared_Pair& form) const {
        const O_ComboBox* types = obj_sales_combo(form, "REPORT_TYPE");
        const int index = types != nullptr ? types->Selected_Item() : -1;
        const auto& all = Obj_Sales_Report_Types();
        return index >= 0 && index < static_cast<int>(all.size())
                   ? Sales_Dimension_No(all[static_cast<std::size_t>(index)].Key)
                   : osEMPTY_SIGN;
    }

    // The dimension's codes in FROM_ID and TO_ID, hidden without one.
    void Report_Type_Change(TQ_Declared_Pair& form) {
        F_Obj_Sign = Chosen_Sign(form);
        const std::string dict_id = Sales_Dimension_Dict_Id(F_Obj_Sign);
        for (const char* id : {"FROM_ID", "TO_ID"}) {
            O_Control* c = form.Criteria(id);
            if (c == nullptr) continue;
            // The old dictionary and code go first: a code of the former dimension must not stay
            // behind as a bound for the new one. A hidden edit is therefore empty too, and
            // Before_Fire passes empty codes to the range filter.
            c->set_Dict_ID("");
            c->set_AsText("");
            if (dict_id.empty()) {
                c->Put_Mode(CONTROL_IS_HIDDEN);
                continue;
            }
            c->set_Dict_ID(dict_id);
            c->Put_Mode(CONTROL_IS_EDITED);
            // The edit is empty here, so validating it brings in the new dictionary's first code
            // for FROM_ID and its last for TO_ID.
            c->DoValidate();
        }
    }

    // The chosen attribute: its column of the items and its dictionary in FROM_OBJ and TO_OBJ.
    void Obj_Id_Validate(TQ_Declared_Pair& form) {
        // Column and dictionary are emptied before anything is looked up, so the early return
        // below cannot leave those of the former attribute.
        F_Obj_Fld_Name.clear();
        if (O_Control* dict = form.Criteria("OBJ_DICT_ID")) dict->set_AsText("");
        const O_ComboBox* objects = obj_sales_combo(form, "OBJ_ID");
        const int index = objects != nullptr ? objects->Selected_Item() : -1;
        // A borrowed pointer; F_Obj_List keeps the object. It stays null when nothing is chosen,
        // which hides both range edits.
        const O_Extra_Obj* obj = index >= 0 && index < static_cast<int>(F_Obj_List.size())
                                     ? F_Obj_List[static_cast<std::size_t>(index)].get()
                                     : nullptr;
        for (const char* id : {"FROM_OBJ", "TO_OBJ"}) {
            O_Control* c = form.Criteria(id);
            if (c == nullptr) continue;
            c->set_AsText("");
            c->Put_Mode(CONTROL_IS_HIDDEN);
            if (obj == nullptr) continue;
            c->set_Dict_ID(obj->F_Related_Dict);
            c->Put_Mode(CONTROL_IS_EDITED);
        }
        if (obj == nullptr || obj->F_Dict == nullptr) return;
        // An additional attribute is stored in the column named by ADD_Fld_name, any other in the
        // dictionary's AFld_Name.
        F_Obj_Fld_Name =
            obj->F_Is_Add == Logic_True ? obj->F_Dict->ADD_Fld_name() : obj->F_Dict->AFld_Name();
        if (O_Control* dict = form.Criteria("OBJ_DICT_ID")) dict->set_AsText(obj->F_Related_Dict);
        // A second pass, so that validation starts only when both edits, the column name and
        // OBJ_DICT_ID already belong to the new attribute.
        for (const char* id : {"FROM_OBJ", "TO_OBJ"})
            if (O_Control* c = form.Criteria(id)) c->DoValidate();
    }

    // The row's figures and the names its name column shows.
    void Row_Figures(const o_rep_table& table) {
        const std::string obj_value = table.Current_Field_Text(F_Obj_Fld_Name);
        // Without a dimension the key column is not read, and the dimension condition is built
        // from an empty value.
        const std::string dim_value =
            F_Obj_Sign != osEMPTY_SIGN ? table.Current_Field_Text(F_Id_Fld_Name) : std::string();
        Calc_Obj_Sales_Info(F_Session, F_Obj_Fld_Name, obj_value, F_From_Date, F_To_Date,
                            Obj_Sales_Dimension_Condition(F_Obj_Sign, dim_value), F_Advanced_SQL, 0,
                            '0', F_Price_After_Tax, F_Data_Record);
        // The name follows the code shown in OBJ_VAL, the reverse of Group_Names: the dimension's
        // name when grouping by attribute, else the attribute's.
        F_Row_Names = F_Obj_Sign != osEMPTY_SIGN && F_Grp_By_Type ? Dimension_Names(dim_value)
                                                                  : Obj_Names(obj_value);
    }

    T_Names Obj_Names(const std::string& code) const {
        T_Names names;
        // The Latin name is passed before the Arabic one. Both are strings, so swapping them would
        // compile and exchange the languages.
        Get_Dict_Code_Names(F_Session, F_Obj_Dict_Id, code, names.L, names.A);
        return names;
    }
    T_Names Dimension_Names(const std::string& code) const {
        T_Names names;
        Get_Sales_Dimension_Names(F_Session, F_Obj_Sign, code, names.L, names.A);
        return names;
    }
    // A group stands for an attribute value when grouping by it, else for a dimension value.
    T_Names Group_Names(const std::string& code) const {
        return F_Grp_By_Type ? Obj_Names(code) : Dimension_Names(code);
    }

    O_Extra_Objs F_Obj_List;
    // Set on the query side and read again while the report prints, as is F_Obj_Fld_Name;
    // Report_Start does not set either.
    int F_Obj_Sign = osEMPTY_SIGN;
    std::string F_Obj_Fld_Name;
    // Copies taken by Report_Start, so that printing a row does not go back to the query form's
    // controls.
    std::string F_Session, F_Obj_Dict_Id, F_Id_Fld_Name, F_From_Date, F_To_Date;
    bool F_Grp_By_Type = false;
    char F_Price_After_Tax = '0';
    Text_Lines F_Advanced_SQL;
    // Overwritten for every row, so it is valid only for the row being printed.
    SA_Sales_Info F_Data_Record;
    T_Names F_Row_Names;
};

}  // namespace

void Register_Sales_Obj_Sales_Hooks() {
    // The factory makes a new object on each call, so the choices held in its members are not
    // shared between two objects.
    Register_Pair_Hooks("Q_SA_OBJ_SALES", [] { return std::make_unique<Sales_Obj_Sales_Hooks>(); });
}

}  // namespace qzv
