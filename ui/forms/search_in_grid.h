// The small find window of a grid: the operator types a value, and the grid's cursor jumps to
// the next (or previous) row whose cell in one column shows that value, exactly or, with the
// near-match box ticked, containing it. It stays open between searches: each hit moves the
// grid's current row, so the next forward search starts below it.
#pragma once

#include <string_view>

#include "ui/forms/dictionary_form.h"

namespace qzv {

class O_CHECKBOX;
class O_Column;
class O_Custom_Grid;
class O_EDIT;
class O_UserBtn;

class TSearch_in_Grid : public O_Form {
protected:
    explicit TSearch_in_Grid(plat::Component* owner);

public:
    ~TSearch_in_Grid() override;

    // The form's components at their places, then FormCreate.
    void Create() override;

    // ---- The searched grid and column (neither owned; forgotten when they go).
    O_Custom_Grid* Grid() const { return F_Grid; }
    void set_Grid(O_Custom_Grid* grid);
    O_Column* Column() const { return F_Column; }
    // The search edit takes the column's dictionary unless the column is multi-dictionary; its
    // button shows only for an edit column that shows its own.
    void set_Column(O_Column* column);

    // ---- Searching.
    // Without near match the texts are equal character for character; with it the cell holds
    // the search text's net part under the search edit's format, ignoring case.
    bool Text_Matches(std::string_view cell_text, std::string_view search_text) const;
    // A matching row: the current cell validates, then the grid goes to the row in its current
    // column ('1'); '0' when the row does not match or the current cell is not valid.
    T_Logic Try_Row(int row);
    // Forward from the row below the current one to the last, or backward from the row above
    // down to row 1, until a row is found; '0' without grid or column or when none is found.
    T_Logic Search_Next(bool forward);

    // ---- Handlers.
    // The title "بحث" / "Search".
    void FormCreate(plat::Component* sender);
    void Search_CtrlValidate(O_Control* sender, T_Logic& ok);
    void Search_BtnClick(plat::Component* sender);
    void Prev_BtnClick(plat::Component* sender);
    // Esc closes the form; every other key goes to the form's key handling.
    void KeysHandling(plat::Component* sender, plat::Key_Code& key,
                      plat::Shift_State shift) override;

    // ---- Components.
    O_EDIT* Search_Ctrl() const { return F_Search_Ctrl; }
    O_UserBtn* Search_Btn() const { return F_Search_Btn; }
    O_UserBtn* Prev_Btn() const { return F_Prev_Btn; }
    O_CHECKBOX* NEARST_MATCH() const { return F_NEARST_MATCH; }

    void Notification(plat::Component* c, plat::Operation op) override;

private:
    O_EDIT* F_Search_Ctrl = nullptr;       // owned as a component
    O_UserBtn* F_Search_Btn = nullptr;     // owned as a component
    O_UserBtn* F_Prev_Btn = nullptr;       // owned as a component
    O_CHECKBOX* F_NEARST_MATCH = nullptr;  // owned as a component
    O_Column* F_Column = nullptr;          // not owned
    O_Custom_Grid* F_Grid = nullptr;       // not owned
};

// Opens the find window for the grid's current column: made without owner in the grid's
// session and language, shown modally with its start step and freed; then the grid takes the
// focus.
void Show_Search_In_Grid(O_Custom_Grid& grid);

}  // namespace qzv
