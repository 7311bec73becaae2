// The chart as a report page: a report form 950 wide whose page header, printed once, holds the
// report's title and the chart's picture (CHART_IMAGE at 15, 140, 920 x 550, centred).
#pragma once

#include "core/typed_values.h"
#include "reports/engine/desktop/ro_form.h"

namespace qzv {

namespace plat {
class Bitmap;
}

class O_PageHeader;
class O_Picture_Item;
class O_Rep_Label_Item;

class TO_R_Graph2Rep : public O_ROForm {
protected:
    // Built by plat::Make.
    explicit TO_R_Graph2Rep(plat::Component* owner);

public:
    // Form "O_R_Graph2Rep", caption "Cost Centers List", and its report.
    void Design() override;
    // The chart's picture, which CHART_IMAGE prints.
    void Set_Graph_Picture(plat::Bitmap& picture);
    const T_Stream& Graph_Picture() const { return f_graph_bitmap; }

    O_Report* Form_Report = nullptr;  // the report objects are owned as components
    O_PageHeader* Rep_Header = nullptr;
    O_Rep_Label_Item* Rep_Title = nullptr;
    O_Picture_Item* CHART_IMAGE = nullptr;

private:
    T_Stream f_graph_bitmap;
};

}  // namespace qzv
