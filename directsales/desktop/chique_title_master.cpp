// The cheque title member.
#include "directsales/desktop/chique_title_master.h"

#include "ui/controls/data_control.h"
#include "ui/forms/form_properties.h"

namespace qzv {

namespace {

// Describes the cheque title table as data, from which the shared master form family makes the
// form. Title_Number builds a numeric field whose control id is also its column name, and
// Chique_Title_Member gathers the fields, names and captions into one T_Master_Member.
// Chique_Title_Rules travels in it as the last element and attaches the behaviour that plain data
// cannot express, once it is given the form.
T_Master_Field Title_Number(const char* id, const char* a_caption, const char* l_caption,
                            bool saved = true) {
    return {.Id = id,
            .Field = id,
            .Kind = T_Master_Ctrl::Number,
            .ACaption = a_caption,
            .LCaption = l_caption,
            .Saved = saved};
}

// Every saved title is a level-1 code; the group title must be an existing title.
void Chique_Title_Rules(TDS_Master_Form& form) {
    form.Ctrl("GRP_DS_CHIQUE_TITLE")->set_Validate_Foreign(Logic_True);
    // The level is written at the moment of saving because its field is hidden and the user cannot
    // enter it. The handler captures the form by reference, so it must not outlive the form.
    form.Properties()->Before_Save = [&form](T_Logic&) { form.Ctrl("ID_LEVEL")->set_AsInt(1); };
}

}  // namespace

// The values are matched by position. The first eight are all text, so two of them swapped would
// still compile.
T_Master_Member Chique_Title_Member() {
    // Built apart from the list because Title_Number has no parameters for decimals or a
    // dictionary id.
    T_Master_Field amount = Title_Number("CHIQUE_AMOUNT", "قيمة الشيك", "Chique Amount");
    amount.Decimals = 2;
    amount.Dict_Id = "S_LOCAL_AMOUNT";
    return {"TB_DS_CHIQUE_TITLE",
            "B_DS_CHIQUE_TITLE",
            "B_DS_CHIQUE_TITLE",
            "DS_CHIQUE_TITLE",
            "DS_CHIQUE_TITLE_TBL",
            "DS_CHIQUE_TITLE",
            "ألقاب الشيكات",
            "Chique Titles",
            T_Master_Key_Rule::Always,
            true,
            {Title_Number("GRP_BP", "نقاط المجموعة", "Group BP"),
             Title_Number("YEAR_TIMES", "مرات في السنة", "Times in Year"),
             Title_Number("GRP_COUNT", "عدد المجموعة", "Group Count"),
             // "Grp. Title Data": stored for the title; the title run does not read them.
             Title_Number("GRP_TITLE_YEAR_TIMES", "مرات ألقاب المجموعة", "Grp. Title Year Times",
                          false),
             Title_Number("GRP_TITLE_COUNT", "عدد ألقاب المجموعة", "Grp. Title Count"),
             {.Id = "GRP_DS_CHIQUE_TITLE",
              .Field = "GRP_DS_CHIQUE_TITLE",
              .Kind = T_Master_Ctrl::Foreign,
              .ACaption = "لقب المجموعة",
              .LCaption = "Grp. Title",
              .Dict_Id = "DS_CHIQUE_TITLE"},
             amount,
             Title_Number("GRP_BP_ALONE", "نقاط المجموعة منفردة", "Group BP Alone"),
             {.Id = "ID_LEVEL",
              .Field = "ID_LEVEL",
              .Kind = T_Master_Ctrl::Edit,
              .ACaption = "",
              .LCaption = "",
              .Hidden = true}},
            {},
            Chique_Title_Rules};
}

}  // namespace qzv
