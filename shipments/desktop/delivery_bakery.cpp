// The delivery document's bakery grids, their printing and the bakery items dialog.
#include "shipments/desktop/delivery_bakery.h"

#include <array>

#include "core/data_table.h"
#include "core/text_basics.h"
#include "directsales/desktop/money_set_forms.h"
#include "output/desktop/form_preprint.h"
#include "shipments/shipment_reads.h"
#include "ui/controls/pre_form.h"
#include "ui/forms/dialog_controls.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

// Lays the bakery items of a delivery document out as two grids of shipments by item, prints them,
// and shows item totals in a dialog. Fill_Bakery_Grids reads the stored rows, has
// Build_Bakery_Table turn them into one table, takes the names from the document grid and writes
// the table into both grids. Item columns are numbered straight on from the first grid into the
// second, and placing, filling and totalling derive the column ids from that numbering. The grids
// must be placed before they are filled, and filled before Print_Bakery_Summaries looks at their
// row counts.
constexpr const char* Bakery_Items_Form_Id = "A_DS_SHOW_PROGRAM_ITEMS";

// The grid's own column of a base id: "_2" after it in the second grid.
std::string Bakery_Grid_Col(const char* base, int grid) {
    // Only the shipment, distributor and place columns need the suffix; the item columns differ
    // between the grids by their running number.
    return std::string(base) + (grid == 2 ? "_2" : "");
}

// The two quantities cross over: the column QTY takes the stock quantity (ST_QTY of the read),
// while the read's own QTY goes to the hidden INV_QTY. Fill has to keep the same pairing.
constexpr T_Cash_Grid_Column Bakery_Items_Columns[] = {
    {"QTY", IS_NUM_EDIT, "ST_QTY", "الكمية", "Qty", CONTROL_IS_DISPLAYED_NON_STOP, 2, true},
    {"DS_SHIPMENT", IS_EDIT_COLUMN, "", "رقم البوليصة", "Shipment No", CONTROL_IS_ALWAYS_HIDDEN},
    {"INV_QTY", IS_NUM_EDIT, "QTY", "كمية الفاتورة", "Inv. Qty", CONTROL_IS_ALWAYS_HIDDEN, 2},
    {"ITEM_ID", IS_EDIT_COLUMN, "ITEM_ID", "الصنف", "Item", CONTROL_IS_DISPLAYED_NON_STOP, 0, false,
     false, "ST_ITEM"},
    {"ITEM_NAME", IS_EDIT_COLUMN, "ANAME", "الوصف", "Descr.", CONTROL_IS_DISPLAYED_NON_STOP},
};

}  // namespace

// The grid number must be 1 or 2: the ids test for 2, but the item numbers are calculated from the
// value itself. The form owns the grid; the parent only shows it.
O_Grid* Place_Bakery_Grid(O_Form& form, plat::WinControl* parent, int grid) {
    const std::string id = grid == 2 ? "TEMP_GRID_2" : "TEMP_GRID";
    auto* result = plat::Make<O_Grid>(&form);
    result->set_Name(id);
    result->set_Parent(parent);
    result->set_ID(id);
    result->SetBounds(8, 8, 900, 250);
    const std::string shipment = Bakery_Grid_Col("TEMP_DS_SHIPMENT", grid);
    const std::string distr = Bakery_Grid_Col("TEMP_DISTR_NAME", grid);
    const std::string place = Bakery_Grid_Col("TEMP_PLACE_NAME", grid);
    // The entries point into the three strings above, so those must live until
    // Add_Cash_Grid_Columns has returned.
    const T_Cash_Grid_Column fixed[] = {
        {shipment.c_str(), IS_EDIT_COLUMN, "", "رقم الشحنة", "Shipment No.",
         CONTROL_IS_DISPLAYED_NON_STOP, 0, false, false, "DS_SHIPMENT"},
        {distr.c_str(), IS_EDIT_COLUMN, "", "إسم الموزع", "Distr Name",
         CONTROL_IS_DISPLAYED_NON_STOP},
        {place.c_str(), IS_EDIT_COLUMN, "", "المكان", "Place", CONTROL_IS_DISPLAYED_NON_STOP},
    };
    Add_Cash_Grid_Columns(*result, fixed);
    // These two columns hold an Arabic and a Latin text in each row, which Fill_Bakery_Grids
    // writes separately.
    for (O_Column* name : {result->get_column_by_id(distr), result->get_column_by_id(place)})
        name->set_Single_Value(Logic_False);
    for (int i = 1; i <= Bakery_Items_Per_Grid; ++i) {
        // With fifteen items to a grid, column 1 of the second grid is item 1 + (2 - 1) * 15 = 16.
        // The captions stay blank here because the items are known only when the grid is filled.
        const std::string item = Bakery_Column_Id(i + (grid - 1) * Bakery_Items_Per_Grid);
        const T_Cash_Grid_Column column[] = {{item.c_str(), IS_NUM_EDIT, "", "", "",
                                              CONTROL_IS_DISPLAYED_NON_STOP, 2, true, false,
                                              "ST_QTY"}};
        Add_Cash_Grid_Columns(*result, column);
    }
    result->set_Append(Logic_False);
    return result;
}

// Both grids are emptied before the read, so an empty document id or a failed read leaves them
// without rows and without item captions. The answered table is empty in both cases; `result`
// tells them apart, being 0 for the empty id.
T_Bakery_Table Fill_Bakery_Grids(std::string_view session_id, std::string_view dlv_id,
                                 O_Grid& doc_grid, O_Grid& grid_1, O_Grid& grid_2, int& result) {
    std::array<O_Grid*, Bakery_Grids> grids{&grid_1, &grid_2};
    for (O_Grid* grid : grids) grid->Delete_Rows_data();
    O_Data_Table rows;
    // The condition limits the read to items whose PR_PART_NO is 'R'; other items of the delivery
    // do not reach the grids.
    result = Is_Empty_Text(dlv_id)
                 ? 0
                 : Get_Delivery_Items(session_id, dlv_id, "ITEM.PR_PART_NO = 'R'", rows);
    std::vector<T_Bakery_Read> reads;
    for (int r = 0; result == 0 && r < rows.Rows_Count(); ++r)
        reads.push_back({Trim_Text(rows.Get_Cell_AsText("DS_SHIPMENT", r)),
                         Trim_Text(rows.Get_Cell_AsText("DISTR_ID", r)),
                         Trim_Text(rows.Get_Cell_AsText("ITEM_ID", r)),
                         rows.Get_Cell_AsNum("QTY", r),
                         Trim_Text(rows.Get_Cell_AsText("ITEM_ANAME", r)),
                         Trim_Text(rows.Get_Cell_AsText("ITEM_LNAME", r))});
    T_Bakery_Table table = Build_Bakery_Table(reads);
    // The names of a shipment listed in the document come from its row there.
    O_Column* doc_names = doc_grid.get_column_by_id("DISTR_NAME");
    O_Column* doc_places = doc_grid.get_column_by_id("DS_SHIPMENT_PLACE_NAME");
    // The names go into the table before any grid row is written, since the rows below take them
    // from there. The first document row with the shipment number wins; a shipment with no such
    // row keeps the names the table was built with.
    for (T_Bakery_Shipment& shipment : table.Shipments)
        for (int row = 1; row <= doc_grid.Row_Count(); ++row) {
            if (Trim_Text(doc_grid.Get_astext("DS_SHIPMENT", row)) != shipment.Shipment) continue;
            shipment.Distr_AName = Trim_Text(doc_names->Get_AText(row));
            shipment.Distr_LName = Trim_Text(doc_names->Get_LText(row));
            shipment.Place_AName = Trim_Text(doc_places->Get_AText(row));
            shipment.Place_LName = Trim_Text(doc_places->Get_LText(row));
            break;
        }
    for (int grid = 1; grid <= Bakery_Grids; ++grid) {
        O_Grid& target = *grids[static_cast<std::size_t>(grid - 1)];
        // Columns past the last item get blank captions, which also removes those of an earlier
        // fill. With 18 items, the second grid captions columns 16 to 18 and blanks 19 to 30.
        for (int i = 1; i <= Bakery_Items_Per_Grid; ++i) {
            const int n = i + (grid - 1) * Bakery_Items_Per_Grid;
            O_Column* column = target.get_column_by_id(Bakery_Column_Id(n));
            const bool shown = static_cast<std::size_t>(n) <= table.Items.size();
            const T_Bakery_Item* item =
                shown ? &table.Items[static_cast<std::size_t>(n - 1)] : nullptr;
            column->Caption().Assign(item ? item->AName : "", item ? item->LName : "");
            column->Refresh_Caption();
        }
        for (const T_Bakery_Grid_Row& line : Bakery_Grid_Rows(table, grid)) {
            const int row = target.Get_New_Row();
            target.Set_astext(Bakery_Grid_Col("TEMP_DS_SHIPMENT", grid), row,
                              line.Shipment->Shipment);
            O_Column* distr = target.get_column_by_id(Bakery_Grid_Col("TEMP_DISTR_NAME", grid));
            distr->Set_AText(row, line.Shipment->Distr_AName);
            distr->Set_LText(row, line.Shipment->Distr_LName);
            O_Column* place = target.get_column_by_id(Bakery_Grid_Col("TEMP_PLACE_NAME", grid));
            place->Set_AText(row, line.Shipment->Place_AName);
            place->Set_LText(row, line.Shipment->Place_LName);
            // The item index in a grid row counts from 1 within its grid, so it needs the same
            // shift as the captions: index 3 in the second grid is column 18.
            for (const auto& [i, qty] : line.Qty)
                target.Set_asnum(Bakery_Column_Id(i + (grid - 1) * Bakery_Items_Per_Grid), row,
                                 qty);
        }
        // Totals are taken after the last row and for unused columns too, so that no total of an
        // earlier fill remains.
        for (int i = 1; i <= Bakery_Items_Per_Grid; ++i)
            target.get_column_by_id(Bakery_Column_Id(i + (grid - 1) * Bakery_Items_Per_Grid))
                ->Calc_Total();
    }
    return table;
}

// The table and the grids must come from the same Fill_Bakery_Grids call: the table decides
// whether anything is printed, the row counts which layouts are.
void Print_Bakery_Summaries(o_preForm& form, const T_Bakery_Table& table, O_Grid& grid_1,
                            O_Grid& grid_2) {
    if (table.Items.empty()) return;
    // The layouts' item columns share the grid's width (Bakery_Column_Width); the columns beyond
    // the items and their totals are left out of the page.
    if (grid_1.Row_Count() > 0) Print_Preprinted_Layout(form, "DS_SHIPMENT_DLV_BAKE");
    if (grid_2.Row_Count() > 0) Print_Preprinted_Layout(form, "DS_SHIPMENT_DLV_BAKE_2");
}

// ---- The bakery items dialog -------------------------------------------------------------------

TA_DS_Show_bakery_Items::TA_DS_Show_bakery_Items(plat::Component* owner) : O_PForm(owner) {}

void TA_DS_Show_bakery_Items::Design() {
    Set_Dialog_Frame(this, Bakery_Items_Form_Id, 640, 420, "أصناف البيكري", "Bakery Items");
    O_PFrmProp* prop = Place_Process_Properties(this, Bakery_Items_Form_Id);
    // The dialog only displays, so there is nothing for the process button to run.
    prop->OnStartForm = [this](plat::Component*) { Hide_Button("SYS_BTN_PROCESS"); };
    GRID_DATA = plat::Make<O_Grid>(this);
    GRID_DATA->set_Name("GRID_DATA");
    GRID_DATA->set_Parent(this);
    GRID_DATA->set_ID("GRID_DATA");
    GRID_DATA->SetBounds(8, 40, 620, 370);
    Add_Cash_Grid_Columns(*GRID_DATA, Bakery_Items_Columns);
    GRID_DATA->set_Append(Logic_False);
}

// Rows are added only after a successful read, but the total is recalculated either way, so it
// matches an empty grid after a failure.
int TA_DS_Show_bakery_Items::Fill() {
    GRID_DATA->Delete_Rows_data();
    O_Data_Table rows;
    const int result = Get_Bakery_Item_Totals(session_id(), Shipments, rows);
    O_Column* name = GRID_DATA->get_column_by_id("ITEM_NAME");
    for (int r = 0; result == 0 && r < rows.Rows_Count(); ++r) {
        const int row = GRID_DATA->Get_New_Row();
        GRID_DATA->Set_astext("ITEM_ID", row, Trim_Text(rows.Get_Cell_AsText("ITEM_ID", r)));
        GRID_DATA->Set_asnum("QTY", row, rows.Get_Cell_AsNum("ST_QTY", r));
        GRID_DATA->Set_asnum("INV_QTY", row, rows.Get_Cell_AsNum("QTY", r));
        name->Set_AText(row, Trim_Text(rows.Get_Cell_AsText("ANAME", r)));
        name->Set_LText(row, Trim_Text(rows.Get_Cell_AsText("LNAME", r)));
    }
    GRID_DATA->get_column_by_id("QTY")->Calc_Total();
    return result;
}

// Shipments has to be set before Fill, which reads it. ShowModal returns when the dialog is
// closed, and the owning pointer then frees the form.
void Show_Bakery_Items(std::string_view session_id, const std::vector<std::string>& shipments,
                       T_Language language) {
    plat::Owned<TA_DS_Show_bakery_Items> form =
        Make_Session_Dialog<TA_DS_Show_bakery_Items>(session_id);
    form->set_Language(language);
    form->Shipments = shipments;
    form->Start_Form(form.get());
    form->Fill();
    form->ShowModal();
}

}  // namespace qzv
