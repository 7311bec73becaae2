// The shipment place and delivery pairs' hooks.
#include "reports/catalogue/desktop/shipment_places_hooks.h"

#include <memory>
#include <string>
#include <utility>

#include "core/dates.h"
#include "core/text_basics.h"
#include "core/typed_values.h"
#include "data/message_boxes.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "directsales/kernel/ds_codes.h"
#include "reports/catalogue/desktop/declared_query_form.h"
#include "reports/catalogue/desktop/declared_report_form.h"
#include "reports/catalogue/desktop/for_order_lists.h"
#include "reports/catalogue/desktop/pair_hooks.h"
#include "reports/catalogue/shipment_places.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_groups.h"
#include "reports/engine/rep_table.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/data_control.h"

namespace qzv {

namespace {

// "Data is empty": the "for" dictionary is not chosen.
constexpr int Msg_No_For_Choice = -1235;

// The cast gives null both when the form has no such criterion and when the criterion is not a
// combo, so callers need a single test.
O_ComboBox* places_combo(const TQ_Declared_Pair& form, const char* id) {
    return dynamic_cast<O_ComboBox*>(form.Criteria(id));
}

// The value of the combo's chosen entry; empty when none is chosen.
std::string places_chosen(const TQ_Declared_Pair& form, const char* id) {
    // A missing combo is treated like one with nothing chosen: the index is -1 and the result is
    // empty. The value is read on the LATIN side whatever the form's language, so the callers can
    // compare it with fixed codes.
    const O_ComboBox* box = places_combo(form, id);
    const int index = box != nullptr ? box->Selected_Item() : -1;
    return index >= 0 ? Trim_Text(box->Item_Value(index, LATIN)) : std::string();
}

bool places_checked(const TQ_Declared_Pair& form, const char* id) {
    return Trim_Text(form.Criteria_Text(id)) == "1";
}

// Returns the first group whose id matches, or null, which the caller takes as nothing to show or
// hide.
O_Rep_Group* places_group(const o_rep_table& table, std::string_view id) {
    for (int i = 0; i < table.Group_Count(); ++i)
        if (O_Rep_Group* group = table.Get_Group(i); Same_Text(group->Id(), id)) return group;
    return nullptr;
}

// The shipment places: ordered by code, after the state or the zone it is grouped by.
class Shipment_Place_Hooks : public T_Pair_Hooks {
public:
    void Query_Start(TQ_Declared_Pair& form) override {
        O_ComboBox* box = places_combo(form, "GROUP_BY");
        if (box == nullptr) return;
        // Emptied first, so that starting the form again does not add the entries twice.
        box->set_Items_Count(0);
        box->Add_item_row("0", "بدون", "");
        // The values "1" and "2" are the ones Table_Events compares with to pick the group; change
        // them in both places.
        box->Add_item_row("1", "المحافظة", "State");
        box->Add_item_row("2", "أرضية الشحن", "Shipping Zone");
        box->set_Selected_Item(0);
    }
    void Before_Fire(TQ_Declared_Pair& form) override {
        // The sort order and the visible group come from the same choice. Rows sorted by something
        // else would start a new group each time a state or zone came round again.
        form.Set_Fragment("Order_Ctrl",
                          {Shipment_Place_Order(places_chosen(form, "GROUP_BY")), {}});
    }
    void Table_Events(TR_Declared_Pair& form, o_rep_table& table) override {
        const std::string group_by = places_chosen(*form.Query_Form(), "GROUP_BY");
        // Both groups are set every time: "1" shows the state group and hides the zone group, "2"
        // does the reverse, and "0" or no choice hides both.
        for (const auto& [id, value] :
             {std::pair<const char*, const char*>{"STATE_GROUP", "1"}, {"ZONE_GROUP", "2"}})
            if (O_Rep_Group* group = places_group(table, id))
                group_by == value ? group->Show_Item() : group->Hide_Item();
    }
};

// The receivers' delivery list: the chosen statuses and held states, held rows marked.
class Receiver_Delivery_Hooks : public T_Pair_Hooks {
public:
    void Query_Start(TQ_Declared_Pair& form) override {
        // On the 17th of a month the list starts from the 1st of that month.
        if (O_Control* from = form.Criteria("FROM_DATE"))
            from->set_AsText(Month_Start_Date(Today_Date_Text()));
        Bind_Code_Name(form, "RECEIVER", "RECEIVER_NAME_DISPLAY");
    }
    void Before_Fire(TQ_Declared_Pair& form) override {
        // The helper takes three plain booleans in the order discount, counted, return. A swap
        // would still compile and would select the wrong statuses.
        form.Set_Fragment("STATUS_FILTER",
                          {Delivery_Status_Filter(places_checked(form, "SHIPMENT_STATUS_DISCOUNT"),
                                                  places_checked(form, "SHIPMENT_STATUS_COUNTED"),
                                                  places_checked(form, "SHIPMENT_STATUS_RETURN")),
                           {}});
        form.Set_Fragment("HELD_FILTER", {Delivery_Held_Filter(places_checked(form, "FOR_VALID"),
                                                               places_checked(form, "FOR_HELD")),
                                          {}});
    }
    void Report_Start(TR_Declared_Pair& form) override {
        form.Query_Form()->Count_Rep_Rows = Logic_True;
    }
    // Column_Value is not given the table, so it is kept here; until then Column_Value declines
    // every column.
    void Table_Events(TR_Declared_Pair&, o_rep_table& table) override { F_Table = &table; }
    // True means the value was filled here; false means the column was left alone.
    bool Column_Value(const O_Rep_Column& column, T_Language side, O_Value& value) override {
        if (F_Table == nullptr) return false;
        if (Same_Text(column.Id(), "DS_SHIPMENT")) {
            // A held shipment 1052 prints as "1052 *", any other as "1052".
            const bool held = Trim_Text(F_Table->Field_Text("HELD")) == "1";
            value.set_AsText(Trim_Text(F_Table->Field_Text("DS_SHIPMENT")) + (held ? " *" : ""));
            return true;
        }
        if (Same_Text(column.Id(), "SHIPMENT_STATUS")) {
            // The row holds a status code; the side picks the helper that turns it into words.
            const std::string status = Trim_Text(F_Table->Field_Text("SHIPMENT_STATUS"));
            value.set_AsText(side == ARABIC ? Shipment_Status_Arabic_Text(status)
                                            : Shipment_Status_English_Text(status));
            return true;
        }
        return false;
    }

private:
    const o_rep_table* F_Table = nullptr;
};

// The delivery summary per receiver or salesman: the "for" dictionary chosen sets the range
// edits; deliveries or payments.
class Delivery_Summary_Hooks : public T_Pair_Hooks {
public:
    void Query_Start(TQ_Declared_Pair& form) override {
        if (O_ComboBox* types = places_combo(form, "TRANS_TYPE")) {
            types->set_Items_Count(0);
            types->Add_item_row("DLV", "إستلام", "Reveive");
            types->Add_item_row("DS_SHIPMENT_PAYMENT", "سداد", "Payment");
            types->set_Selected_Item(0);
        }
        O_ComboBox* fors = places_combo(form, "REP_TYPE");
        if (fors == nullptr) return;
        fors->set_Items_Count(0);
        // The dictionary id is the entry's value, and Before_Fire later uses it as the qualifier
        // of the code field. If the session lacks the dictionary, the id itself stands as the
        // caption.
        for (const char* dict_id : {"DS_SHIPMENT_RECEIVER", "DS_SM"}) {
            const O_Dict* dict = Get_Dict_By_Id(form.session_id(), dict_id);
            fors->Add_item_row(dict_id, dict != nullptr ? dict->Caption().AText() : dict_id,
                               dict != nullptr ? dict->Caption().LText() : dict_id);
        }
        // No "for" entry is chosen at start: the operator chooses one.
        fors->set_Selected_Item(-1);
        // Attached after the entries are filled, so a first start does not set it off. It holds
        // the form by reference and must not be called once the form is gone.
        fors->set_OnChangeValue([&form](plat::Component*) {
            const std::string dict_id = places_chosen(form, "REP_TYPE");
            for (const char* id : {"FROM_ID", "TO_ID"})
                if (O_Control* edit = form.Criteria(id)) {
                    // A code of the former dictionary means nothing in the new one, so both range
                    // edits are emptied along with the names beside them.
                    edit->set_Dict_ID(dict_id);
                    edit->set_AsText("");
                }
            for (const char* id : {"FROM_ID_NAME", "TO_ID_NAME"})
                if (O_Control* name = form.Criteria(id)) name->Clear_Data();
        });
    }
    // A run needs the "for" dictionary: the range edits read it.
    void Before_Fire(TQ_Declared_Pair& form) override {
        const std::string dict_id = places_chosen(form, "REP_TYPE");
        // An entry whose dictionary the session lacks is refused like no choice at all. The return
        // comes before the fragments are set, and Dont_Fire stops the run.
        const O_Dict* dict = dict_id.empty() ? nullptr : Get_Dict_By_Id(form.session_id(), dict_id);
        if (dict == nullptr) {
            Show_Error_Msg(form.Language(), Msg_No_For_Choice);
            form.Dont_Fire = Logic_True;
            return;
        }
        // A DS_SM choice with a code field CODE gives "DS_SM.CODE". The same text goes into the
        // selected field and the range filter, so both refer to one column.
        const std::string field = dict_id + "." + dict->AFld_Name();
        form.Set_Fragment("SELECTED_FLD", {field, {}});
        form.Set_Fragment("ID_FILTER",
                          Delivery_Id_Filter(field, Trim_Text(form.Criteria_Text("FROM_ID")),
                                             Trim_Text(form.Criteria_Text("TO_ID"))));
    }
    void Report_Start(TR_Declared_Pair& form) override {
        TQ_Declared_Pair& q = *form.Query_Form();
        // Read again from the form, so the columns set up below follow the choice of this run.
        F_Dict_Id = places_chosen(q, "REP_TYPE");
        o_rep_table* table = form.Table("DATA_TABLE");
        if (table == nullptr) return;
        // Only the payment value picks Pay_Rep_Query; every other value, and no choice, falls back
        // to Rep_Query.
        table->Query = form.Named_Query(places_chosen(q, "TRANS_TYPE") == "DS_SHIPMENT_PAYMENT"
                                            ? "Pay_Rep_Query"
                                            : "Rep_Query");
        if (O_Rep_Column* code = table->Column("ID_CODE")) {
            const O_Dict* dict = Get_Dict_By_Id(form.session_id(), F_Dict_Id);
            // Set even when the dictionary is not found; the caption and field names then keep
            // their former values.
            code->Dict_Id = F_Dict_Id;
            if (dict != nullptr) {
                code->Caption.Assign(dict->Caption().AText(), dict->Caption().LText());
                // Both languages read the code from one field, unlike the names below, which have
                // a field for each language.
                code->Fld_Name_Arab = code->Fld_Name_Latin = dict->AFld_Name();
            }
        }
        if (O_Rep_Column* name = table->Column("ID_NAME")) {
            // Any dictionary other than DS_SM takes the receiver's name fields, so a third entry
            // in REP_TYPE would need its own case here.
            const bool salesman = Same_Text(F_Dict_Id, "DS_SM");
            name->Fld_Name_Arab = salesman ? "SM_ANAME" : "RECEIVER_ANAME";
            name->Fld_Name_Latin = salesman ? "SM_LNAME" : "RECEIVER_LNAME";
        }
    }

private:
    std::string F_Dict_Id;
};

}  // namespace

// Each factory call returns a new object, so the table kept for one delivery list is not seen by
// another.
void Register_Shipment_Places_Hooks() {
    Register_Pair_Hooks("Q_DS_SHIPMENT_PLACE_DATA",
                        [] { return std::make_unique<Shipment_Place_Hooks>(); });
    Register_Pair_Hooks("Q_DS_SHIPMENT_RECEIVER_DLV",
                        [] { return std::make_unique<Receiver_Delivery_Hooks>(); });
    Register_Pair_Hooks("Q_DS_SHIPMENT_RECEIVE_SUMMARY",
                        [] { return std::make_unique<Delivery_Summary_Hooks>(); });
}

}  // namespace qzv
