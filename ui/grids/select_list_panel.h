// The code-selection panel: a captioned panel holding a small grid in which the user picks codes
// of one dictionary (items, customers, branches), each code with its name beside it, and the
// filter condition that selects exactly those codes, to be added to the where part of a report
// or search query.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/enumerations.h"
#include "ui/controls/panels.h"

namespace qzv {

class O_Grid;
class O_ID_Column;
class O_Text_Column;

// Each code that is not blank, in order, as "(" + alias + field + "= " + the code as a text
// literal + ")", joined by " OR "; the whole wrapped in "(" and ")" and prefixed, without a
// blank, by "and", "or" or "Not" (nothing for boNone). No code gives an empty text whatever the
// connective. The alias includes its dot ("A.").
std::string Codes_Filter_Text(const std::vector<std::string>& codes, std::string_view alias,
                              std::string_view fld_name, T_boolean_op op);

class o_panel_select_list : public O_caption_Panel {
protected:
    explicit o_panel_select_list(plat::Component* owner);

public:
    ~o_panel_select_list() override;

    // The captioned panel, 230 x 400, and on it a grid owned by the panel's owner.
    void Create() override;

    // ---- Overrides.
    // The language change, then the grid's.
    void set_Language(T_Language language) override;
    // The grid named by the panel's name and "_GRID", the activation, then the grid placed
    // across the panel below its caption, its columns built when missing, and as many rows as
    // fill the panel's height less 50.
    void on_activate_form() override;
    void Notification(plat::Component* c, plat::Operation op) override;

    // ---- Operations.
    // codes_dict_id through its setter, then Alias and fld_name.
    void set_select_data(std::string_view pdict_id, std::string_view palias,
                         std::string_view pfld_name);
    // The filter of the codes in the grid, rows in order, with the connective before it;
    // empty when the grid holds no code.
    void get_codes_filter(T_boolean_op op, std::string& place);

    // ---- Properties.
    const std::string& codes_dict_id() const { return F_codes_dict_id; }
    // A new dictionary empties the grid and sets the columns and captions up for it.
    void set_codes_dict_id(std::string_view id);
    const std::string& Alias() const { return F_Alias; }
    void set_Alias(std::string_view alias) { F_Alias = alias; }
    // The stored column name; when blank, the Arabic field name of the codes' dictionary.
    std::string fld_name() const;
    void set_fld_name(std::string_view name) { F_fld_name = name; }

    // ---- Parts.
    O_Grid* grid() const { return F_grid; }
    O_ID_Column* code_column() const { return F_code_column; }
    O_Text_Column* text_column() const { return F_text_column; }

private:
    // The code and name columns, once.
    void Build_Columns();
    // The grid emptied, the code column bound to codes_dict_id, and the captions taken from it.
    void Setup_Columns();
    void Set_Captions();
    // Asks to hear of the part's end, since the panel does not own it.
    template <class Part>
    Part* Watched(Part* part);

    O_Grid* F_grid = nullptr;                // owned by the panel's owner
    O_ID_Column* F_code_column = nullptr;    // owned by the grid's owner
    O_Text_Column* F_text_column = nullptr;  // owned by the grid's owner
    std::string F_codes_dict_id;
    std::string F_Alias;
    std::string F_fld_name;
};

}  // namespace qzv
