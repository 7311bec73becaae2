// The query search form: the form a control opens to pick a code. It holds what the control
// hands over (session, language, master table, dictionary, who opened it), its paged search grid
// (which keeps the control's filter fields and events, the where lines and the columns with their
// start modes and key column) and the search edit above the grid's search column; it hands the
// chosen records back. Search forms are registered form classes ("T" + id).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/enumerations.h"
#include "core/field_records.h"
#include "core/text_basics.h"
#include "core/text_search.h"
#include "platform/component/component.h"
#include "ui/controls/control_search.h"
#include "ui/controls/pre_form.h"
#include "ui/grids/query_search_grid.h"

namespace qzv {

class O_Form;
class O_Table_Info;
class O_Text_EDIT;

// The chosen records (each location holds its record's fields) handed to whoever opened the
// search; Ok '0' refuses the choice.
using T_Search_Choice_Event =
    std::function<void(O_Query_Search_Form* Form, const o_rec_location_list& Chosen, T_Logic& Ok)>;

class O_Query_Search_Form : public o_preForm {
protected:
    explicit O_Query_Search_Form(plat::Component* owner);

public:
    ~O_Query_Search_Form() override;

    // The search form kind.
    void Create() override;

    O_Table_Info* Master_Table_Info() const { return F_Master_Table_Info; }
    void set_Master_Table_Info(O_Table_Info* table) { F_Master_Table_Info = table; }
    const std::string& Dict_ID() const { return FDict_ID; }
    void set_Dict_ID(std::string_view id) { FDict_ID = Upper_Text(id); }
    T_Search_Parent_Type Parent_Type() const { return F_Parent_Type; }
    void set_Parent_Type(T_Search_Parent_Type type) { F_Parent_Type = type; }
    // The control the search was opened from (not owned; forgotten when it goes).
    O_CustomControl* Parent_Control() const { return F_Parent_Control; }
    void set_Parent_Control(O_CustomControl* control);
    O_Form* Parent_Form() const { return F_Parent_Form; }
    void set_Parent_Form(O_Form* form);

    // The form's search grid (a child of the form) and the search edit above it.
    O_Query_Search_Grid& Search_grid() const { return *F_Search_grid; }
    O_Text_EDIT* Search_Edit() const { return F_Search_Edit; }

    // Binds the search edit to the dictionary (a plain text without one), upper-case input
    // unless the database is ORACLE, and empties it without firing its change event.
    void set_search_edit_dict(std::string_view dict_id);
    // Places the search edit above the grid's search column.
    void adjust_Search_grid_ctrls();
    // Takes the choice: the marked records (else the current row's), handed over after the
    // query closed; a refused choice loads the grid again, an accepted one closes the form.
    void Choose_Element(plat::Component* sender);
    // Hands the chosen records over: to On_Choose when set, else the first record's key field
    // to the control that opened the search, validated there. '0' when refused.
    virtual T_Logic Take_Choice(const o_rec_location_list& chosen);
    T_Search_Choice_Event On_Choose;

    // The grid's window follows the form's height: the rows that fit below its top.
    void Resize() override;
    // The search column (the key column, else the first one) and the first load.
    void Start_Form(plat::Component* sender) override;
    void Notification(plat::Component* c, plat::Operation op) override;

protected:
    O_Table_Info* F_Master_Table_Info = nullptr;  // not owned
    std::string FDict_ID;
    T_Search_Parent_Type F_Parent_Type = spNon;
    O_CustomControl* F_Parent_Control = nullptr;   // not owned
    O_Form* F_Parent_Form = nullptr;               // not owned
    O_Query_Search_Grid* F_Search_grid = nullptr;  // owned by the form
    O_Text_EDIT* F_Search_Edit = nullptr;          // owned by the form

private:
    // The typed text: the window jumps to the first record that starts with it.
    void Search_Text_Changed();
};

// A new search form of the registered class "T" + the trimmed, upper-cased id, without owner
// and not freed by its closing; none when the class is not registered or is no
// O_Query_Search_Form (what it made is freed).
plat::Owned<O_Query_Search_Form> Create_Search_Form_By_Id(std::string_view form_id);

}  // namespace qzv
