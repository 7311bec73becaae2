// What the invoice process forms share (the distributor change, the programme removal and the
// invoice enquiry): a process form with the invoice type combo ("CA" cash, "CR" credit) and the
// invoice id whose dictionary follows the type ("AR_CASH_INV" / "AR_CREDIT_INV"), display-only
// controls filled from the invoice, and grids filled from the kernel's row tables.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/forms/process_form.h"

namespace qzv {

class O_ComboBox;
class O_Data_Table;
class O_EDIT;
class O_Flds;
class O_Grid;

// A grid column: id, the data column it shows (empty: the id), width and captions.
struct T_Inv_Grid_Column {
    const char* id;
    const char* field;
    int width;
    const char* a_caption;
    const char* l_caption;
};

// A display-only grid of the columns on the form at the top, as wide as the form less 10 on
// each side, with a caption label above it.
O_Grid* Place_Inv_Rows_Grid(O_Form* form, const char* id, int top, int height,
                            std::string_view a_caption, std::string_view l_caption,
                            const std::vector<T_Inv_Grid_Column>& columns);

// A name in the language; the other language's name when that one is empty (a record entered
// with one name only).
std::string Name_In_Language(T_Language language, std::string_view a_name, std::string_view l_name);

class TInv_Process_Form : public O_PForm {
protected:
    explicit TInv_Process_Form(plat::Component* owner);

    // The frame and the process properties of the form id, the type combo `type_id` and
    // DOC_ID at the top (answers the properties, for the form's hooks); a type change empties
    // DOC_ID and sets its dictionary, a validated DOC_ID calls Invoice_Chosen.
    O_PFrmProp* Place_Inv_Controls(const char* form_id, const char* type_id, int width, int height,
                                   std::string_view a_title, std::string_view l_title);
    // A display-only edit with its caption (100 wide) at the place.
    O_EDIT* Place_Shown(const char* id, int left, int top, int width, std::string_view a_caption,
                        std::string_view l_caption);
    // A display-only grid of the columns at the place, with a caption label above it.
    O_Grid* Place_Rows_Grid(const char* id, int top, int height, std::string_view a_caption,
                            std::string_view l_caption,
                            const std::vector<T_Inv_Grid_Column>& columns);
    // The distributor's name in the form's language; empty for an unknown one.
    std::string Distr_Name(std::string_view distr_id);
    // Each edit takes the text of its field.
    void Show_Fields(const O_Flds& fields, const std::vector<std::pair<O_EDIT*, const char*>>& map);
    // The grid emptied and filled with the table's rows (columns taken by their data column).
    static void Show_Rows(O_Grid& grid, const O_Data_Table& rows);

    // The invoice chosen in DOC_ID was validated: 0 fills the form, anything else refuses the
    // id. Called with a non-empty id only.
    virtual int Invoice_Chosen() = 0;
    // The display controls and grids emptied (DOC_ID emptied or the form cleared).
    virtual void Clear_Shown() = 0;

public:
    O_ComboBox* INV_TYPE = nullptr;  // owned as components
    O_EDIT* DOC_ID = nullptr;

    std::string Inv_Type() const;
    std::string Inv_Id() const;
    // Chooses the type ("CA" or "CR") as the operator would, then the id, validated.
    int Choose_Invoice(std::string_view inv_type, std::string_view inv_id);

    // ---- Handlers.
    void INV_TYPEChangeValue(plat::Component* sender);
    void DOC_IDValidate(O_Control* sender, T_Logic& ok);
};

}  // namespace qzv
