// The client combo column of a grid column bound to a combo dictionary: a combo column that
// takes the column's place in the grid and shows its values as the dictionary's items.
#pragma once

namespace qzv {

class O_Column;

// Makes the column's client combo column (named after it with "_CLIENT") once: none for a
// column whose original mode is always hidden. The combo takes the column's place, order, size,
// language, dictionary and row-key role, and the column is hidden behind it as its main
// control. It offers "None" (the format's empty code) first, then the codes of the column's
// master table under the column's filter (detailed codes only for a code of several levels),
// and its cells are validated by the column's (O_Form::Validate_Main_Column). Answers the
// combo, or none when nothing was made.
O_Column* Make_Client_Combo_Column(O_Column* col);

}  // namespace qzv
