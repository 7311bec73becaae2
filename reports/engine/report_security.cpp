// The security rules of printed values.
#include "reports/engine/report_security.h"

#include <string>

#include "core/text_basics.h"
#include "dictionary/auto_numbers.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/dictionary_permissions.h"
#include "reports/engine/output_elements.h"

namespace qzv {

// Decides whether a printed code may be shown and masks its element if not. Check_Secured_Value
// joins the system prefix test with the dictionary's own rule for the value, and passes the
// element to Mask_Secured_Element when either one objects.
int Check_Code_Prefix(std::string_view session_id, std::string_view dict_id,
                      std::string_view code) {
    if (Has_No_Code_Char(code)) return 0;
    const O_Dict* dict = Get_Dict_By_Id(session_id, dict_id);
    if (dict == nullptr) return 0;
    const std::string prefix = Get_Dict_System_Prefix(*dict);
    // With prefix "12", code "1204" passes and "3104" gives -1110; an empty prefix switches the
    // test off.
    if (prefix.empty() || code.starts_with(prefix)) return 0;
    return Rep_Code_Secured;
}

void Mask_Secured_Element(O_Element& element) {
    O_Value& arabic = element.Arabic_Value();
    // A single-value element is masked through its Arabic value alone; the Latin one is left as it
    // is.
    if (element.Single_Value == Logic_True) {
        if (arabic.Data_Type() == IS_NUMBER)
            arabic.set_AsNum(0);
        else if (!arabic.Text().empty())
            arabic.set_Text("???????");
        return;
    }
    // Empty texts stay empty, so the mask appears only where something was printed.
    if (!arabic.Text().empty()) arabic.set_Text("بيان سري");
    O_Value& latin = element.Latin_Value();
    if (!latin.Text().empty()) latin.set_Text("Secured Data");
}

T_Logic Check_Secured_Value(std::string_view session_id, std::string_view dict_id,
                            std::string_view master_dict_id, O_Element* element,
                            std::string_view value) {
    // The dictionary rule is asked only when the prefix test passes.
    const bool secured =
        Check_Code_Prefix(session_id, dict_id, value) != 0 ||
        Is_Dict_Code_Secured(session_id, dict_id, master_dict_id, value) == Logic_True;
    if (!secured) return Logic_False;
    if (element != nullptr) Mask_Secured_Element(*element);
    return Logic_True;
}

}  // namespace qzv
