// The item quantity query "P_ST_ITEM_QUERY": one item's stock balance per store and batch. The
// invoice form opens it from an item line.
#pragma once

#include <string_view>

#include "core/enumerations.h"
#include "platform/component/component.h"
#include "ui/forms/process_form.h"

namespace qzv {

class O_EDIT;
class O_Grid;

class TP_ST_ITEM_Qty_Query : public O_PForm {
protected:
    explicit TP_ST_ITEM_Qty_Query(plat::Component* owner);

public:
    void Design() override;
    void Notification(plat::Component* c, plat::Operation op) override;

    // The item typed: its name shown and its balance listed; an unknown item is refused with
    // -1106 and leaves the list empty.
    void ITEM_IDValidate(O_Control* sender, T_Logic& ok);
    // The list filled anew from the item's stock lines; the batch column shown (not typed into)
    // when the item is costed by batch, else hidden.
    void Fill_Balance(std::string_view item_id);

    O_EDIT* ITEM_ID = nullptr;  // owned as components
    O_EDIT* SPEC = nullptr;
    O_Grid* BALANCE_GRID = nullptr;
};

// The query made for the session and module in the language, with the item put in and
// validated (its balance listed), not yet shown; kept when closed.
plat::Owned<TP_ST_ITEM_Qty_Query> Make_Item_Qty_Query(std::string_view session_id,
                                                      std::string_view module_id,
                                                      std::string_view item_id,
                                                      T_Language language);
// Shows the query of the item modally and frees it when closed.
void Show_Item_Qty_Query(std::string_view session_id, std::string_view module_id,
                         std::string_view item_id, T_Language language);

}  // namespace qzv
