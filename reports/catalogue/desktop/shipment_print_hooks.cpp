// The shipment print's hooks.
#include "reports/catalogue/desktop/shipment_print_hooks.h"

#include <memory>
#include <string>

#include "core/field_records.h"
#include "core/numbers.h"
#include "core/text_basics.h"
#include "core/typed_values.h"
#include "data/query.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "directsales/kernel/stock_queries.h"
#include "reports/catalogue/desktop/declared_report_form.h"
#include "reports/catalogue/desktop/pair_hooks.h"
#include "reports/catalogue/shipment_print.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_table.h"
#include "reports/engine/report.h"

namespace qzv {

namespace {

// Runs the tables of the shipment print for the page's shipment and works out the document type
// and three quantities of the item rows. Report_Start keeps the session and the header query,
// which the parameter callbacks set in Table_Events read when a table's query is prepared. For
// O_REP_TABLE1 a callback before each row fills the transaction type and the quantities.
// Column_Value only reads that row state, so the callback must come before the row's columns.
class Shipment_Print_Hooks : public T_Pair_Hooks {
public:
    void Report_Start(TR_Declared_Pair& form) override {
        F_Session = form.session_id();
        F_Header = form.Form_Report()->Query;
    }
    void Table_Events(TR_Declared_Pair&, o_rep_table& table) override {
        // Each table's query takes the shipment of the page as its parameter.
        table.OnAssign_Query_Flds = [this](o_rep_table&, O_Flds& params) {
            // The header is read when the callback runs, not when it is bound, so each page passes
            // its own shipment. Without a header query the parameter is empty text.
            const std::string shipment =
                F_Header != nullptr ? Trim_Text(F_Header->AsText("DS_SHIPMENT")) : std::string();
            // An existing parameter is overwritten, so a repeated call does not add a second one.
            if (O_Fld* fld = params.Fld_Is_Exist("DS_SHIPMENT"))
                fld->set_AsText(shipment);
            else
                params.Add_Text_Fld("DS_SHIPMENT", shipment);
        };
        // Only the items table feeds the row state; the other tables stop here with just their
        // parameter.
        if (!Same_Text(table.Id(), "O_REP_TABLE1")) return;
        F_Items = &table;
        table.Before_Print_Row = [this](T_Logic&) { Read_Item_Row(); };
    }
    bool Column_Value(const O_Rep_Column& column, T_Language side, O_Value& value) override {
        if (Same_Text(column.Id(), "DOC_TYPE")) {
            // A type without a dictionary, or a dictionary the session lacks, prints an empty
            // text. The column still counts as handled.
            const std::string_view dict_id = Ship_Print_Doc_Type_Dict(F_Trans_Type);
            const O_Dict* dict = dict_id.empty() ? nullptr : Get_Dict_By_Id(F_Session, dict_id);
            value.set_AsText(dict == nullptr  ? std::string()
                             : side == ARABIC ? dict->Obj_Name().AText()
                                              : dict->Obj_Name().LText());
            return true;
        }
        // A pointer to member picks the figure, so one assignment below serves the three columns.
        // It stays null for other columns, which are declined.
        long double T_Ship_Print_Qtys::*figure = nullptr;
        if (Same_Text(column.Id(), "STOCK_DLV_QTY"))
            figure = &T_Ship_Print_Qtys::Stock_Dlv_Qty;
        else if (Same_Text(column.Id(), "TOTAL_RCV_QTY"))
            figure = &T_Ship_Print_Qtys::Total_Rcv_Qty;
        else if (Same_Text(column.Id(), "RSRV_QTY"))
            figure = &T_Ship_Print_Qtys::Rsrv_Qty;
        // Rows other than a credit invoice's leave the three quantities without a value.
        if (figure == nullptr || !F_Qtys.Has_Values) return false;
        value.set_AsNum(F_Qtys.*figure);
        return true;
    }

private:
    void Read_Item_Row() {
        // Must be read first: it decides below whether the issued quantity is looked up, and it is
        // passed on to the calculation.
        F_Trans_Type = Trim_Text(F_Items->Field_Text("FLAG_TYPE"));
        const long double inv_qty = Text_To_Num(F_Items->Field_Text("INV_QTY"));
        const long double inv_st_qty = Text_To_Num(F_Items->Field_Text("INV_ST_QTY"));
        // Only "CR" rows ask for the issued quantity by document and item; the others pass 0.
        const long double issued =
            F_Trans_Type == "CR"
                ? Get_Inv_Item_Issued_Qty(F_Session, "CR", Trim_Text(F_Items->Field_Text("DOC_ID")),
                                          Trim_Text(F_Items->Field_Text("ITEM_ID")))
                : 0;
        // Replaced whole for each row, so no figure of the row before can be printed.
        F_Qtys = Ship_Print_Item_Qtys(F_Trans_Type, inv_qty, inv_st_qty, issued);
    }

    std::string F_Session;
    const O_Query* F_Header = nullptr;
    const o_rep_table* F_Items = nullptr;
    std::string F_Trans_Type;
    T_Ship_Print_Qtys F_Qtys;
};

}  // namespace

// Each factory call gives a new object with its own header and row state.
void Register_Shipment_Print_Hooks() {
    Register_Pair_Hooks("Q_DS_SHIPMENT_PRINT",
                        [] { return std::make_unique<Shipment_Print_Hooks>(); });
}

}  // namespace qzv
