// The bakery summary of the delivery document on screen and on paper: the two grids of shipments
// by bakery item (shipments/bakery_summary.h), rebuilt from the stored document, and their print
// layouts; and the dialog showing the bakery items' totals of a list of shipments.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shipments/bakery_summary.h"
#include "ui/forms/process_form.h"

namespace plat {
class WinControl;
}

namespace qzv {

class O_Form;
class O_Grid;
class o_preForm;

// The bakery grid 1 ("TEMP_GRID") or 2 ("TEMP_GRID_2") of the form, on the parent: shipment,
// distributor, place and the fifteen item columns, display only, not saved.
O_Grid* Place_Bakery_Grid(O_Form& form, plat::WinControl* parent, int grid);

// Empties both grids and fills them from the stored delivery document: a row per shipment with
// a bakery quantity in the grid's items, the names of the document grid's row (columns
// DS_SHIPMENT, DISTR_NAME, DS_SHIPMENT_PLACE_NAME), the item columns captioned with the items'
// short names. The matrix is answered; the read's code in `result`.
T_Bakery_Table Fill_Bakery_Grids(std::string_view session_id, std::string_view dlv_id,
                                 O_Grid& doc_grid, O_Grid& grid_1, O_Grid& grid_2, int& result);

// Prints the first grid's summary ("DS_SHIPMENT_DLV_BAKE") when it has rows, then the second's
// ("DS_SHIPMENT_DLV_BAKE_2"); nothing without bakery items.
void Print_Bakery_Summaries(o_preForm& form, const T_Bakery_Table& table, O_Grid& grid_1,
                            O_Grid& grid_2);

// The bakery items of a list of shipments with their total quantities, one row per item.
class TA_DS_Show_bakery_Items : public O_PForm {
protected:
    explicit TA_DS_Show_bakery_Items(plat::Component* owner);

public:
    void Design() override;
    // The grid filled for Shipments; the read's code. An empty list leaves it empty.
    int Fill();

    std::vector<std::string> Shipments;
    O_Grid* GRID_DATA = nullptr;  // owned as a component
};

// The dialog for the shipments, shown modally and freed.
void Show_Bakery_Items(std::string_view session_id, const std::vector<std::string>& shipments,
                       T_Language language);

}  // namespace qzv
