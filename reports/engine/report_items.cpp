// Report items: modes, design state and the elements they generate.
#include "reports/engine/report_items.h"

#include <algorithm>

#include "core/basic_sessions.h"
#include "core/keyword_tables.h"
#include "core/system_params.h"
#include "core/text_basics.h"
#include "data/captions.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "reports/engine/output_elements.h"
#include "reports/engine/report_blocks.h"
#include "reports/engine/report_surface.h"

namespace qzv {

namespace {

// Gives report items their mode, position, values and output elements. An item finds its report
// through its owners and takes session, language and width from it; without a report it falls back
// to plain defaults. Dictionary entries can hide an item whatever its stored mode says. The design
// state is recorded once loading ends, so that later changes can be undone by restoring it. When
// an element is generated, it first receives the item's attributes, and a label then fills in its
// values as well.
bool dict_hides(std::string_view session_id, std::string_view dict_id) {
    if (Is_Empty_Text(dict_id)) return false;
    const O_Dict* dict = Get_Dict_By_Id(session_id, dict_id);
    return dict != nullptr && Control_Mode_Is_Hidden(dict->Ctrl_Mode()) == Logic_True;
}

}  // namespace

void O_Rep_Custom_Item::set_Id(std::string_view id) { F_Id = Upper_Text(id); }

// Worked out on each call: a hidden dictionary entry, the item's own or its master, overrides the
// stored mode without changing it. The lookup needs a session, so an item without a report answers
// its stored mode.
T_Rep_Item_Mode O_Rep_Custom_Item::Item_Mode() const {
    if (Report() == nullptr) return F_Item_Mode;
    const std::string session = session_id();
    if (dict_hides(session, Dict_Id) || dict_hides(session, Dict_Master_Id)) return imAlwaysHidden;
    return F_Item_Mode;
}

void O_Rep_Custom_Item::set_Item_Mode(T_Rep_Item_Mode mode) {
    if (mode == F_Item_Mode) return;
    // The effective mode decides, so an item hidden through its dictionary refuses the change just
    // like one stored as always visible or always hidden.
    const T_Rep_Item_Mode current = Item_Mode();
    if (current == imAlwaysVisible || current == imAlwaysHidden) return;
    F_Item_Mode = mode;
}

T_Logic O_Rep_Custom_Item::IS_Visible() const {
    const T_Rep_Item_Mode mode = Item_Mode();
    return Bool_To_Logic(mode == imVisible || mode == imAlwaysVisible);
}

T_Logic O_Rep_Custom_Item::IS_Hidden() const {
    return IS_Visible() == Logic_True ? Logic_False : Logic_True;
}

// Copies the stored mode, not the answer of Item_Mode(), so hiding that comes from a dictionary
// does not become part of the design.
void O_Rep_Custom_Item::Record_Design() {
    F_Org_Mode = F_Item_Mode;
    F_Org_Left = F_Left;
    F_Org_Top = F_Top;
    F_Org_Width = F_Width;
    F_Org_Height = F_Height;
    F_Org_Align = Alignment;
}

// Writes the mode directly, since set_Item_Mode would refuse to leave an "always" mode. Set_Bounds
// is avoided too, because it would align the item again instead of restoring the recorded place.
void O_Rep_Custom_Item::Init_Item() {
    F_Item_Mode = F_Org_Mode;
    set_Left(F_Org_Left);
    F_Top = F_Org_Top;
    set_Width(F_Org_Width);
    F_Height = F_Org_Height;
    Alignment = F_Org_Align;
}

// The nearest report up the owner chain; an item usually sits in a block, so its direct owner is
// not enough.
O_CustomReport* O_Rep_Custom_Item::Report() const {
    for (plat::Component* c = Owner(); c != nullptr; c = c->Owner())
        if (auto* report = dynamic_cast<O_CustomReport*>(c)) return report;
    return nullptr;
}

std::string O_Rep_Custom_Item::session_id() const {
    const O_CustomReport* report = Report();
    return report != nullptr ? report->session_id() : std::string();
}

T_Language O_Rep_Custom_Item::Language() const {
    const O_CustomReport* report = Report();
    return report != nullptr ? report->Language() : LATIN;
}

void O_Rep_Custom_Item::Set_Bounds(int left, int top, int width, int height) {
    std::vector<O_Rep_Custom_Item*> group;
    int shift = 0;
    const O_BLOCK* block = Block();
    // While the item is being loaded or read, the given position is stored as it is; aligning then
    // would alter the design and move neighbours.
    if (block != nullptr && F_Align != iaNone && !Is_Loading() && !Being_Read()) {
        // Items sit at the block's client left; the report's width is the line they align on.
        const int client_left = 0;
        const int width_of_report = Get_Report_Width();
        if (F_Align == iaLeft) {
            left = client_left;
        } else if (F_Align == iaRight) {
            left = width_of_report - width;
        } else {
            // Centred items on the same line move as one group. The union starts with this item's
            // new bounds and grows by each centred neighbour whose top or bottom edge falls within
            // this item's height.
            int union_left = left;
            int union_right = left + width;
            const auto within = [top, height](int y) { return y >= top && y <= top + height; };
            for (plat::Component* c : block->Components()) {
                auto* other = dynamic_cast<O_Rep_Custom_Item*>(c);
                if (other == nullptr || other == this || other->F_Align != iaCenter) continue;
                if (!within(other->F_Top) && !within(other->F_Top + other->F_Height)) continue;
                group.push_back(other);
                union_left = std::min(union_left, other->F_Left);
                union_right = std::max(union_right, other->F_Left + other->F_Width);
            }
            shift = Center_Shift(client_left, width_of_report, union_left, union_right);
            left += shift;
        }
    }
    set_Left(left);
    F_Top = top;
    set_Width(width);
    F_Height = height;
    // The neighbours take the same shift, which keeps the distances within the group. They are
    // moved without Set_Bounds, which would centre the group again from each of them.
    for (O_Rep_Custom_Item* other : group) other->UpdatePosition(shift);
    if (Cap_Width > F_Width) Cap_Width = F_Width;
}

void O_Rep_Custom_Item::UpdatePosition(int shift) {
    if (shift != 0) set_Left(F_Left + shift);
}

void O_Rep_Custom_Item::set_Align(T_Report_Items_Align align) {
    F_Align = align;
    if (align != iaNone) Set_Bounds(F_Left, F_Top, F_Width, F_Height);
}

int O_Rep_Custom_Item::Get_Report_Width() const {
    const O_CustomReport* report = Report();
    return report != nullptr ? report->ReportWidth() : 0;
}

O_BLOCK* O_Rep_Custom_Item::Block() const { return dynamic_cast<O_BLOCK*>(Owner()); }

void O_Rep_Custom_Item::Loaded() {
    plat::Component::Loaded();
    Record_Design();
}

// The value comes from the first source present: the given value, the language's data event, or
// the caption. The item event runs after any of them and can replace the result. Memo line breaks
// are flattened last, so text set by that event is covered too.
void O_Rep_Custom_Item::Get_Item_Value(const O_Value* value, T_Language language, O_Value& out) {
    out.set_Data_Type(Data_Type);
    const bool first = language == Get_Lang1();
    if (value != nullptr) {
        out.Assign_Value(value);
    } else if (const auto& event = first ? Get_Data_Arab_Event : Get_Data_Latin_Event; event) {
        event(out);
    } else {
        out.set_AsText(first ? Caption.AText() : Caption.LText());
    }
    Do_Get_Item_Value(language, out);
    if (out.Data_Type() == IS_MEMO) out.set_AsText(Crlf_To_Blanks(out.AsText()));
}

void O_Rep_Custom_Item::Do_Get_Item_Value(T_Language language, O_Value& value) {
    const auto& event =
        language == Get_Lang1() ? Get_Item_Data_Arab_Event : Get_Item_Data_Latin_Event;
    if (event) event(*this, value);
}

// Only a full CRLF pair becomes one blank; a lone CR or LF is kept.
std::string Crlf_To_Blanks(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            result += ' ';
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

// Ascending exchange sort in place; order 0 comes before positive orders. Items of equal order can
// change places: orders 2, 2, 1 end with the two 2s swapped.
void Sort_Items_by_order(std::vector<O_Rep_Custom_Item*>& items) {
    for (std::size_t i = 0; i < items.size(); ++i)
        for (std::size_t j = i + 1; j < items.size(); ++j)
            if ((items[i]->order != 0 || items[j]->order != 0) && items[j]->order < items[i]->order)
                std::swap(items[i], items[j]);
}

// Report width 700 and a group from 100 to 300: (700 - 200) / 2 - 100 = 150, so the group moves to
// 250 to 450.
int Center_Shift(int client_left, int report_width, int left, int right) {
    return client_left + (report_width - (right - left)) / 2 - left;
}

T_Rect O_Rep_Custom_Item::Element_Rect(const O_Element&, const T_Rect& rect) const {
    return Get_Adjusted_Rect(rect);
}

T_Hor_Alignment O_Rep_Custom_Item::Element_Alignment(const O_Element&) const { return Alignment; }

TColor O_Rep_Custom_Item::Element_Color(const O_Element&, TColor reached) const { return reached; }

std::unique_ptr<O_Element> O_Rep_Custom_Item::Generate_Element(int left, int top, int width,
                                                               int height) {
    auto element = std::make_unique<O_Text_Element>(left, top, width, height);
    Set_Element_Attributes(*element);
    return element;
}

void O_Rep_Custom_Item::Set_Element_Attributes(O_Element& element) {
    element.Parent_Item = this;
    element.Parent_Rep = Report();
    element.Element_Parent = epItem;
    element.Font = Font;
    element.Border = Border;
    element.Cap_Width = Cap_Width;
    element.Clear_On_Empty = Clear_On_Empty;
    element.Caption.Assign(Caption.AText(), Caption.LText());
}

O_Dict* O_Rep_Custom_Item::Dict() const {
    if (Report() == nullptr || Is_Empty_Text(Dict_Id)) return nullptr;
    return Get_Dict_By_Id(session_id(), Dict_Id);
}

// Sets the stored mode directly, past the lock in set_Item_Mode. Either dictionary is enough to
// hide the item, and a visible one does not undo it. Without a report the caption stays untouched
// as well.
void O_Rep_Custom_Item::Load_From_Dict() {
    if (Report() == nullptr) return;
    const std::string session = session_id();
    for (const std::string* id : {&Dict_Id, &Dict_Master_Id}) {
        if (Is_Empty_Text(*id)) continue;
        const O_Dict* dict = Get_Dict_By_Id(session, *id);
        if (dict != nullptr && dict->Ctrl_Mode() == CONTROL_IS_HIDDEN) F_Item_Mode = imAlwaysHidden;
    }
    Set_Caption_Text();
}

void O_Rep_Custom_Item::Set_Caption_Text() {
    Apply_Caption_Texts(session_id(), Caption_ID, Caption);
}

void Apply_Caption_Texts(std::string_view session_id, std::string_view id, O_Text& caption) {
    if (Is_Empty_Text(id)) return;
    if (Get_Session_Main_Params(session_id).Use_Caption_Text() == Logic_False) return;
    caption.Assign(Get_ACaption_Text(id, caption.AText()), Get_LCaption_Text(id, caption.LText()));
}

std::unique_ptr<O_Element> O_Rep_Label_Item::Generate_Element(int left, int top, int width,
                                                              int height) {
    auto element = O_Rep_Custom_Item::Generate_Element(left, top, width, height);
    if (Report_Title) {
        // The title of the form that holds the report, as caption and value.
        O_Text title;
        const O_CustomReport* report = Report();
        // With no report, owner or title handler the title stays empty, and so do the caption and
        // both values.
        if (report != nullptr && report->Owner() != nullptr && Report_Desktop().Form_Title)
            title = Report_Desktop().Form_Title(*report->Owner());
        element->Caption.Assign(title.AText(), title.LText());
        element->Arabic_Value().set_Text(title.AText());
        element->Latin_Value().set_Text(title.LText());
        // Returns before Get_Item_Value, so the item's data events do not run for a title.
        return element;
    }
    // A label shows its caption as its value.
    element->Caption.Clear();
    element->Cap_Width = 0;
    // Passing no value makes Get_Item_Value use the data event or the item's own caption, which
    // clearing the element's caption leaves intact.
    Get_Item_Value(nullptr, Get_Lang1(), element->Arabic_Value());
    Get_Item_Value(nullptr, Get_Lang2(), element->Latin_Value());
    return element;
}

}  // namespace qzv
