// The shipment transaction documents.
#include "shipments/shipment_trans.h"

#include "core/dates.h"
#include "core/field_records.h"
#include "dictionary/detail_objects.h"

namespace qzv {

TC_DS_SHIPMENT_TRANS::TC_DS_SHIPMENT_TRANS(plat::Component* owner, std::string_view session_id,
                                           std::string_view module_id)
    : TVoucher_Class(owner, session_id, module_id) {}

void TC_DS_SHIPMENT_TRANS::Design() {
    table_Info_name = "DS_SHIPMENT_TRANS_TBL";
    Trans_No = Add_prop("DS_SHIPMENT_TRANS", PROPERTY_ID, "DS_SHIPMENT_TRANS");
    Trans_No->Key_Order = 2;
    Trans_Type = Add_prop("TRANS_TYPE", PROPERTY_ID, "TRANS_TYPE");
    Trans_Type->Key_Order = 1;
    ID_Prop = Trans_No;
    Date_Prop = Add_prop("TRANS_DATE", PROPERTY_DATE, "TRANS_DATE");
    Descr_AProp = Add_prop("ANAME", PROPERTY_TEXT, "ANAME");
    Descr_LProp = Add_prop("LNAME", PROPERTY_TEXT, "LNAME");
    Add_prop("DS_SM", PROPERTY_ID, "DS_SM")->set_Dict_Id("DS_SM");

    auto* attrs = plat::Make<O_Detailed_Attributes>(this);
    attrs->set_Name("SHIPMENT_TRANS_DETAILS");
    attrs->Table_Info_name = "DS_SHIPMENT_TRANS_DETAIL_TBL";
    struct Detail_Prop {
        std::string_view name;
        T_Property_Type type;
        std::string_view fld_name;
    };
    constexpr Detail_Prop details[] = {
        {"DS_SHIPMENT", PROPERTY_ID, "DS_SHIPMENT"},
        {"COUNTER", PROPERTY_TEXT, "COUNTER"},
        {"GUID_WEIGHT", PROPERTY_NUM, "GUID_WEIGHT"},
        {"NO_OF_PACKING", PROPERTY_NUM, "NO_OF_PACKING"},
        {"TRANS_ANAME", PROPERTY_TEXT, "ANAME"},
        {"TRANS_LNAME", PROPERTY_TEXT, "LNAME"},
    };
    for (const Detail_Prop& p : details) {
        O_Detail_Property* col = Make_Detail_Column(this, attrs, p.name, p.type, p.fld_name);
        if (p.name == "DS_SHIPMENT") col->set_Dict_Id("DS_SHIPMENT");
        if (p.name == "COUNTER") attrs->Counter_Col = col;
    }
    // Every row carries the document's date.
    attrs->Before_Save = [this](T_Logic&) {
        Details().Saved_Flds->Add_Text_Fld("TRANS_DATE", Date_Prop->AsText());
    };
}

void TC_DS_SHIPMENT_TRANS::set_class_dict(std::string_view dict_id) {
    Dict_Id = std::string(dict_id);
    Trans_Type->set_AsText(dict_id);
    Trans_No->set_Dict_Id(dict_id);
    Trans_No->Load_From_Dict(get_dict(dict_id));
}

int Add_Shipment_Trans(std::string_view session_id, std::string_view dict_id,
                       std::string_view shipment_id, const O_Flds* fields) {
    plat::Owned<TC_DS_SHIPMENT_TRANS> trans(
        plat::Make<TC_DS_SHIPMENT_TRANS>(nullptr, session_id, "SA"));
    trans->set_class_dict(dict_id);
    trans->Date_Prop->set_AsText(Today_Date_Text());
    O_Abs_Detail_Class& details = trans->Details();
    const int row = details.Add_Empty_Row() - 1;
    details.Get_Col("DS_SHIPMENT")->Set_AsText(row, shipment_id);
    if (fields != nullptr)
        for (int i = 0; i < fields->count(); ++i) {
            const O_Fld* fld = fields->Get(i);
            if (O_Detail_Property* col = details.Get_Col(fld->Fld_Name()); col != nullptr)
                col->Set_AsText(row, fld->AsText());
        }
    return trans->Save2Disk();
}

int Add_Shipment_Trans_Simple(std::string_view session_id, std::string_view dict_id,
                              std::string_view shipment_id) {
    return Add_Shipment_Trans(session_id, dict_id, shipment_id, nullptr);
}

}  // namespace qzv
