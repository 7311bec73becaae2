// The query form of a declared pair: a report query form that builds its criteria controls from
// the pair's declaration, runs the pair's hooks at its start and before each run, and hands the
// report form the SQL fragments the hooks wrote, with their values to be bound.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/field_sql.h"
#include "reports/catalogue/desktop/pair_hooks.h"
#include "reports/catalogue/pair_declarations.h"
#include "reports/engine/desktop/rq_form.h"

namespace qzv {

class O_Control;
class o_button;

class TQ_Declared_Pair : public O_RQForm {
protected:
    // Built by plat::Make with the pair's declaration.
    TQ_Declared_Pair(plat::Component* owner, std::shared_ptr<const T_Pair_Declaration> pair);

public:
    // Named after the query form id; its properties, caption and controls as declared.
    void Design() override;
    // The declared dictionary field sets, once.
    void Add_Filter_Dicts() override;
    // The inherited binding; a report form whose own id differs from ROForm_Id takes it.
    O_ROForm* GetROForm() override;

    const T_Pair_Declaration& Pair() const { return *F_Pair; }
    T_Pair_Hooks& Hooks() const { return *F_Hooks; }

    // The criteria control of the id (ignoring case); none when absent.
    O_Control* Criteria(std::string_view id) const;
    // Its text; empty without the control.
    std::string Criteria_Text(std::string_view id) const;
    // The declared button of the id (ignoring case); none when absent.
    o_button* Button(std::string_view id) const;
    // The declared order panel (or other part without a value) of the id; none when absent.
    plat::Component* Part(std::string_view id) const;

    // ---- SQL fragments: what a hook writes into a fragment control before a run. Its text
    // holds ":NAME" placeholders whose values travel with it, so typed values are bound; an
    // empty fragment puts nothing into the SQL.
    void Set_Fragment(std::string_view id, T_Sql_Fragment fragment);
    // The fragment of a fragment control; empty when none was written in this run.
    T_Sql_Fragment Fragment(std::string_view id) const;

private:
    O_Control* Make_Control(const T_Pair_Control& declared);
    // The report picture with its table, sample rows and labels.
    O_Control* Make_Report_Image(const T_Pair_Control& declared);
    void Make_Button(const T_Pair_Control& declared);
    void Link_Date_Combos();
    void Link_Month_Edits();
    // Each month edit's linked date edits take the first and last day of its month.
    void Month_Dates();
    void Before_Fire_Run();

    std::shared_ptr<const T_Pair_Declaration> F_Pair;
    std::unique_ptr<T_Pair_Hooks> F_Hooks;
    std::map<std::string, T_Sql_Fragment> F_Fragments;  // key: upper-cased control id
};

}  // namespace qzv
