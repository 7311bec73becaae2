// The process forms that update the item master from the first worksheet of a spreadsheet:
// "P_DS_ITEMS_PRICES_LOAD" sets each listed item's price, BV and BP, "P_DS_ITEMS_CAN_DLV" marks
// the listed items deliverable and can clear that mark for all items. "Load From Excel" reads
// the sheet into rows held by the form and either shows them in the grid for a later process
// or, with "Save with loading", applies them at once.
#pragma once

#include <string>

#include "core/data_table.h"
#include "ui/forms/process_form.h"

namespace qzv {

class O_CHECKBOX;
class O_Column;
class O_Flds;
class O_Grid;
class O_UserBtn;

class O_Item_Sheet_Load_Form : public O_PForm {
protected:
    explicit O_Item_Sheet_Load_Form(plat::Component* owner);

    // The frame, the properties with their hooks, the load button, the box and the grid with
    // its item, name and counter columns.
    void Design_Sheet_Form(const char* form_id, const char* props_id, const char* a_caption,
                           const char* l_caption);
    // The in-memory columns of the form's sheet.
    virtual void Define_Sheet_Columns(O_Data_Table& rows) = 0;
    // The rows applied to the item master: 0 or the failure.
    virtual int Apply_Sheet_Rows(const O_Data_Table& rows) = 0;
    // After a good process, once the form is cleared.
    virtual void After_Commit_Done() {}
    // What the form shows of a row's item (ANAME, LNAME, VOLUM, WEIGHT and PRICE read) beside
    // its name.
    virtual void Show_Item_Values(int row, const O_Flds& item) { (void)row, (void)item; }

public:
    void Notification(plat::Component* c, plat::Operation op) override;

    // ---- Handlers.
    // Asks for the workbook and loads it; cancel does nothing.
    void o_button1Click(plat::Component* sender);
    // The workbook's first sheet into the rows, then shown in the grid or applied at once.
    void Load_Workbook(const std::string& file_name);
    // An item cell: its name shown; an unknown item is refused.
    void ITEM_ID_COLValidate(O_Column* column, int row, T_Logic& ok);
    // The loaded rows applied; a failure becomes the session's error.
    void Save_Data(plat::Component* sender);

    const O_Data_Table& Sheet_Rows() const { return f_rows; }

    O_UserBtn* o_button1 = nullptr;  // owned as components
    O_CHECKBOX* SAVE_WITH_LOADING = nullptr;
    O_Grid* ITEMS_GRID = nullptr;

protected:
    O_Data_Table f_rows;
};

class TP_DS_ITEMS_PRICES_LOAD : public O_Item_Sheet_Load_Form {
protected:
    explicit TP_DS_ITEMS_PRICES_LOAD(plat::Component* owner);

    void Define_Sheet_Columns(O_Data_Table& rows) override;
    int Apply_Sheet_Rows(const O_Data_Table& rows) override;
    void After_Commit_Done() override;
    // The item's current BP, BV and price.
    void Show_Item_Values(int row, const O_Flds& item) override;

public:
    void Design() override;
    // The process button enabled exactly when the box is unchecked.
    void SAVE_WITH_LOADINGChange(plat::Component* sender);
};

class TP_DS_ITEMS_CAN_DLV : public O_Item_Sheet_Load_Form {
protected:
    explicit TP_DS_ITEMS_CAN_DLV(plat::Component* owner);

    void Define_Sheet_Columns(O_Data_Table& rows) override;
    int Apply_Sheet_Rows(const O_Data_Table& rows) override;

public:
    void Design() override;
    // After "Are You Sure ?", the mark cleared for every item at once, outside any process.
    void Remove_all_btnClick(plat::Component* sender);

    O_UserBtn* Remove_all_btn = nullptr;  // owned as a component
};

}  // namespace qzv
