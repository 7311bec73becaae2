// The direct-selling search forms: one query search form class over a table of members
// (distributors, items, items with alternative items, GL accounts, item groups, invoices,
// invoices not fully issued from stock, shipping companies with their prices, BP offers, cheque
// titles). A member names its class and search id, its source (a dictionary's table or a fixed SQL
// whose filters the framework appends), its columns and its order; the few start and display rules
// of a member are installed by a small function of the member.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/enumerations.h"
#include "shell/desktop/form_classes.h"
#include "ui/forms/search_forms.h"

namespace qzv {

class TDS_Search_Form;

// A combo column's stored value and its captions.
struct T_Search_Value {
    const char* Value;
    const char* ACaption;
    const char* LCaption;
};

struct T_DS_Search_Column {
    const char* Id;
    const char* AField;
    const char* LField;
    const char* ACaption;
    const char* LCaption;
    const char* Dict_Id = "";
    T_Control_Type Kind = IS_TEXT_EDIT;
    const char* Table_Letter = "";
    // Shown as the caption of its stored value (none: the value itself).
    std::vector<T_Search_Value> Values = {};
};

struct T_DS_Search_Member {
    const char* Class_Name;
    const char* Search_Id;  // empty: the form is named by its class
    const char* ACaption;
    const char* LCaption;
    const char* Dict_Id;  // the source dictionary; empty with a fixed SQL
    const char* Table;    // the fixed SQL's main table (letter "A")
    std::vector<const char*> SQL;
    std::vector<T_DS_Search_Column> Columns;
    const char* Order;
    std::function<void(TDS_Search_Form& form)> Rules = nullptr;
};

// Every member.
std::span<const T_DS_Search_Member> DS_Search_Members();
const T_DS_Search_Member* DS_Search_Member(std::string_view class_name);

class TDS_Search_Form : public O_Query_Search_Form {
protected:
    TDS_Search_Form(plat::Component* owner, const T_DS_Search_Member& member);

public:
    // The member's columns, SQL and order, then its rules.
    void Create() override;
    // The source table (the dictionary's, else the fixed SQL's), then the start steps and the
    // query search form's activation.
    int Activate_Form() override;

    const T_DS_Search_Member& Member() const { return f_member; }
    O_Column* Column(std::string_view id) const { return Search_grid().Column_By_Id(id); }
    // Run at activation, before the first load.
    std::vector<std::function<void()>> Start_Steps;

private:
    const T_DS_Search_Member& f_member;
};

// The shown text of an item type: 1 "NonStock", 2 "Item Set", anything else "Stock".
std::string Gift_Item_Type_Text(T_Language language, std::string_view type);
// The weight at which the per-kilogram charge reaches the fixed charge; 0 without a charge.
double Shipment_Min_Weight(double min_charge, double kg_charge);

// The form classes of the members: each by its class name, and by "T" + its search id where
// that names no other class.
std::vector<T_Form_Class> DS_Search_Form_Classes();

}  // namespace qzv
