// The multi-code selection dialog (form id "O_SELECTED_CODES"): the operator lists any number of
// codes of one dictionary (up to a maximum when one is set) with their names; the codes come
// from and go back to a list box or a text list, and make a condition text of alternatives.
#pragma once

#include <string>
#include <string_view>

#include "core/text_search.h"
#include "ui/forms/process_form.h"

namespace qzv {

class O_Grid;
class O_PreListBox;

class To_selected_codes : public O_PForm {
protected:
    explicit To_selected_codes(plat::Component* owner);

public:
    void Design() override;

    // Binds the code column to the dictionary, with its captions.
    void set_codes_dict_id(std::string_view dict_id);
    const std::string& codes_dict_id() const { return f_codes_dict_id; }

    // The chosen codes, blanks passed over.
    Text_Lines Codes() const;
    // "(" + alternatives "(<Alias><fld_name>= \"code\")" joined by " OR " + ")"; empty when
    // nothing is chosen.
    std::string get_codes_filter() const;
    void fill_codes2text_list(Text_Lines& list) const;
    // Codes that do not validate are dropped (messages kept quiet).
    void fill_codes_from_text_list(const Text_Lines& list);
    void fill_codes2listbox(O_PreListBox& list_box);
    void fill_codes_from_listbox(const O_PreListBox& list_box);

    // An SQL condition of the code search (none when empty).
    std::string f_search_filter;
    // The most codes the grid takes; 0 for no limit.
    int f_max_selection = 0;
    std::string Alias;
    std::string fld_name;
    // Owned as a component.
    O_Grid* ID_GRID = nullptr;

private:
    std::string f_codes_dict_id;
};

// The dialog for the dictionary in the session and the program's language, over the list box's
// codes, shown modally; the codes chosen written back into the list box. -1 (nothing done)
// without a list box or a dictionary, else 0.
int Select_Codes_Into_ListBox(std::string_view session_id, std::string_view dict_id,
                              std::string_view search_filter, O_PreListBox* list_box);

}  // namespace qzv
