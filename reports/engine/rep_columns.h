// Report columns: one column of a report table, where its value comes from, how it is formatted
// and totalled, and what its title and footer cells show.
#pragma once

#include "reports/engine/report_items.h"

namespace qzv {

class O_Rep_Column : public O_Rep_Custom_Item {
protected:
    // Built by plat::Make.
    using O_Rep_Custom_Item::O_Rep_Custom_Item;

public:
    void Create() override;
    bool Is_Rep_Column() const override { return true; }

    // The title's font is always the report's system face at 10 points, bold.
    const O_Rep_Font& Header_Font() const { return F_Header_Font; }
    void set_Header_Font(const O_Rep_Font& font);

    int Line_No = 1;
    T_Hor_Alignment Header_Alignment = haLeft;
    T_Hor_Alignment Footer_Alignment = haLeft;

private:
    O_Rep_Font F_Header_Font = System_Rep_Font(10, fsBold);
};

}  // namespace qzv
