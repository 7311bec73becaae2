// The load-columns form: it writes a grid's import layout file without editing text. The
// grid's columns are listed on one side; the operator moves the columns an import source holds
// to the other side, in the order of the source's columns, and the process button writes that
// list as the layout file, one column name a line. The grid opens it through its opener hook.
#pragma once

#include <string>
#include <string_view>

#include "ui/forms/process_form.h"

namespace qzv {

class O_Custom_Grid;
class O_Label;
class o_panel_order_list;

class TO_Grid_Load_Columns_Form : public O_PForm {
protected:
    explicit TO_Grid_Load_Columns_Form(plat::Component* owner);

public:
    ~TO_Grid_Load_Columns_Form() override;

    // The form's components at their places: the properties component with the start and
    // process handlers, the two captions and the order panel.
    void Design() override;

    // The grid whose layout is edited (not owned; forgotten when it goes).
    O_Custom_Grid* Grid() const { return F_Grid; }
    void set_Grid(O_Custom_Grid* grid);
    // The layout file the process writes.
    const std::string& F_Ini_File() const { return f_ini_file; }

    // ---- Handlers.
    // The clear button hidden; with a grid, its columns listed and its existing layout
    // chosen; the first chosen column selected.
    void FormStart(plat::Component* sender);
    // The chosen columns written as the layout file; the form closes when that succeeded, else
    // the failure is shown with the file's name and the process fails (the form stays open).
    void FormDoIt(plat::Component* sender);
    // The language change, then the available columns take the focus.
    void Set_Lang(T_Language language) override;

    // ---- Steps of the start.
    // The form takes the grid's owner module; the grid's listed columns become the available
    // items (value: the component name upper-cased; texts: the captions of the two system
    // languages).
    void Fill_Grid_Columns();
    // The layout file of the grid (as it exists on disk, found ignoring case); the names it
    // holds that are available are moved to the chosen side in file order.
    void Load_Selected_Columns();

    // ---- Components.
    O_PFrmProp* O_PFrmProp1() const { return F_PFrmProp1; }
    O_Label* O_Label1() const { return F_Label1; }
    O_Label* O_Label2() const { return F_Label2; }
    o_panel_order_list* LOAD_ORDER_LIST() const { return F_LOAD_ORDER_LIST; }

    void Notification(plat::Component* c, plat::Operation op) override;

private:
    O_PFrmProp* F_PFrmProp1 = nullptr;                // owned as a component
    O_Label* F_Label1 = nullptr;                      // owned as a component
    O_Label* F_Label2 = nullptr;                      // owned as a component
    o_panel_order_list* F_LOAD_ORDER_LIST = nullptr;  // owned as a component
    O_Custom_Grid* F_Grid = nullptr;                  // not owned
    std::string f_ini_file;
};

// Opens the load-columns form for the grid: made without owner in the grid's session and
// language, shown modally with its start step, freed when it closes.
void Show_Grid_Load_Columns_Form(O_Custom_Grid& grid);
// Makes Show_Grid_Load_Columns_Form the grid's opener of the form.
void Install_Grid_Load_Columns_Form();

}  // namespace qzv
