// The report form of a print list: a one-table report built from the printable controls of the
// object form (or from the saved list file), the master table joined to the tables the codes
// refer to, a range of codes, an optional group on the order control and optional audit
// columns. The filters of the query form reach the SQL as fragments with bound values.
#pragma once

#include <string>

#include "data/query.h"
#include "reports/engine/desktop/ro_form.h"

namespace qzv {

class O_CustomControl;
class O_PageHeader;
class O_Rep_Group;
class O_Rep_Label_Item;
class O_Report;
class TO_Q_Prn_List;
class o_rep_table;
struct O_Prn_List_Column;

class TO_R_Prn_List : public O_ROForm {
protected:
    // Built by plat::Make.
    explicit TO_R_Prn_List(plat::Component* owner);

public:
    // The report 900 wide with its page header, table and hidden group; properties
    // "O_R_PRN_LIST".
    void Design() override;

    // The list's columns and SQL made afresh from the query form's object form or list file.
    void O_ROFrmProp1StartForm(plat::Component* sender);
    // The query form's filters as SQL fragments, bound when the query opens.
    void assign_open_query_params_flds(O_Flds& params) override;

    TO_Q_Prn_List* Query_Form() const;
    O_Report* Form_Report = nullptr;  // the report objects are owned as components
    O_PageHeader* Page_Header = nullptr;
    O_Rep_Label_Item* Rep_Title = nullptr;
    O_Rep_Label_Item* From_Id = nullptr;
    O_Rep_Label_Item* To_Id = nullptr;
    O_Rep_Label_Item* From_Name = nullptr;
    O_Rep_Label_Item* TO_Name = nullptr;
    o_rep_table* REP_TABLE = nullptr;
    O_Rep_Group* Rep_Group = nullptr;
    O_Query Rep_QUERY;

    // The SQL order of the list built from the object form.
    const std::string& SQL_Order() const { return F_SQL_Order; }

private:
    void Build_From_Form(TO_Q_Prn_List& query_form);
    void Build_From_File(TO_Q_Prn_List& query_form);
    // The table's column for a list column: the existing one of its id, else a new one of
    // its kind; numbers summed, turning the footers on.
    void Make_Column(const O_Prn_List_Column& c, int width_floor);
    void Add_Audit_Columns();
    void Clear_Columns();

    O_CustomControl* F_Order_Control = nullptr;  // a control of the object form
    std::string F_Order_Letter;
    std::string F_Order_Arab;
    std::string F_Order_Latin;
    std::string F_SQL_Order;
};

}  // namespace qzv
