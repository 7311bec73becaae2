/*
 * Builds or updates a report on a form from the sections of an ini-style template. Each section is
 * classified by its name, type and parent, and a reader then applies it to the matching report
 * part, in file order. Parts are looked up first and mostly created only when absent, and most
 * keys default to the part's current value, so a template can change a few settings of a ready
 * report. Optional hooks hand SQL text and parts to the caller for binding. Order matters in
 * places: a group needs its table to exist already.
 */
#include "reports/engine/report_template.h"

#include "core/dir_files.h"
#include "core/text_basics.h"
#include "data/ini_files.h"
#include "platform/component/component.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_groups.h"
#include "reports/engine/rep_table.h"
#include "reports/engine/report.h"
#include "reports/engine/report_blocks.h"
#include "reports/engine/report_items.h"

namespace qzv {

// The first match wins, so a TABLE_GRP section whose parent is REP_TABLE is a group, not a column.
// The name is compared as it stands, while type and parent are trimmed and upper-cased first. A
// column whose parent is a table's own name falls through to tsOther and is sorted out in
// read_other.
T_Template_Section Template_Section_Kind(const O_Ini_Section& section) {
    const std::string& name = section.Name();
    const std::string type = Trim_Upper_Text(section.ReadString("SEC_TYPE", ""));
    const std::string parent = Trim_Upper_Text(section.ReadString("ITEM_PARENT", ""));
    if (name == "MAIN") return tsMain;
    if (name == "REP_HEADER" || type == "REP_HEADER") return tsPageHeader;
    if (name == "REP_FOOTER" || type == "REP_FOOTER") return tsPageFooter;
    if (type == "REP_TABLE") return tsTable;
    if (type == "TABLE_GRP") return tsGroup;
    if (parent == "REP_HEADER") return tsHeaderItem;
    if (parent == "REP_FOOTER") return tsFooterItem;
    if (parent == "REP_TABLE") return tsColumn;
    return tsOther;
}

std::string Report_Template_File(std::string_view work_folder, std::string_view form_name,
                                 std::string_view company_id) {
    // Folder "work", form "F1" and company "7" give "work/INI/F1_7.FRM"; an empty folder gives a
    // relative path with no leading slash.
    std::string path(work_folder);
    if (!path.empty() && path.back() != '/' && path.back() != '\\') path += '/';
    path += "INI/";
    path += form_name;
    path += '_';
    path += company_id;
    path += ".FRM";
    return Find_File_Ignore_Case(path);
}

T_Date_Format Template_Date_Format(std::string_view keyword) {
    static constexpr std::pair<std::string_view, T_Date_Format> formats[] = {
        {"DD_MM_YY", DD_MM_YY},
        {"MM_DD_YY", MM_DD_YY},
        {"MM_YY", MM_YY},
        {"DD_MONTH_YY", DD_MONTH_YY},
        {"MONTH_DD_YY", MONTH_DD_YY},
        {"MONTH_YY", MONTH_YY},
        {"DAY_DD_MONTH_YY", DAY_DD_MONTH_YY},
        {"DAY_DD_MM_YY", DAY_DD_MM_YY},
    };
    // The keyword is normalised before the exact comparison, so " mm_yy " finds MM_YY; an empty or
    // unknown keyword ends at DD_MM_YY.
    const std::string key = Trim_Upper_Text(keyword);
    for (const auto& [text, format] : formats)
        if (key == text) return format;
    return DD_MM_YY;
}

namespace {

constexpr int template_block_height = 300;
constexpr int template_block_tag = 100;

template <class T>
T* first_template_child(const plat::Component& owner) {
    // Looks at direct children only and takes the first of the wanted type, or gives null when
    // there is none.
    for (plat::Component* c : owner.Components())
        if (auto* found = dynamic_cast<T*>(c)) return found;
    return nullptr;
}

bool template_name_is(const std::string& id, const std::string& component_name,
                      const std::string& name) {
    // Either match is enough. read_item sets both id and name to the section's name, so an item
    // found by one answers to both afterwards.
    return Same_Text(id, name) || Same_Text(component_name, name);
}

// The report item of that id or component name anywhere under the report.
O_Rep_Custom_Item* template_item(const plat::Component& owner, const std::string& name) {
    for (plat::Component* c : owner.Components()) {
        if (auto* item = dynamic_cast<O_Rep_Custom_Item*>(c);
            item != nullptr && template_name_is(item->Id(), item->Name(), name))
            return item;
        // Depth first: a component is tested before its own children, and its whole subtree before
        // its next sibling, so the first match in that order wins when names repeat.
        if (O_Rep_Custom_Item* found = template_item(*c, name)) return found;
    }
    return nullptr;
}

// Searches only the report's direct children, unlike template_item, because tables are created
// directly under the report.
o_rep_table_abs* template_table(const O_Report& report, const std::string& name) {
    for (plat::Component* c : report.Components())
        if (auto* table = dynamic_cast<o_rep_table_abs*>(c);
            table != nullptr && template_name_is(table->Id(), table->Name(), name))
            return table;
    return nullptr;
}

T_Hor_Alignment template_alignment(const O_Ini_Section& s, const char* key, T_Hor_Alignment now) {
    // The present alignment is turned into its letter to serve as the default, so a missing key
    // reads back as the same alignment.
    const char current = now == haLeft ? 'L' : now == haCenter ? 'C' : 'R';
    const std::string letter = Trim_Upper_Text(s.ReadString(key, std::string(1, current)));
    if (letter.empty()) return now;
    // Only the first letter counts, so "CENTER" works like "C"; a letter other than L or C means
    // right.
    return letter[0] == 'L' ? haLeft : letter[0] == 'C' ? haCenter : haRight;
}

// Applies one template to one form. It keeps references to the form and the hooks, so both must
// outlive it.
class Template_Reader {
public:
    Template_Reader(plat::Component& form, const O_Report_Template_Hooks& hooks)
        : F_Form(form), F_Hooks(hooks) {}

    void Apply(const O_Ini_File& file) {
        // Sections take effect in file order. MAIN should precede the header sections, since a new
        // header centres its title on the report width of that moment, and a table should precede
        // its groups, since read_group does not create tables.
        for (int i = 0; i < file.Sections().count(); ++i) {
            const O_Ini_Section& s = *file.Sections().Get_Item(i);
            switch (Template_Section_Kind(s)) {
                case tsMain:
                    read_main(s);
                    break;
                case tsPageHeader:
                    header()->set_Height(s.ReadInteger("HEIGHT", header()->Height()));
                    break;
                case tsPageFooter:
                    footer()->set_Height(s.ReadInteger("HEIGHT", footer()->Height()));
                    break;
                case tsTable:
                    read_table(s);
                    break;
                case tsGroup:
                    read_group(s);
                    break;
                case tsHeaderItem:
                    read_block_item(s, *header());
                    break;
                case tsFooterItem:
                    read_block_item(s, *footer());
                    break;
                case tsColumn:
                    read_column(s);
                    break;
                case tsOther:
                    read_other(s);
                    break;
            }
        }
    }

private:
    O_Report& report() {
        // The report is looked up or created on first use and then cached, so a template without
        // sections creates none.
        if (F_Report == nullptr) F_Report = first_template_child<O_Report>(F_Form);
        if (F_Report == nullptr) {
            F_Report = plat::Make<O_Report>(&F_Form);
            F_Report->set_ReportWidth(1000);
        }
        return *F_Report;
    }

    O_PageHeader* header() {
        if (O_PageHeader* h = report().PagehCtrl()) return h;
        auto* h = plat::Make<O_PageHeader>(&report());
        h->set_Height(template_block_height);
        h->set_Tag(template_block_tag);
        auto* title = plat::Make<O_Rep_Label_Item>(h);
        title->Report_Title = true;
        title->Alignment = haCenter;
        title->User_Color = 0xFFFFFF;
        // Centres the 300 wide title: on the default width of 1000 its left edge is (1000 - 300) /
        // 2 = 350. A later change of width does not move it.
        title->Set_Bounds((report().ReportWidth() - 300) / 2, 30, 300, 20);
        return h;
    }

    O_PageFooter* footer() {
        // An existing footer is returned untouched; a new one gets the same height and tag as a
        // new header, but no label.
        if (O_PageFooter* f = report().PageFCtrl()) return f;
        auto* f = plat::Make<O_PageFooter>(&report());
        f->set_Height(template_block_height);
        f->set_Tag(template_block_tag);
        return f;
    }

    void read_main(const O_Ini_Section& s) {
        O_Report& r = report();
        r.set_ReportWidth(s.ReadInteger("WIDTH", r.ReportWidth()));
        // Pairs each key with the report field it sets, so the loop below can use the field's
        // present value as the default. A new switch needs only another pair here.
        const struct {
            const char* key;
            T_Logic* value;
        } switches[] = {{"PRINT_DATE", &r.Print_Date},     {"PRINT_TIME", &r.Print_Time},
                        {"PRINT_USER", &r.Print_User},     {"PRINT_PAGE_NO", &r.Print_PageNo},
                        {"PRINT_SYSTEM", &r.Print_System}, {"PRINT_CUSTOMER", &r.Print_Customer},
                        {"PRINT_LOGO", &r.Print_comp_logo}};
        for (const auto& sw : switches) *sw.value = s.ReadLogic(sw.key, *sw.value);
        // The logo's left key is spelt "LOGO_LEF" in the files.
        O_CustomReport::T_Logo_Coordinate& logo = r.logo_coordinate;
        logo.left = s.ReadInteger("LOGO_LEF", logo.left);
        logo.top = s.ReadInteger("LOGO_TOP", logo.top);
        logo.width = s.ReadInteger("LOGO_WIDTH", logo.width);
        logo.height = s.ReadInteger("LOGO_HEIGHT", logo.height);
        const Text_Lines sql = s.ReadStringList("SQL");
        // The SQL is only passed on, not kept here; without the hook it is dropped.
        if (!sql.empty() && F_Hooks.Report_SQL) F_Hooks.Report_SQL(sql);
    }

    o_rep_table_abs* table_named(const std::string& name) {
        // A blank name gives null, and callers must test for it; another name always yields a
        // table, created if need be. A column can therefore bring its table into being before the
        // table's own section is read.
        if (Trim_Text(name).empty()) return nullptr;
        if (o_rep_table_abs* t = template_table(report(), name)) return t;
        auto* t = plat::Make<o_rep_table>(&report());
        t->set_Name(name);
        t->set_Id(name);
        t->set_Height(500);
        t->set_Row_Height(15);
        t->Header_Height = 35;
        // Runs once, when the table is created, so the hook sees the defaults above and not yet
        // the section's values or columns.
        if (F_Hooks.Bind_Table) F_Hooks.Bind_Table(*t);
        return t;
    }

    void read_table(const O_Ini_Section& s) {
        o_rep_table_abs* t = table_named(s.Name());
        if (t == nullptr) return;
        const Text_Lines sql = s.ReadStringList("SQL_TABLE");
        // Called for existing and new tables alike, before the layout keys below are applied.
        if (!sql.empty() && F_Hooks.Table_SQL) F_Hooks.Table_SQL(*t, sql);
        t->set_Height(s.ReadInteger("HEIGHT", t->Height()));
        t->set_Row_Height(s.ReadInteger("ROW_HEIGHT", t->Row_Height()));
        t->Header_Height = s.ReadInteger("HEADER_HEIGHT", t->Header_Height);
        t->Header_Draw = s.ReadLogic("HEADER_DRAW", t->Header_Draw);
        t->Footer_Draw = s.ReadLogic("FOOTER_DRAW", t->Footer_Draw);
        t->Group_Footer_Draw = s.ReadLogic("GRP_FOOTER_DRAW", t->Group_Footer_Draw);
        t->Rep_Footer_Draw = s.ReadLogic("REP_FOOTER_DRAW", t->Rep_Footer_Draw);
        t->Hor_Lines = s.ReadLogic("HOR_LINE", t->Hor_Lines);
        t->Ver_Lines = s.ReadLogic("VER_LINE", t->Ver_Lines);
    }

    // The attributes every item, column and group section may set.
    void read_item(const O_Ini_Section& s, O_Rep_Custom_Item& item) {
        item.set_Name(s.Name());
        item.set_Id(s.Name());
        // Each bound defaults to the item's present one, so a section with only WIDTH resizes the
        // item without moving it.
        item.Set_Bounds(s.ReadInteger("LEFT", item.Left()), s.ReadInteger("TOP", item.Top()),
                        s.ReadInteger("WIDTH", item.Width()),
                        s.ReadInteger("HEIGHT", item.Height()));
        item.Cap_Width = s.ReadInteger("CAPTION_WIDTH", item.Cap_Width);
        item.Dict_Id = s.ReadString("DICT_ID", item.Dict_Id);
        item.Caption.set_AText(s.ReadString("ACAPTION", item.Caption.AText()));
        item.Caption.set_LText(s.ReadString("LCAPTION", item.Caption.LText()));
        item.Alignment = template_alignment(s, "ALIGN", item.Alignment);
        // Each key's result is the default for the next, so the last key present wins: FLD_NAME=A
        // with FLD_ANAME=B gives B. A blank Latin name takes the Arabic one, so one FLD_NAME can
        // serve both languages.
        auto field_names = [&s](std::string& arab, std::string& latin) {
            for (const char* key : {"FLD_NAME", "FLD_NAME_ARAB", "FLD_ANAME"})
                arab = s.ReadString(key, arab);
            for (const char* key : {"FLD_NAME_LATIN", "FLD_LNAME"})
                latin = s.ReadString(key, latin);
            if (Trim_Text(latin).empty()) latin = arab;
        };
        if (auto* column = dynamic_cast<O_Rep_Column*>(&item))
            field_names(column->Fld_Name_Arab, column->Fld_Name_Latin);
        if (auto* group = dynamic_cast<O_Rep_Group*>(&item))
            field_names(group->Fld_Name_Arab, group->Fld_Name_Latin);
        if (auto* number = dynamic_cast<O_Rep_Num_Column*>(&item)) {
            number->Calculated = s.ReadLogic("CALCULATED", number->Calculated);
            number->Exp_Text = s.ReadString("CALC_EXP", number->Exp_Text);
            // The default of -1 marks a missing key, so 0 remains a valid number of decimals,
            // while a negative value leaves both the decimals and the dictionary id alone.
            if (const int decimals = s.ReadInteger("DECIMALS", -1); decimals >= 0) {
                number->Decimals = decimals;
                number->Dict_Id.clear();  // the dictionary must not override the decimals
            }
        }
        // Must come after the number keys, because DECIMALS may have cleared the id; such a column
        // then skips the dictionary altogether.
        if (!item.Dict_Id.empty()) item.Load_From_Dict();
    }

    void read_block_item(const O_Ini_Section& s, O_BLOCK& block) {
        // The search covers the whole report, so an item found outside this block is updated where
        // it is and not moved. Bind_Item is not called for it.
        if (O_Rep_Custom_Item* item = template_item(report(), s.Name())) {
            read_item(s, *item);
            return;
        }
        // Only the text kind has a report item here; the other kinds create nothing.
        if (Trim_Upper_Text(s.ReadString("ITEM_TYPE", "")) != "TEXT") return;
        auto* item = plat::Make<O_Rep_Label_Item>(&block);
        // Set before read_item, which uses the present values as defaults: a section without WIDTH
        // gets 120.
        item->Set_Bounds(0, 0, 120, 20);
        item->Cap_Width = 0;
        read_item(s, *item);
        if (F_Hooks.Bind_Item) F_Hooks.Bind_Item(*item);
    }

    void read_column_keys(const O_Ini_Section& s, O_Rep_Column& c) {
        c.Line_No = s.ReadInteger("LINE_NO", c.Line_No);
        c.order = s.ReadInteger("ORDER", c.order);
        // The default is empty rather than the present value, so a section without MASTER_COL
        // clears the link. A date column's FORMAT likewise returns to DD_MM_YY when the key is
        // missing.
        c.Master_Column_Id = s.ReadString("MASTER_COL", "");
        c.Header_Alignment = template_alignment(s, "HEADER_ALIGN", c.Header_Alignment);
        c.Footer_Alignment = template_alignment(s, "FOOTER_ALIGN", c.Footer_Alignment);
        c.Group_Footer_Draw = s.ReadLogic("GRP_FOOTER_DRAW", c.Group_Footer_Draw);
        c.Footer_Draw = s.ReadLogic("FOOTER_DRAW", c.Footer_Draw);
        if (auto* date = dynamic_cast<O_Rep_Date_Column*>(&c))
            date->Date_Format = Template_Date_Format(s.ReadString("FORMAT", "DD_MM_YY"));
        if (auto* number = dynamic_cast<O_Rep_Num_Column*>(&c)) {
            number->Accumlated = s.ReadLogic("ACCUMLATED", number->Accumlated);
            number->Summed = s.ReadLogic("SUMMED", number->Summed);
            number->Prn_Rep_Sum = s.ReadLogic("PRN_REP_SUM", number->Prn_Rep_Sum);
        }
    }

    void read_column(const O_Ini_Section& s) {
        std::string table_name = s.ReadString("TABLE_NAME", "");
        // TABLE_NAME takes precedence over ITEM_PARENT; if both are blank, table_named gives null
        // and the section is skipped.
        if (Trim_Text(table_name).empty()) table_name = s.ReadString("ITEM_PARENT", "");
        o_rep_table_abs* t = table_named(table_name);
        if (t == nullptr) return;
        const std::string ctrl = s.ReadString("CTRL", s.Name());
        O_Rep_Column* column = t->Column(ctrl);
        // Remembered so that Bind_Column runs only for a new column, and only after all its keys
        // are read.
        const bool made = column == nullptr;
        if (made)
            column = t->Create_Column(
                ctrl, Text_To_Control_Type(Trim_Upper_Text(s.ReadString("ITEM_TYPE", ""))));
        read_item(s, *column);
        read_column_keys(s, *column);
        if (made && F_Hooks.Bind_Column) F_Hooks.Bind_Column(*column);
        // Sorted last, once LINE_NO and ORDER have been read into the column.
        t->Sort_Columns();
    }

    void read_group(const O_Ini_Section& s) {
        // The cast also gives null when the name belongs to an item that is not a group, and a new
        // group is then made.
        auto* group = dynamic_cast<O_Rep_Group*>(template_item(report(), s.Name()));
        if (group == nullptr) {
            auto* t = dynamic_cast<o_rep_table*>(
                template_table(report(), s.ReadString("ITEM_PARENT", "")));
            // A new group needs an existing o_rep_table as its owner; otherwise the section is
            // dropped without creating anything in its place.
            if (t == nullptr) return;
            group = plat::Make<O_Rep_Group>(t);
        }
        read_item(s, *group);
        group->skip_fld_names = s.ReadString("SKIP_FLD_NAMES", group->skip_fld_names);
        group->Footer_Draw = s.ReadLogic("FOOTER_DRAW", group->Footer_Draw);
        // Runs for found groups as well as new ones, unlike Bind_Item and Bind_Column, so the hook
        // must accept a group it has already bound.
        if (F_Hooks.Bind_Group) F_Hooks.Bind_Group(*group);
    }

    void read_other(const O_Ini_Section& s) {
        O_Rep_Custom_Item* item = template_item(report(), s.Name());
        // Three cases: a known column gets the item and column keys and its table is sorted again,
        // an unknown name is tried as a new column, and another known item gets only the common
        // keys.
        if (item == nullptr || item->Is_Rep_Column()) {
            if (item != nullptr) {
                // The cast is unchecked and relies on Is_Rep_Column being true only for
                // O_Rep_Column objects.
                auto* column = static_cast<O_Rep_Column*>(item);
                read_item(s, *column);
                read_column_keys(s, *column);
                if (column->Table() != nullptr) column->Table()->Sort_Columns();
                return;
            }
            read_column(s);
            return;
        }
        read_item(s, *item);
    }

    plat::Component& F_Form;
    const O_Report_Template_Hooks& F_Hooks;
    O_Report* F_Report = nullptr;
};

}  // namespace

void Apply_Report_Template(const O_Ini_File& file, plat::Component& form,
                           const O_Report_Template_Hooks& hooks) {
    // The reader lives for this call only, so its cached report is looked up afresh the next time.
    Template_Reader(form, hooks).Apply(file);
}

void Load_Report_Template(std::string_view file_name, plat::Component& form,
                          const O_Report_Template_Hooks& hooks) {
    if (Trim_Text(file_name).empty()) return;
    // A missing file gives no sections, and so changes nothing.
    const O_Ini_File file(file_name);
    Apply_Report_Template(file, form, hooks);
}

}  // namespace qzv
