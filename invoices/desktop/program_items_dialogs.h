// The two programme item dialogs the invoice form opens: the list of the programme items a
// distributor has received in the current programme window, and the swap of a programme item on
// the invoice for another item of the same item category (within the store's balance). Both are
// modal and live for one showing; the swap changes only the invoice's grid in memory.
#pragma once

#include <string>
#include <string_view>

#include "ui/forms/process_form.h"

namespace qzv {

class C_DS_Offer_BP_List;
class O_Column;
class O_Grid;

// Programme items: BALANCE_GRID lists the distributor's programme lines of the window around the
// date, newest first, with their programme and choice.
class TA_DS_Show_Program_Items : public O_PForm {
protected:
    explicit TA_DS_Show_Program_Items(plat::Component* owner);

public:
    void Design() override;
    // The grid filled for F_Distr_Id and F_Doc_Date; the read's result.
    int Fill();

    std::string F_Distr_Id;
    std::string F_Doc_Date;
    O_Grid* BALANCE_GRID = nullptr;  // owned as a component
};

// Item swap: ITEMS_OFFER_GRID holds one row per programme line of the invoice whose item has a
// category in its programme offer; OTHER_ITEM, the only editable column, takes another item of
// that category. The process applies the swaps to the invoice grid and closes the dialog.
class TA_DS_Change_Program_Items : public O_PForm {
protected:
    explicit TA_DS_Change_Program_Items(plat::Component* owner);

public:
    void Design() override;
    // One row per programme line (GIFT_TYPE 8) of Invoice_Grid whose item has a category in
    // its offer of Offer_Program_List.
    void Fill();
    // Each row whose OTHER_ITEM differs from its ITEM_ID changes the invoice's programme line
    // of the item: the other item, its Arabic name, and ST_QTY the smaller of QTY and the other
    // item's balance in Store_Id; the changed cells kept as their saved values.
    void O_PFrmProp1DoIt(plat::Component* sender);
    void O_PFrmProp1After_Commit(plat::Component* sender);
    // OTHER_ITEM validated as an item of the row's category, its name shown.
    void OTHER_ITEM_Valid(O_Column* column, int row, T_Logic& ok);
    void OTHER_ITEMSearch_Query_Filter_Event(O_CustomControl* sender, O_Flds& fields);
    void OTHER_ITEMvalid_Filter_Event(O_CustomControl* sender);

    O_Grid* Invoice_Grid = nullptr;  // not owned
    std::string Store_Id;
    C_DS_Offer_BP_List* Offer_Program_List = nullptr;  // not owned
    O_Grid* ITEMS_OFFER_GRID = nullptr;                // owned as a component

private:
    // The category of the grid's current row.
    std::string Current_Category();
};

// The programme items dialog for the distributor and date, shown modally and freed.
void Show_Program_Items(std::string_view session_id, std::string_view distr_id,
                        std::string_view date, T_Language language);
// The swap dialog for the invoice's grid and programme offers, shown modally and freed.
void Change_Program_Items(std::string_view session_id, std::string_view store_id,
                          O_Grid* invoice_grid, C_DS_Offer_BP_List* offer_program_list,
                          T_Language language);

}  // namespace qzv
