// The direct-selling coded lists.
#include "directsales/desktop/ds_coded_lists.h"

#include "directsales/desktop/ds_master_rules.h"

namespace qzv {

namespace {

// Describes the direct-selling code lists as data for the shared master form: the form and
// dictionary ids, table, key, captions, fields, linked grids and rules of a list. Coded_List
// builds the common shape with the level fields in front, and Item_Classify uses it for the four
// classifications; lists of another shape are written out in full. DS_Coded_List_Members first
// prepares some members as locals and then moves them into one vector, where the order of the
// pushes is the order the caller gets. The values are positional, so a member inserted early in
// T_Master_Field or T_Master_Member shifts the meaning of those after it.
constexpr auto Edit = T_Master_Ctrl::Edit;
constexpr auto Number = T_Master_Ctrl::Number;
constexpr auto Check = T_Master_Ctrl::Check;
constexpr auto Foreign = T_Master_Ctrl::Foreign;

// The level and detailed flag of a hierarchical list, shown only.
std::vector<T_Master_Field> Level_Fields(bool hidden) {
    // The last two flags are opposites: a hierarchical list passes hidden as false and gets true,
    // false, so the fields are displayed; a flat list gets false, true, so they are present but
    // hidden.
    return {
        {"ID_LEVEL", "ID_LEVEL", Number, "المستوى", "ID Level", 0, "", {}, true, !hidden, hidden},
        {"DETAILED", "DETAILED", Check, "تفصيلي", "Detailed", 0, "", {}, true, !hidden, hidden}};
}

// A list of codes with a name and the level fields, plus its own fields.
T_Master_Member Coded_List(const char* class_name, const char* form_id, const char* dict_id,
                           const char* table, const char* key, const char* a_caption,
                           const char* l_caption, bool hierarchical,
                           std::vector<T_Master_Field> fields,
                           std::function<void(TDS_Master_Form&)> rules) {
    // The level fields go in first, so ID_LEVEL is at index 0 and DETAILED at index 1 of a member
    // built here. The shipment types below rely on that index. The flag is turned round because
    // the parameter asks whether to hide.
    std::vector<T_Master_Field> all = Level_Fields(!hierarchical);
    // fields was taken by value, so its elements can be moved out without touching the caller's.
    for (T_Master_Field& field : fields) all.push_back(std::move(field));
    // Rules given by the caller replace the default and are not added to it. With none given, the
    // shipment receivers get Hierarchical_List_Rules and the shipment zones Flat_List_Rules.
    if (!rules) rules = hierarchical ? Hierarchical_List_Rules : Flat_List_Rules;
    // The form id fills two places in a row, as it does in the members written out below. A list
    // needing another key rule than On_Change cannot take it from here.
    return {class_name,      form_id,        form_id,
            dict_id,         table,          key,
            a_caption,       l_caption,      T_Master_Key_Rule::On_Change,
            false,           std::move(all), {},
            std::move(rules)};
}

// Builds one of the four item classifications from its digit. n has to start with '1' to '4',
// because it picks directly from the three arrays, whose entries must stay in the same order.
T_Master_Member Item_Classify(const char* n, const char* a_caption, const char* l_caption) {
    static const char* const Class_Names[] = {"TB_DS_ITEM_CLASSIFY1", "TB_DS_ITEM_CLASSIFY2",
                                              "TB_DS_ITEM_CLASSIFY3", "TB_DS_ITEM_CLASSIFY4"};
    static const char* const Form_Ids[] = {"B_DS_ITEM_CLASSIFY1", "B_DS_ITEM_CLASSIFY2",
                                           "B_DS_ITEM_CLASSIFY3", "B_DS_ITEM_CLASSIFY4"};
    static const char* const Dict_Ids[] = {"DS_ITEM_CLASSIFY1", "DS_ITEM_CLASSIFY2",
                                           "DS_ITEM_CLASSIFY3", "DS_ITEM_CLASSIFY4"};
    // "3" gives '3' - '1' = 2, which picks TB_DS_ITEM_CLASSIFY3, B_DS_ITEM_CLASSIFY3 and
    // DS_ITEM_CLASSIFY3.
    const int i = *n - '1';
    // The level of the classification is the table's first key field.
    T_Master_Field type{
        "ITEM_CLASSIFY_TYPE", "ITEM_CLASSIFY_TYPE", Edit, "", "", 0, "", {}, true, false, true};
    type.Key_Order = 2;
    // The four lists share one table and one code column, so the hidden type field in the key is
    // what keeps their rows apart.
    return Coded_List(Class_Names[i], Form_Ids[i], Dict_Ids[i], "DS_ITEM_CLASSIFY_TBL",
                      "DS_ITEM_CLASSIFY", a_caption, l_caption, false, {type}, Item_Classify_Rules);
}

}  // namespace

// Returns sixteen members. Those built as locals come first in the code, but their place in the
// result is decided by the pushes at the end.
std::vector<T_Master_Member> DS_Coded_List_Members() {
    T_Master_Member receiver = Coded_List(
        "TB_DS_SHIPMENT_RECEIVER", "B_DS_SHIPMENT_RECEIVER", "DS_SHIPMENT_RECEIVER",
        "DS_SHIPMENT_RECEIVER_TBL", "RECEIVER", "مستلمي الشحنات", "Shipment Receivers", true,
        {{"GL_AC_ID", "GL_AC_ID", Foreign, "حساب الأستاذ", "GL Account", 0, "ACC"},
         {"GL_ID_ID", "GL_ID_ID", Foreign, "رقم تحليلي", "GL ID", 0, "ID"}},
        {});
    // Coded_List has no parameter for this flag, so it is changed on the finished member.
    receiver.Latin_Name = false;

    // The control has its own name but is bound to ID_LEVEL, so the category letter goes into the
    // column that the other lists use for their level.
    T_Master_Field category{"SHIPMENT_CATEGORY", "ID_LEVEL", T_Master_Ctrl::Combo, "التصنيف",
                            "Category"};
    // An item is the stored code followed by its Arabic and Latin text: choosing "Extra" stores
    // "E". The blank first item allows a type without a category.
    category.Items = {{"", "", ""},
                      {"E", "تكملة", "Extra"},
                      {"O", "أمر بيع", "Sales Order"},
                      {"I", "فك حجز", "Stock Issue"},
                      {"C", "كتالوجات", "Catalogs"},
                      {"F", "عدد فواتير محدد", "Fixed Inv. Number"}};
    // As a flat list it still gets a hidden level field at index 0, bound to ID_LEVEL like the
    // category. That one is unbound below, so two controls do not share the column.
    T_Master_Member type = Coded_List(
        "TB_DS_SHIPMENT_TYPE", "B_DS_SHIPMENT_TYPE", "DS_SHIPMENT_TYPE", "DS_SHIPMENT_TYPE_TBL",
        "DS_SHIPMENT_TYPE", "أنواع الشحن", "Shipment Types", false,
        {{"SHIPPING_AMOUNT", "SHIPPING_AMOUNT", Number, "قيمة الشحن", "Shipping Amount", 2,
          "S_CURR_AMOUNT"},
         {"IS_SUPPLEMENT", "IS_SUPPLEMENT", Check, "تكملة", "Supplement"},
         {"NO_SHIPPING_CHARGE", "NO_SHIPPING_CHARGE", Check, "بدون مصاريف شحن",
          "No Shipping Charge"},
         category},
        Shipment_Type_Rules);
    type.Latin_Name = false;
    // The category combo holds ID_LEVEL: the level control is not bound.
    type.Fields[0].Field = "";

    // Written out because Coded_List would add level and detailed fields, which this list does not
    // have. The address is one control over two columns, AADDRESS and, as the last value,
    // LADDRESS. The closing nullptr means that no list rules are given.
    T_Master_Member bank{"TB_DS_BANK",
                         "B_DS_BANK",
                         "B_DS_BANK",
                         "DS_BANK",
                         "DS_BANK_TBL",
                         "DS_BANK",
                         "تعريف البنوك",
                         "Banks Definition",
                         T_Master_Key_Rule::On_Change,
                         false,
                         {{"ADDRESS",
                           "AADDRESS",
                           Edit,
                           "عنوان البنـك",
                           "Bank Address",
                           0,
                           "",
                           {},
                           true,
                           false,
                           false,
                           "LADDRESS"},
                          {"PHONE", "PHONE", Edit, "رقم التليفون", "Telephone No."},
                          {"FAX", "FAX", Edit, "رقم الفاكس", "Fax No."}},
                         {},
                         nullptr};

    // Starts with the branch, the first distributor id and a hidden default store. The list is a
    // local so that the pricing rules can be appended before it is moved into the member.
    std::vector<T_Master_Field> centre_fields = {
        {"BRANCH_ID", "BRANCH_ID", Foreign, "رقم الفرع", "Branch ID", 0, "BRANCH"},
        {"FROM_DISTR_ID", "FROM_DISTR_ID", Foreign, "من رقم موزع", "From Distr. id.", 0,
         "DS_DISTR"},
        {"DEF_ST_ID",
         "DEF_ST_ID",
         Edit,
         "المخزن الافتراضي",
         "Default Store ID",
         0,
         "",
         {},
         true,
         false,
         true}};
    // Four hidden fields of the same shape, all checked against SA_PRICING_RULE. One string serves
    // as both control name and column, and the captions are empty because the fields are not
    // shown.
    for (const char* rule : {"DF_CA_RL", "CUR_CA_RL", "DF_CR_RL", "CUR_CR_RL"})
        centre_fields.push_back(
            {rule, rule, Foreign, "", "", 0, "SA_PRICING_RULE", {}, true, false, true});
    // The linked stores are a grid over a table of their own. Its store name column has an empty
    // field name, so it is displayed without being bound to a column of that table.
    T_Master_Member centre{
        "TB_DS_SERVICE_CENTER",
        "B_DS_SERVICE_CENTER",
        "B_DS_SERVICE_CENTER",
        "SA_SA_LOC",
        "SA_Sales_Locations_Tbl",
        "SL_LOC_ID",
        "منافذ البيع",
        "Sales Locations",
        T_Master_Key_Rule::On_Change,
        false,
        std::move(centre_fields),
        {{"SA_Sales_Locations_Linked_Stores_Tbl",
          {{"STORE_ID_COL", "STORE_ID", IS_EDIT_COLUMN, "رقم المخزن", "Store ID", "ST_STORE"},
           {"DEF_STORE_COL", "IS_DEFAULT", IS_CHECK_COLUMN, "الحالى", "Default"},
           {"STORE_NAME_COL", "", IS_TEXT_COLUMN, "اسم المخزن", "Store Name", "", false}}}},
        Service_Center_Rules};

    // Brings its own level fields: ID_LEVEL is displayed as in Level_Fields, but DETAILED leaves
    // the flags at their defaults. The key rule is Filled, not On_Change as in the lists from
    // Coded_List. SHORT covers ASHORT and LSHORT with one control, like the bank's address.
    T_Master_Member group{
        "TB_DS_GROUP",
        "B_DS_GROUP",
        "B_DS_GROUP",
        "DS_GROUP",
        "DS_GROUP_TBL",
        "GROUP_ID",
        "مجموعات العملاء",
        "Customers Groups",
        T_Master_Key_Rule::Filled,
        false,
        {{"ID_LEVEL", "ID_LEVEL", Number, "المستوى", "ID Level", 0, "", {}, true, true},
         {"DETAILED", "DETAILED", Check, "تفصيلي", "Detailed"},
         {"SHORT", "ASHORT", Edit, "الاسم", "Name", 0, "", {}, true, false, false, "LSHORT"},
         {"AREA_ID", "AREA_ID", Foreign, "رقم منطقة المبيعات", "Sales Area Id.", 0, "AR_SALESAREA"},
         {"SM_ID", "SM_ID", Foreign, "رقم مندوب المبيعات", "Salesman Id.", 0, "AR_SALESMAN"}},
        {},
        Customer_Group_Rules};

    // Has no fields of its own beyond the key and name; the content is in the grid, where a row
    // holds an upper amount and its percentage. The notes column is stored in ANAME. The key rule
    // is Always, which no other list here uses.
    T_Master_Member tax{
        "TB_DS_TAX_GROUP",
        "B_DS_TAX_GROUP",
        "B_DS_TAX_GROUP",
        "DS_TAX_GROUP",
        "DS_TAX_GROUP_TBL",
        "DS_TAX_GROUP",
        "مجموعات الضريبة",
        "Tax Groups",
        T_Master_Key_Rule::Always,
        false,
        {},
        {{"DS_TAX_GROUP_DETAIL_TBL",
          {{"TO_AMOUNT", "TO_AMOUNT", IS_NUM_EDIT, "إلى قيمة", "To Amount", "S_LOCAL_AMOUNT"},
           {"TAX_PERCENT", "TAX_PERCENT", IS_NUM_EDIT, "نسبة الضريبة", "Tax Percent "},
           {"REMARKS", "ANAME", IS_TEXT_COLUMN, "ملاحظات", "Notes"}}}},
        nullptr};
    tax.Latin_Name = false;

    std::vector<T_Master_Member> members;
    // From here on the prepared locals are moved from, so changes to them have to be made above.
    members.push_back(std::move(receiver));
    // Hierarchical, so its level fields are displayed, but Shipment_Place_Rules takes the place of
    // Hierarchical_List_Rules.
    members.push_back(Coded_List(
        "TB_DS_SHIPMENT_PLACE", "B_DS_SHIPMENT_PLACE", "DS_SHIPMENT_PLACE", "DS_SHIPMENT_PLACE_TBL",
        "DS_SHIPMENT_PLACE", "أماكن الشحن", "Shipment Places", true,
        {{"DS_STATE", "DS_STATE", Foreign, "المحافظة", "State", 0, "DS_STATE"},
         {"STORE_ID", "STORE_ID", Foreign, "المخزن", "Store", 0, "ST_STORE"},
         {"DS_SHIPMENT_ZONE", "DS_SHIPMENT_ZONE", Foreign, "المنطقة", "Zone", 0,
          "DS_SHIPMENT_ZONE"}},
        Shipment_Place_Rules));
    // Also hierarchical with rules of its own; the zone refers to the zone list that is added
    // next.
    members.push_back(Coded_List("TB_DS_SHIPMENT_COMP", "B_DS_SHIPMENT_COMP", "DS_SHIPMENT_COMP",
                                 "DS_SHIPMENT_COMP_TBL", "DS_SHIPMENT_COMP", "شركات الشحن",
                                 "Shipping Companies", true,
                                 {{"DS_SHIPMENT_ZONE", "DS_SHIPMENT_ZONE", Foreign, "المنطقة",
                                   "Zone", 0, "DS_SHIPMENT_ZONE"}},
                                 Shipment_Comp_Rules));
    // The two empty arguments mean no extra fields and the default rules. States and sales
    // managers are built in the same way.
    members.push_back(Coded_List("TB_DS_SHIPMENT_ZONE", "B_DS_SHIPMENT_ZONE", "DS_SHIPMENT_ZONE",
                                 "DS_SHIPMENT_ZONE_TBL", "DS_SHIPMENT_ZONE", "مناطق الشحن",
                                 "Shipment Zones", false, {}, {}));
    members.push_back(std::move(type));
    members.push_back(Coded_List("TB_DS_STATE", "B_DS_STATE", "DS_STATE", "DS_STATE_TBL",
                                 "DS_STATE", "المحافظات", "States", false, {}, {}));
    // The branch is a plain edit without a dictionary here, unlike the foreign field of the sales
    // locations. Its values run on to the sixteenth because a positional list cannot skip to the
    // last one.
    T_Master_Member store{"TB_ST_STORE",
                          "B_ST_STORE",
                          "B_ST_STORE",
                          "ST_STORE",
                          "ST_STORES_TBL",
                          "STORE_ID",
                          "تعريف المخازن",
                          "Stores Definition",
                          T_Master_Key_Rule::On_Change,
                          false,
                          // The branch the store's vouchers belong to.
                          {{"BRANCH_ID",
                            "BRANCH_ID",
                            Edit,
                            "الفرع",
                            "Branch",
                            0,
                            "",
                            {},
                            true,
                            false,
                            false,
                            "",
                            {},
                            0,
                            0,
                            20}},
                          {},
                          nullptr};
    members.push_back(std::move(store));
    members.push_back(Coded_List("TB_DS_SM", "B_DS_SM", "DS_SM", "DS_SM_TBL", "DS_SM",
                                 "مديرو المبيعات", "Sales Managers", false, {}, {}));
    // The digit picks the class, form and dictionary; the captions are passed apart, so they have
    // to be kept in step with it by hand.
    members.push_back(Item_Classify("1", "تصنيف الأصناف 1", "Items Classification 1"));
    members.push_back(Item_Classify("2", "تصنيف الأصناف 2", "Items Classification 2"));
    members.push_back(Item_Classify("3", "تصنيف الأصناف 3", "Items Classification 3"));
    members.push_back(Item_Classify("4", "تصنيف الأصناف 4", "Items Classification 4"));
    members.push_back(std::move(bank));
    members.push_back(std::move(centre));
    members.push_back(std::move(group));
    members.push_back(std::move(tax));
    return members;
}

}  // namespace qzv
