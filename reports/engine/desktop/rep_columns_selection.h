// The column selection of a report: the operator picks and orders the columns the first table
// of a report query form's report shows, and keeps the choice under a layout id as a column
// layout of the report form (reports/engine/rep_column_layouts.h). The layouts saved already
// are listed; one is loaded for editing by its id or by a double click.
#pragma once

#include <string>

#include "ui/forms/process_form.h"

namespace qzv {

class O_ListBox;
class O_Rep_Column;
class O_ROForm;
class O_RQForm;
class O_Text_EDIT;
class O_UserBtn;

class TO_Rep_columns_selection : public O_PForm {
protected:
    explicit TO_Rep_columns_selection(plat::Component* owner);

public:
    ~TO_Rep_columns_selection() override;
    // The utility form's flags: no control attributes, no approval mail, no control security.
    void Create() override;
    // The properties "O_DICT_FIELDS_FORM" and the controls at their places.
    void Design() override;

    // The report output form whose report it edits (not owned; forgotten when it goes).
    O_ROForm* rep_form() const { return F_rep_form; }
    void set_rep_form(O_ROForm* form);

    // ---- Handlers.
    // The saved layouts of the report form listed, then its columns.
    void FormStart(plat::Component* sender);
    // The layout written; the form closes, whether or not it was.
    void FormDoIt(plat::Component* sender);
    void SELECTION_IDValidate(O_Control* sender, T_Logic& ok);
    // The selected entry's id into SELECTION_ID, which is validated (the layout loads).
    void FILES_LISTDblClick(plat::Component* sender);
    // The selected column added; the selection moves to the next column.
    void Sel_BtnClick(plat::Component* sender);
    void Up_BtnClick(plat::Component* sender);
    void Down_BtnClick(plat::Component* sender);
    void Del_Selected_btnClick(plat::Component* sender);

    // ---- Steps.
    // The report's first table's columns into OBJ_LIST, keyed by their component names.
    void Fill_Columns_List();
    // The layouts of the form into the list by their ids, after an empty entry when any.
    void Fill_Selections_List(const std::string& form_name, O_ListBox& list);
    // Entry i of OBJ_LIST selected and added to SELECTED_LIST unless there already; -1 for an
    // index outside the list, else i.
    int Add_Selected_Column(int index);
    // SELECTED_LIST filled with the columns of the layout of SELECTION_ID that the report has.
    void Load_Selection();
    // The column of the report's first table of that id; none.
    O_Rep_Column* Find_Selection_Column(const std::string& key) const;
    // The chosen columns written as the layout of SELECTION_ID; with an empty id the message
    // "Empty Selection No" and nothing written. 0, or the error of the write.
    int Save_Selection();

    O_PFrmProp* O_PFrmProp1 = nullptr;  // the components are owned by the form
    O_ListBox* FILES_LIST = nullptr;
    O_Text_EDIT* SELECTION_ID = nullptr;
    O_ListBox* OBJ_LIST = nullptr;
    O_ListBox* SELECTED_LIST = nullptr;
    O_UserBtn* Sel_Btn = nullptr;
    O_UserBtn* Up_Btn = nullptr;
    O_UserBtn* Down_Btn = nullptr;
    O_UserBtn* Del_Selected_btn = nullptr;

    void Notification(plat::Component* c, plat::Operation op) override;

private:
    O_ROForm* F_rep_form = nullptr;  // not owned
};

// Opens the selection for the query form's report output form: in the query form's session
// and language, shown modally, freed when it closes.
void Show_Rep_Columns_Selection(O_RQForm& query_form);

}  // namespace qzv
