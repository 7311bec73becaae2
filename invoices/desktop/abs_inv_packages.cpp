// The retail packages of a new sale: the package units of the retail levels that the invoice's BP
// lifts the distributor to, above what his own BP of the period already reached, become package
// lines; an invoice that lifts him no level has none.
#include <algorithm>
#include <memory>
#include <string>

#include "core/numbers.h"
#include "core/scoped_setting.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/query.h"
#include "data/sql_runners.h"
#include "directsales/kernel/bonus_levels.h"
#include "invoices/desktop/abs_inv_form.h"
#include "invoices/inv_line_kinds.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

void TD_E_ABS_INV::Apply_Retail_Packages() {
    if (RecExist() == Logic_True || Is_Return_Invoice(Inv_Type())) return;
    const int package_type = Str_To_Int(DS_Param("DS_PACKAGE_TYPE"));
    if (package_type == 0) return;
    if (!F_Retail_Bonuses) {
        F_Retail_Bonuses = std::make_unique<C_DS_Retail_Bonuses>(session_id());
        F_Retail_Bonuses->Load();
    }
    const int reached = F_Retail_Bonuses->Index_By_BP(Personal_And_Invoice_BP());
    int own = F_Retail_Bonuses->Index_By_BP(Str_To_Num(Ctrl_Text("PERSONAL_BP")));
    if (reached == own) {
        Remove_Package_Rows();
        return;
    }
    if (package_type != 1) return;
    // The levels whose packages this invoice already got are not given again.
    own = std::max(own, F_Last_Retail_Level);
    F_Last_Retail_Level = reached;
    for (int level = std::max(own + 1, 0); level <= reached && level < F_Retail_Bonuses->Count();
         ++level)
        Add_Package_Items(F_Retail_Bonuses->Get_Retail_Bonus(level)->Package_Id);
}

void TD_E_ABS_INV::Add_Package_Items(std::string_view package_id) {
    const Text_Lines read{"Select A.ITEM_ID, A.QTY", "From &DS_PACKAGE_UNIT_ITEMS_TBL A",
                          "Where A.PACKAGE_UNIT_ID = " + Sql_Text_Literal(package_id),
                          "Order By A.COUNTER"};
    O_Query rows;
    if (Open_Sql_Lines(session_id(), read, nullptr, rows) != 0) return;
    Scoped_Setting<T_Logic> no_duplicates(F_Check_Duplicate, Logic_False);
    for (; !rows.Eof(); rows.Next()) {
        const std::string item = rows.AsText_trim("ITEM_ID");
        if (item.empty()) continue;
        const int row = f_grid->Get_New_Row();
        if (row <= 0) return;
        set_Cell_Text("ITEM_ID", row, item);
        T_Logic ok = f_grid->get_column_by_id("ITEM_ID")->Validate_Cell(row);
        if (ok == Logic_True) {
            Remember_Item(item);
            // Set after the item, whose validation starts the line afresh.
            set_Cell_Num("GIFT_TYPE", row, ilkRetail_Package);
            ok = f_grid->get_column_by_id("GIFT_TYPE")->Validate_Cell(row);
            // A package line is free: its quantity brings no further package.
            set_Cell_Text("IS_GIFT", row, "1");
        }
        if (ok == Logic_True) {
            set_Cell_Num("QTY", row, rows.AsNum("QTY"));
            ok = f_grid->get_column_by_id("QTY")->Validate_Cell(row);
        }
        if (ok == Logic_True)
            Paint_Row(row);
        else
            f_grid->Force_Delete_Row(row);
    }
}

void TD_E_ABS_INV::Remove_Package_Rows() { Remove_Gift_Rows({ilkRetail_Package, ilkGift}); }

}  // namespace qzv
