// The packing document "T_DS_SHIPMENT_ADD_PACKING": for many shipments at once the number of
// packages and the scale weight, each line moving its shipment to status "2"; a line taken out of
// a saved document, or the deleted document, moves its shipment back to "1".
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ui/forms/data_entry_form.h"

namespace qzv {

class O_Column;
class O_Control;
class O_DEFrmProp;
class O_Grid;

class TT_DS_Shipment_Add_Packing : public O_DEForm {
protected:
    explicit TT_DS_Shipment_Add_Packing(plat::Component* owner);

public:
    void Design() override;

    // ---- Handlers.
    // A shipment typed on a line: one that may be packed (status "1", "2" or "6", not void), its
    // distributor, date, amount and weight shown.
    void DS_SHIPMENT_COL_Valid(O_Column* column, int row, T_Logic& ok);
    // A document without a line is refused (-1188); the stored document's shipments are kept
    // for the after-save writes.
    void O_DEFrmProp1Before_Save(T_Logic& result);
    // Save_Packing of the lines against the stored shipments.
    void O_DEFrmProp1After_Save(T_Logic& result);
    void O_DEFrmProp1Before_Delete(T_Logic& result);
    void O_DEFrmProp1After_Delete(T_Logic& result);

    O_Grid* SHIPMENT_GRID = nullptr;  // owned as a component
    O_Control* Ctrl(std::string_view id) const;

private:
    void Add_Header();
    void Add_Lines_Grid();
    std::string Ctrl_Text(std::string_view id) const;
    // The shipments of the document as it is stored.
    void Read_Stored();

    O_DEFrmProp* f_prop = nullptr;  // owned as a component
    std::map<std::string, O_Control*, std::less<>> f_ctrls;
    std::vector<std::string> f_stored;
};

}  // namespace qzv
