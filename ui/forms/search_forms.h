// The query search form: the form a control opens to pick a code. It holds what the control
// hands over (session, language, master table, dictionary, who opened it), its paged search grid
// (which keeps the control's filter fields and events, the where lines and the columns with their
// start modes and key column), the search edit of its tool bar, one search control above each
// visible column when asked, and the column filter dialog; it hands the chosen rows back to the
// calling control or the calling grid's rows. Search forms are registered form classes
// ("T" + id).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/enumerations.h"
#include "core/field_records.h"
#include "core/text_basics.h"
#include "core/text_search.h"
#include "platform/component/component.h"
#include "ui/controls/control_search.h"
#include "ui/forms/med_form.h"
#include "ui/grids/query_search_grid.h"

namespace qzv {

class O_EDIT;
class O_Form;
class O_SForm_ToolBar;
class O_Table_Info;
class TQ_Extra_Col_Filter;

// The chosen records (each location holds its record's fields) handed to whoever opened the
// search; Ok '0' refuses the choice.
using T_Search_Choice_Event =
    std::function<void(O_Query_Search_Form* Form, const o_rec_location_list& Chosen, T_Logic& Ok)>;

class O_Query_Search_Form : public O_MedForm {
protected:
    explicit O_Query_Search_Form(plat::Component* owner);

public:
    ~O_Query_Search_Form() override;

    // The search form kind on the middle form layer, without form security: its tool bar with
    // the search edit, the buttons bound to the grid's moves, the filters and the choice, and
    // the filter dialog.
    void Create() override;

    // ---- Virtual operations of this level, in slot order.
    // Run once by the constructor; nothing here.
    virtual void Search_Init_Hook() {}
    // The typed text: the window jumps to the first row that starts with it; a text that no
    // row starts with is taken back. Nothing when the session ignores incremental search.
    virtual void Incremental_Search();
    // F5: removes a filter that is on; otherwise the conditions of the search controls and of
    // the search edit become the grid's only filter line. The grid loads again.
    virtual void Filter_Search();
    // F10: the column filter dialog, shown modally; its conditions become the grid's filter
    // lines.
    virtual void Show_Extra_Filter();
    // The chosen row's key into the calling data control; '1' (the form closes).
    virtual T_Logic Choose_Into_Control();
    // The marked rows into the calling grid's rows from its current row on; '1' when a row
    // was filled, else the last validation's answer.
    virtual T_Logic Choose_Into_Grid_Rows();

    T_Search_Parent_Type Parent_Type() const { return F_Parent_Type; }
    void set_Parent_Type(T_Search_Parent_Type type) { F_Parent_Type = type; }
    // The control the search was opened from (not owned; forgotten when it goes).
    O_CustomControl* Parent_Control() const { return F_Parent_Control; }
    void set_Parent_Control(O_CustomControl* control);
    O_Form* Parent_Form() const { return F_Parent_Form; }
    void set_Parent_Form(O_Form* form);

    // The form's search grid (a child of the form) and the search edit of its tool bar.
    O_Query_Search_Grid& Search_grid() const { return *F_Search_grid; }
    O_EDIT* Search_Edit() const { return F_Search_Edit; }
    O_SForm_ToolBar* Search_Bar() const { return F_Bar; }
    // A drop-down list of a derived form: Up and Down typed in it stay its own.
    void set_Choose_Index(plat::Control* control) { F_Choose_Index = control; }
    T_Logic create_search_ctrls() const { return f_create_search_ctrls; }
    // Stored; the grid's rows are fitted again.
    void set_create_search_ctrls(T_Logic on);
    // The search controls above the visible columns (owned by the form).
    const std::vector<O_CustomControl*>& Search_Ctrls() const { return f_search_ctrl_list; }
    TQ_Extra_Col_Filter& Extra_Filter_Form() const { return *F_Extra_Filter_Form; }
    // The fields of the chosen row.
    const O_Flds& Selected_Flds() const { return F_Selected_Flds; }

    // Binds the search edit to the dictionary (a plain text without one), upper-case input on
    // an ORACLE session, and empties it without firing its change event.
    void set_search_edit_dict(std::string_view dict_id);
    // One search control per visible column, in column order, above the grid.
    void Build_Search_Ctrls();
    // Each search control over its column, hidden with it.
    void adjust_Search_grid_ctrls();
    // The grid's top below the tool bar (and the search controls).
    void Place_Search_Grid();
    // The grid shows the rows that fit below its top, read on demand.
    void Fit_Grid_Rows();
    // The condition of one search control on its column: "(FIELD Like "%TEXT%")" with the
    // column's table letter (or "A" over the users table) and UPPER() on an ORACLE session;
    // empty for an empty control or a column without a field.
    std::string Search_Ctrl_Condition(O_CustomControl& control, O_Column& column);
    // The conditions of the search controls that hold a value, joined by " and ".
    std::string Search_Ctrls_Where();
    // The column of the 1-based position becomes the sort and search column; nothing when
    // there is none.
    void Choose_Column(std::string_view position);
    // Takes the choice: the marked rows (else the current row), handed over after the query
    // closed by who opened the form; '0' loads the grid again and keeps the form open, any
    // other answer closes it.
    void Choose_Element(plat::Component* sender);
    // On_Choose when set, else by the opener: none keeps the first row, a data control takes
    // its key, a grid column fills rows. '0' when refused.
    virtual T_Logic Take_Choice(const o_rec_location_list& chosen);
    T_Search_Choice_Event On_Choose;
    // The fields of the n-th marked row become the selected fields.
    void Take_Selected_Row(int n);
    // The selected field that carries the chosen key; none when no candidate name exists.
    const O_Fld* Selected_Key_Fld();

    // The grid's window follows the form's height.
    void Resize() override;
    // The mark button by the opener, the user's attributes and the search controls, the middle
    // layer's activation, the width of the tool bar, the grid's columns from their dictionaries
    // and tables, the filter dialog's entries, the first column to search and the first load;
    // 0.
    int Activate_Form() override;
    // The user's attributes as on every form, then the search controls built anew.
    void Adjust_Sub_Form_Controls(O_Controls* controls) override;
    // The form as wide as its tool bar's controls reach, plus 40 (room for the user's picture,
    // which is not measured).
    void Fit_Width_To_Bar();
    void Notification(plat::Component* c, plat::Operation op) override;
    // The grid's page, edge and row moves; other keys as every form.
    void KeysHandling(plat::Component* sender, plat::Key_Code& key,
                      plat::Shift_State shift) override;
    // Enter chooses (the search edit showing the row's value first); Ctrl+1..9 sort.
    void KeyDown(plat::Key_Code& key, plat::Shift_State shift) override;
    // The search controls follow the new language's direction.
    void Set_Lang(T_Language language) override;

protected:
    T_Search_Parent_Type F_Parent_Type = spNon;
    O_CustomControl* F_Parent_Control = nullptr;   // not owned
    O_Form* F_Parent_Form = nullptr;               // not owned
    O_Query_Search_Grid* F_Search_grid = nullptr;  // owned by the form
    O_SForm_ToolBar* F_Bar = nullptr;              // owned by the form
    O_EDIT* F_Search_Edit = nullptr;               // owned by the bar
    plat::Control* F_Choose_Index = nullptr;       // not owned
    std::string F_Old_Search_Edit_Value;
    O_Flds F_Selected_Flds;
    std::unique_ptr<TQ_Extra_Col_Filter> F_Extra_Filter_Form;
    T_Logic F_Extra_Filter_form_fired = Logic_False;
    std::vector<O_CustomControl*> f_search_ctrl_list;  // owned by the form
    T_Logic f_create_search_ctrls = Logic_False;

private:
    // The search edit's text set without its change handler.
    void Put_Search_Edit_Text(std::string_view text);
    // The calling control's dictionary's code field, else its own field.
    std::string Parent_Key_Fld_Name() const;
};

// A new search form of the registered class "T" + the trimmed, upper-cased id, without owner
// and not freed by its closing; none when the class is not registered or is no
// O_Query_Search_Form (what it made is freed).
plat::Owned<O_Query_Search_Form> Create_Search_Form_By_Id(std::string_view form_id);

}  // namespace qzv
