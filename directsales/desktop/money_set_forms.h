// The money-set forms. "B_DS_MONEY_SETS" ("Money Sets") lists the denominations in a grid whose
// code column is the row's position: Up and Down move the current row, the process rewrites the
// list with each set's position as its code. "P_DS_MONEY_SETS" is the count dialog the cashier
// delivery opens: one row per money set that is not held, the pieces counted entered in SET_COUNT
// and their value summed; its process button confirms it and closes it.
#pragma once

#include <span>
#include <string>

#include "core/enumerations.h"
#include "ui/forms/process_form.h"

namespace qzv {

class O_Grid;
class O_UserBtn;

// A column of the money-set and cashier grids: id, kind, field (empty for none), captions, mode,
// decimals of a number, summed, saved by the grid, dictionary.
struct T_Cash_Grid_Column {
    const char* Id;
    T_Control_Type Kind;
    const char* Field;
    const char* ACaption;
    const char* LCaption;
    T_Control_Mode Mode;
    int Decimals = 0;
    bool Summed = false;
    bool Saved = false;
    const char* Dict_Id = "";
};

// Adds the columns to the grid; a name column (field ANAME) holds a text per language. A shown
// column is as wide as its wider caption.
void Add_Cash_Grid_Columns(O_Grid& grid, std::span<const T_Cash_Grid_Column> columns);
// The cell's number.
long double Cash_Grid_Num(O_Grid& grid, const char* column, int row);
// The cell's code, empty for an empty cell: a zero-padded code column (a distributor's) shows an
// empty cell as zeros, which name no one.
std::string Cash_Grid_Code(O_Grid& grid, const char* column, int row);

class TB_DS_MONEY_SETS : public O_PForm {
protected:
    explicit TB_DS_MONEY_SETS(plat::Component* owner);

public:
    void Design() override;

    // ---- Handlers.
    // The clear button hidden and every money set loaded in the order of its code.
    void FormStart(plat::Component* sender);
    // The current row exchanged with the row above (below); the codes renumbered 1..n.
    void Up_BtnClick(plat::Component* sender);
    void Down_BtnClick(plat::Component* sender);
    // The list rewritten from the grid's rows in order; the first failing step's code becomes
    // the session's error.
    void DoIt(plat::Component* sender);

    // The rows exchanged and the codes renumbered.
    void Exchange_Rows(int row, int other);

    O_Grid* MONEY_SETS_GRID = nullptr;  // owned as components
    O_UserBtn* Up_Btn = nullptr;
    O_UserBtn* Down_Btn = nullptr;
};

class TP_DS_MONEY_SETS : public O_PForm {
protected:
    explicit TP_DS_MONEY_SETS(plat::Component* owner);

public:
    void Design() override;

    // One grid row per money set that is not held, in the order of the codes.
    void fill_money_sets();
    // The grid row of the money set's code; 0 when none.
    int Money_Set_Row(std::string_view code);
    // The sum of TOTAL_AMOUNT over the rows.
    long double Total_Amount();
    // Whether the operator confirmed the dialog with the process button.
    bool Confirmed() const { return F_Confirmed; }

    // ---- Handlers.
    // TOTAL_AMOUNT := SET_COUNT x SET_AMOUNT of the row.
    void SET_COUNTValidate(O_Column* column, int row, T_Logic& ok);
    // Confirmed, and the dialog closed.
    void DoIt(plat::Component* sender);

    O_Grid* MONEY_SETS_GRID = nullptr;  // owned as a component

private:
    bool F_Confirmed = false;
};

}  // namespace qzv
