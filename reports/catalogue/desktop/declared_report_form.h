// The report form of a declared pair: a report output form that builds its report from the
// pair's declaration (size, page header items, tables with their SQL, typed columns and groups)
// and lets the pair's hooks give the values and rows its SQL does not.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/query.h"
#include "reports/catalogue/pair_declarations.h"
#include "reports/engine/desktop/ro_form.h"

namespace qzv {

class O_BLOCK;
class O_PageHeader;
class O_Rep_Label_Item;
class TQ_Declared_Pair;
class o_rep_table;

class TR_Declared_Pair : public O_ROForm {
protected:
    // Built by plat::Make with the pair's declaration.
    TR_Declared_Pair(plat::Component* owner, std::shared_ptr<const T_Pair_Declaration> pair);

public:
    // Named after the report form id (its own id the stored one when declared); the report.
    void Design() override;
    // The inherited start, then the run's start: the header items take the criteria and the
    // pair's hooks start the run and bind the tables' events. It runs on every run, also when
    // the form stays open between them.
    void Start_Form(plat::Component* sender) override;
    // The query form's fragment controls as SQL fragments, their values bound.
    void assign_open_query_params_flds(O_Flds& params) override;

    // The query form that bound it, when it is a declared one.
    TQ_Declared_Pair* Query_Form() const;
    const T_Pair_Declaration& Pair() const { return *F_Pair; }
    O_Report* Form_Report() const { return F_Report; }
    // The table of the id (ignoring case); none when absent.
    o_rep_table* Table(std::string_view id) const;
    O_Rep_Label_Item* Header_Item(std::string_view id) const;
    // The named query of the id (ignoring case); none when absent.
    O_Query* Named_Query(std::string_view id) const;

private:
    void Make_Table(const T_Pair_Table& declared);
    void Make_Value_Item(O_BLOCK* block, const T_Pair_Header_Item& declared);

    std::shared_ptr<const T_Pair_Declaration> F_Pair;
    O_Report* F_Report = nullptr;        // owned as a component
    O_PageHeader* F_Header = nullptr;    // owned as a component
    std::vector<o_rep_table*> F_Tables;  // owned as components
    std::vector<std::unique_ptr<O_Query>> F_Queries;
    std::vector<std::pair<std::string, O_Query*>> F_Named_Queries;
    std::vector<O_Rep_Label_Item*> F_Header_Items;
};

}  // namespace qzv
