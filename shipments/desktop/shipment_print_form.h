// The shipment print form (form id "T_DS_SHIPMENT_PRINT"): the shipment document form as a
// viewer of the prepared shipments of a chosen status, which prints one shipment's papers
// together and marks it printed. The mark comes first: a shipment that cannot be marked prints
// nothing. Then the shipment's two layouts, each credit invoice once, the plain sales issue
// vouchers, each multi-invoice issue document once, each return once and the item list, the
// documents through hidden document forms. After a print the form is cleared. The batch
// printing drives the same form for many shipments.
#pragma once

#include <string>

#include "platform/component/component.h"
#include "shipments/desktop/shipment_doc_form.h"
#include "shipments/shipment_print_run.h"

namespace qzv {

class TT_DS_Shipment_print : public TT_DS_Abs_Shipment {
protected:
    explicit TT_DS_Shipment_print(plat::Component* owner);

public:
    ~TT_DS_Shipment_print() override;
    void Design() override;

    // The print command on the loaded shipment: 0, or the marking's error (nothing printed).
    int Print_Shipment();
    // Marks the form's shipment printed in a transaction of its own: 0 or the error.
    int mark_as_printed();
    // The documents of the loaded shipment in the order of its grids.
    T_Ship_Print_Docs Print_Docs() const;
    // The status the list is limited to; the number is emptied.
    void Set_Status(const std::string& status);

    // The result of the last print command, 0 on success.
    int printing_error = 0;
    // Owned as a component.
    O_Grid* ITEMS_GRID = nullptr;

protected:
    void Load_Shipment() override;

private:
    void Make_Viewer();
    void Add_Items_Page();
    // Creates the hidden document forms once.
    void Make_Doc_Forms();
    void Print_Doc(const T_Ship_Print_Step& step);
    void Enable_Print_Controls(bool on);

    std::string f_status = "1";
    plat::Owned<O_Form> f_cr_inv, f_ret_cr_inv, f_st_issue, f_st_issue_multi;
};

}  // namespace qzv
