// Report blocks and the page header and footer.
#include "reports/engine/report_blocks.h"

#include <memory>

#include "core/data_table.h"
#include "core/errors.h"
#include "core/field_records.h"
#include "core/text_basics.h"
#include "data/query.h"
#include "dictionary/dictionary_permissions.h"
#include "reports/engine/rep_user_columns.h"
#include "reports/engine/report_items.h"
#include "reports/engine/report_pages.h"
#include "reports/engine/report_security.h"
#include "reports/engine/report_surface.h"
#include "reports/engine/report_value_items.h"

namespace qzv {

namespace {
// The designer's colour of the page header and footer.
constexpr TColor page_block_color = 0x80FFFF;
}  // namespace

// ---- O_BLOCK

void O_BLOCK::Create() {
    plat::Component::Create();
    // A block may be created without an owner, but an owner of another kind is refused. That is
    // why Report() can be null and the methods here test it.
    if (Owner() != nullptr && dynamic_cast<O_CustomReport*>(Owner()) == nullptr)
        throw Error("Parent Is Not A Report");
}

O_CustomReport* O_BLOCK::Report() const { return dynamic_cast<O_CustomReport*>(Owner()); }

std::string O_BLOCK::session_id() const {
    const O_CustomReport* report = Report();
    return report != nullptr ? report->session_id() : std::string();
}

T_Language O_BLOCK::Language() const {
    const O_CustomReport* report = Report();
    // A block without a report still needs a side to work with and takes LATIN.
    return report != nullptr ? report->Language() : LATIN;
}

T_Logic O_BLOCK::IS_Visible() const {
    return Bool_To_Logic(F_Item_Mode == imVisible || F_Item_Mode == imAlwaysVisible);
}

T_Logic O_BLOCK::IS_Hidden() const {
    return Bool_To_Logic(F_Item_Mode == imHidden || F_Item_Mode == imAlwaysHidden);
}

bool O_BLOCK::Has_Row_Field(std::string_view name) const {
    // An active query answers alone: a name it lacks is not looked for in the data table.
    // Field_Text chooses its source in the same order, and the two must stay in step because
    // Get_Col_exp_Value asks one and reads the other.
    if (Query != nullptr && Query->Active()) return Query->Column_Of(name) >= 0;
    return Data_Table != nullptr && Data_Table->Get_Col_Index(name) >= 0;
}

std::string O_BLOCK::Field_Text(std::string_view name) const {
    if (Query != nullptr && Query->Active()) return Query->AsText(name);
    if (Data_Table != nullptr && Data_Table->Get_Col_Index(name) >= 0)
        return Data_Table->Get_AsText(name);
    return {};
}

O_Rep_Custom_Item* O_BLOCK::get_rep_item(std::string_view name) const {
    const std::string wanted = Upper_Text(name);
    for (plat::Component* c : Components())
        if (auto* item = dynamic_cast<O_Rep_Custom_Item*>(c))
            if (item->Id() == wanted || Upper_Text(item->Name()) == wanted) return item;
    return nullptr;
}

std::vector<O_Rep_Custom_Item*> O_BLOCK::sort_items_by_order() const {
    std::vector<O_Rep_Custom_Item*> items;
    // Hidden items are left out here, so Fire neither generates them nor runs its dictionary
    // checks on them.
    for (plat::Component* c : Components())
        if (auto* item = dynamic_cast<O_Rep_Custom_Item*>(c))
            if (item->IS_Hidden() == Logic_False) items.push_back(item);
    Sort_Items_by_order(items);
    return items;
}

// The row number counts within this block's rows on the page. Null stands for no report, no such
// page, no rows of this block there, or a number out of range.
O_Rep_Row_Info* O_BLOCK::Get_Row_Info(int page, int row_no) const {
    const O_CustomReport* report = Report();
    const O_Rep_Page* laid_out = report != nullptr ? report->Pages().Get_Item(page) : nullptr;
    const O_Rep_Rows_Block* rows = laid_out != nullptr ? laid_out->Get_Rows_Block(this) : nullptr;
    if (rows == nullptr || row_no < 0 || row_no >= rows->Row_Count()) return nullptr;
    return rows->Get_Row_Info(row_no);
}

namespace {

// A field named by the item's component name, of its data type, holding the text.
bool add_item_field(O_Flds& flds, const O_Element& element) {
    // The cast also gives null for an element without a parent item, so such elements are skipped
    // like those of other item kinds.
    const auto* item = dynamic_cast<const O_Rep_Item*>(element.Parent_Item);
    // Pictures have no value an expression could read.
    if (item == nullptr || item->Data_Type == IS_IMAGE) return false;
    std::unique_ptr<O_Fld> fld = O_Fld::Create(item->Name(), item->Data_Type);
    fld->set_AsText(element.Arabic_Value().AsText());
    flds.Add(fld);
    return true;
}

}  // namespace

int O_BLOCK::fill_Row_data_asflds(int page, int row_no, O_Flds& flds) const {
    const O_Rep_Row_Info* row = Get_Row_Info(page, row_no);
    if (row == nullptr) return -1;
    bool added = false;
    // The call stands to the right of |=, so it runs for each element. A short-circuiting || would
    // stop after the first field added.
    for (const O_Element* element : row->Elements) added |= add_item_field(flds, *element);
    return added ? 0 : -1;
}

int O_BLOCK::fill_block_data_asflds(int page, O_Flds& flds) const {
    const O_CustomReport* report = Report();
    const O_Rep_Page* laid_out = report != nullptr ? report->Pages().Get_Item(page) : nullptr;
    if (laid_out == nullptr) return -1;
    // The rows of all blocks on the page are counted, which is just an upper bound for this block.
    // Get_Row_Info turns away numbers past its own rows, and those add no fields.
    int page_rows = 0;
    for (int b = 0; b < laid_out->Block_Count(); ++b)
        page_rows += laid_out->Get_Block(b)->Row_Count();
    int code = -1;
    for (int row = 0; row < page_rows; ++row) code = fill_Row_data_asflds(page, row, flds);
    return code;
}

int O_BLOCK::fill_flds_from_element_list(O_Flds& flds) const {
    // Before the first Fire there are no last values, and nothing is added. Later the fields are
    // copied, so the kept list remains whole for the next expression.
    if (f_last_firing_flds == nullptr) return 0;
    for (int i = 0; i < f_last_firing_flds->count(); ++i) {
        const O_Fld* fld = f_last_firing_flds->Get(i);
        std::unique_ptr<O_Fld> copy = O_Fld::Create(fld->Fld_Name(), fld->Data_Type());
        copy->set_AsText(fld->AsText());
        flds.Add(copy);
    }
    return 0;
}

// Gathers what is already printed: this block's rows on the current page, the page items, then the
// values of the last firing. Names in Calc_Exp are looked up in the block's own row first and in
// that collection second. Types other than number are worked out as text.
int O_BLOCK::Get_Col_exp_Value(const O_Rep_Item& item, O_Value& value) const {
    O_Flds printed;
    if (const O_CustomReport* report = Report()) {
        fill_block_data_asflds(report->Current_Page(), printed);
        report->assign_Page_Items2Flds(report->Current_Page(), printed);
    }
    fill_flds_from_element_list(printed);
    // The block's own row wins over what was printed.
    const auto find = [this, &printed](const std::string& name, std::string& text) {
        if (Has_Row_Field(name)) {
            text = Field_Text(name);
            return true;
        }
        if (const O_Fld* fld = printed.Fld_Is_Exist(name)) {
            text = fld->AsText();
            return true;
        }
        return false;
    };
    Exp_Value_From_Fields(item.Calc_Exp, item.Data_Type == IS_NUMBER ? IS_NUMBER : IS_TEXT, find,
                          value);
    return -1;
}

// ---- O_Page_Block

T_Logic O_Page_Block::Do_Before_Print() {
    // Without a handler the answer is yes. A handler may set it to Logic_False, and Fire then
    // returns before it changes anything.
    T_Logic result = Logic_True;
    if (Before_Print) Before_Print(result);
    return result;
}

T_Logic O_Page_Block::Do_After_Print() {
    T_Logic result = Logic_True;
    if (After_Print) After_Print(result);
    return result;
}

void O_Page_Block::Do_On_Print() {
    if (On_Print) On_Print(this);
}

// Prints the block as a whole or not at all. Elements are generated into a local list, and the
// report gets them only when no item was refused and the after-print handler agreed. Otherwise the
// report's top goes back to where it was.
T_Logic O_Page_Block::Fire() {
    if (Do_Before_Print() == Logic_False) return Logic_False;
    O_CustomReport* report = Report();
    if (report == nullptr) return Logic_False;
    const int start = report->Current_Top();
    bool refused = false;
    std::vector<std::unique_ptr<O_Element>> made;
    f_generated_element_list = O_Element_List();
    auto last_values = std::make_unique<O_Flds>();
    F_Current_Item = nullptr;
    Do_On_Print();
    const std::string session = session_id();
    // A page that is still at its top takes the block's own print position, which for a footer is
    // near the bottom. Otherwise the block follows what was printed last.
    const int items_top = start > 0 ? start : Get_Print_Top();
    for (O_Rep_Custom_Item* item : sort_items_by_order()) {
        if (refused) break;
        F_Current_Item = item;
        std::unique_ptr<O_Element> element = item->Generate_Element(
            item->Left() + Actual_Left(), items_top + item->Top(), item->Width(), item->Height());
        // Hidden lines and pictures make nothing.
        if (element == nullptr) continue;
        const std::string text = element->Arabic_Value().AsText();
        // Either dictionary check refuses the whole block. The refused element is still recorded
        // below, and the loop ends before the next item.
        if (Is_Dict_Code_Secured(session, item->Dict_Id, item->Dict_Master_Id, text) ==
            Logic_True) {
            Mask_Secured_Element(*element);
            refused = true;
        } else if (Check_Dict_Prefix(session, item->Dict_Id, text) != 0) {
            refused = true;
        }
        add_item_field(*last_values, *element);
        // This list holds plain pointers, while `made` owns the elements until the report takes
        // them over.
        f_generated_element_list.Add(element.get());
        made.push_back(std::move(element));
    }
    // Stored before the after-print handler runs, so an expression worked out there already sees
    // this firing's values. They are kept even if the block is then refused.
    f_last_firing_flds = std::move(last_values);
    // The handler sees the top below the block: a start of 200 and a height of 50 give 250. A
    // refusal sets it back to 200.
    report->set_Current_Top(start + Height());
    T_Logic answer = Do_After_Print();
    if (refused || answer == Logic_False) {
        // The generated elements go with `made`.
        report->set_Current_Top(start);
        // The list must be emptied here, since its pointers would otherwise outlive the elements
        // freed on return.
        f_generated_element_list = O_Element_List();
        answer = Logic_False;
    } else {
        for (auto& element : made) report->Add_Element(std::move(element));
        // The printer paints and frees what it is given.
        if (report->Print_Device() == pdPrinter) f_generated_element_list = O_Element_List();
    }
    F_Current_Item = nullptr;
    return answer;
}

T_Logic O_Page_Block::Can_Print_in_Page() const {
    const O_CustomReport* report = Report();
    const bool later_page = report != nullptr && report->Current_Page() > 0;
    // Pages count from 0, so a block marked One_Time_Only prints on page 0 and is held back on
    // later ones.
    return Bool_To_Logic(!(later_page && One_Time_Only == Logic_True));
}

void O_PageHeader::Create() {
    O_Page_Block::Create();
    Cap_Text().Assign("رأس الصفحة", "Page Header Area");
    set_Color(page_block_color);
}

void O_PageFooter::Create() {
    O_Page_Block::Create();
    Cap_Text().Assign("ذيل الصفحة", "Page Footer Area");
    set_Color(page_block_color);
    set_Height(75);
}

int O_PageFooter::Get_Print_Top() const {
    const O_CustomReport* report = Report();
    // A report height of 1100 and a footer height of 75 give 1025. Fire uses this only while the
    // report's current top is not above 0.
    return (report != nullptr ? report->ReportHeight() : 0) - Height();
}

T_Logic O_PageFooter::Can_Print_in_Page() const {
    const O_CustomReport* report = Report();
    // A footer marked One_Time_Only waits for the last page, unlike the base rule, which prints on
    // the first. Without a report the page counts as the last.
    const bool last = report == nullptr || report->Is_Page_Last(report->Current_Page());
    return Bool_To_Logic(!(!last && One_Time_Only == Logic_True));
}

}  // namespace qzv
