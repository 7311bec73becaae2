// The range schedules: one process form class over a table of members (the PD bonus schedule,
// the retail gift bonus, the BP discount ratios and the catalogue discounts). Each shows every
// row of its table in one grid and saves the grid with the process button. The BP members keep
// their ranges consecutive (a row starts at the upper bound above + 1, upper bounds increase);
// the catalogue member does so only within rows of equal bonus ratio.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "core/enumerations.h"
#include "ui/forms/process_form.h"

namespace qzv {

class O_Column;
class O_Grid;
struct T_Form_Class;

enum class T_Range_Rule { BP, Catalog };

// A grid column: id, field (none: not saved), kind, captions; a dictionary's codes; the decimals
// of a number; whether validating it runs the range check.
struct T_Range_Column {
    const char* Id;
    const char* Field;
    T_Control_Type Kind;
    const char* ACaption;
    const char* LCaption;
    const char* Dict_Id = "";
    int Decimals = -1;
    bool Checks = false;
    bool Hidden = false;
    const char* Field_Latin = "";  // a bilingual text: the Latin text's field
};

struct T_Range_Schedule {
    const char* Class_Name;
    const char* Form_Id;
    const char* Prop_Id;
    const char* ACaption;
    const char* LCaption;
    const char* Table;
    T_Range_Rule Rule;
    const char* From_Id;  // the lower and upper bound columns
    const char* To_Id;
    std::vector<T_Range_Column> Columns;
};

// Every member, in menu order.
std::span<const T_Range_Schedule> Range_Schedules();

class TDS_Range_Schedule_Form : public O_PForm {
public:
    TDS_Range_Schedule_Form(plat::Component* owner, const T_Range_Schedule& member);

    void Design() override;
    // The catalogue's grid is loaded again after the form is cleared.
    void Do_Clear_Form() override;

    const T_Range_Schedule& Member() const { return f_member; }
    O_Grid* Grid() const { return f_grid; }
    // Every row of the member's table into the grid.
    void Load_Rows();
    // The lower bound of a row entered: set from the row above; the catalogue refuses entry.
    void From_Enter(int row, T_Logic& ok);
    // A checking cell of the row validated: the range check of the member's rule.
    void Range_Check(O_Column* column, int row, T_Logic& ok);
    // The BP members renumber the lower bounds of every non-empty row after the first, then
    // the grid is saved; its code is the operation's result.
    void DoIt(plat::Component* sender);

private:
    long double Cell(const char* id, int row) const;
    // The catalogue's lower bound: TO_AMOUNT above + 1 within a group of equal ratio, else 0.
    void Catalog_From(int row);

    const T_Range_Schedule& f_member;
    O_Grid* f_grid = nullptr;  // owned as a component
};

// The form class of the member of that class name, made with its member.
T_Form_Class Range_Schedule_Form_Class(std::string_view class_name);

// The BP range check of a row after the first: its upper bound must lie above the one of the row
// above, and then its lower bound becomes that bound + 1; otherwise message -1108 and false.
bool Range_Upper_Bound_Valid(O_Grid& grid, const char* from_id, const char* to_id, int row);

}  // namespace qzv
