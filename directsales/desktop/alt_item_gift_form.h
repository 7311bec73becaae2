// The process form "Items Gifts Alternatives" (form id "P_ST_ALTERNATIVE_ITEM_GIFT"): for a base
// gift item, the group of items that may be given in its place. Choosing the base loads its
// group; the process rewrites the group (stock/alt_item_gifts.h) and clears the form.
#pragma once

#include <string>
#include <vector>

#include "ui/forms/process_form.h"

namespace qzv {

class O_Column;
class O_EDIT;
class O_Grid;

class TP_ST_ALTERNATIVE_ITEM_GIFT : public O_PForm {
protected:
    explicit TP_ST_ALTERNATIVE_ITEM_GIFT(plat::Component* owner);

public:
    void Design() override;
    void Notification(plat::Component* c, plat::Operation op) override;

    // ---- Handlers.
    // A changed base item: an alternative of another group refused, else its group loaded.
    void ITEM_IDValidate(O_Control* sender, T_Logic& ok);
    // An alternative typed on a row: the checks of Check_Alt_Item, then its name.
    void ITEM_ID_COLValidate(O_Column* column, int row, T_Logic& ok);
    // The group saved; a failure becomes the process's error.
    void O_PFrmProp1DoIt(plat::Component* sender);

    // The alternatives on the grid, in row order, empty rows left out.
    std::vector<std::string> Alternatives(int except_row = 0) const;

    O_EDIT* ITEM_ID = nullptr;  // owned as components
    O_EDIT* ITEM_NAME = nullptr;
    O_EDIT* ITEM_TYPE = nullptr;
    O_EDIT* ITEM_ALT_ID = nullptr;
    O_Grid* ITEM_GRID = nullptr;

private:
    // The message of a refusal: a numbered one or one of the group's own texts.
    void Show_Refusal(int code);
    // The item's short name in the form's language and its type; false for an unknown item.
    bool Read_Item(const std::string& item_id, std::string& name, std::string& type);
    void Clear_Group();
};

}  // namespace qzv
