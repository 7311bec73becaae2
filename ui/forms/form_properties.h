// The form-properties component every form carries: the form's id, its caption in both
// languages, its menu id, its start and close behaviour, its background picture and the hooks
// the root forms fire when the form starts and closes. Placed on a root form, it becomes that
// form's properties component. O_DEFrmProp marks a data-entry form, whose closing first asks
// whether changed data may be lost.
#pragma once

#include <string>
#include <string_view>

#include "core/bilingual_texts.h"
#include "core/enumerations.h"
#include "core/text_basics.h"
#include "platform/gui/control.h"

namespace qzv {

class O_PREFrmProp : public plat::WinControl {
protected:
    // Built by plat::Make.
    explicit O_PREFrmProp(plat::Component* owner);

public:
    // Latin, invisible and no tab stop, 32 high, aligned to the top, silver; released on close.
    void Create() override;

    T_Language Language() const { return F_Lang; }
    // A different language is stored, the owner form's caption takes the caption text of that
    // language and every bilingual control the owner holds takes the language.
    void set_Language(T_Language language);
    // A change of either text sets the owner form's caption to the text of the language.
    O_Text& Caption() { return F_Cap; }
    const O_Text& Caption() const { return F_Cap; }
    const std::string& Caption_Id() const { return F_Caption_Id; }
    void set_Caption_Id(std::string_view id) { F_Caption_Id = std::string(id); }
    const std::string& Id() const { return F_Id; }
    // Stored upper-cased.
    void set_Id(std::string_view id);
    const std::string& Main_Menu_Id() const { return FMenu_Id; }
    void set_Main_Menu_Id(std::string_view id) { FMenu_Id = std::string(id); }
    bool Confirm_Close() const { return F_Confirm_Close; }
    void set_Confirm_Close(bool on) { F_Confirm_Close = on; }
    bool Caption_From_Menu() const { return F_Caption_From_Menu; }
    void set_Caption_From_Menu(bool on) { F_Caption_From_Menu = on; }
    bool release_On_Close() const { return F_release_On_Close; }
    void set_release_On_Close(bool on) { F_release_On_Close = on; }
    bool Show_In_Area() const { return F_Show_In_Area; }
    void set_Show_In_Area(bool on) { F_Show_In_Area = on; }
    bool Lock_Controls() const { return F_Lock_Controls; }
    void set_Lock_Controls(bool on) { F_Lock_Controls = on; }
    const std::string& Bgrnd_ResID() const { return F_Bgrnd_ResID; }
    void set_Bgrnd_ResID(std::string_view id) { F_Bgrnd_ResID = std::string(id); }

    plat::Notify_Event OnStartForm;
    plat::Notify_Event OnCloseForm;
    plat::Notify_Event after_Start_Form;
    plat::Notify_Event before_Start_form;

    // Placed on a root form, the component becomes that form's properties component.
    void set_Parent(plat::WinControl* parent) override;
    // The height stays 32.
    void SetBounds(int left, int top, int width, int height) override;

private:
    void caption_changed();

    T_Language F_Lang = LATIN;
    O_Text F_Cap;
    std::string F_Caption_Id;
    std::string F_Id;
    std::string FMenu_Id;
    bool F_Confirm_Close = false;
    bool F_Caption_From_Menu = false;
    bool F_release_On_Close = true;
    bool F_Show_In_Area = false;
    bool F_Lock_Controls = false;
    std::string F_Bgrnd_ResID;
};

// The properties shared by the form kinds that work on a dictionary entry.
class O_IFFrmProp : public O_PREFrmProp {
protected:
    using O_PREFrmProp::O_PREFrmProp;

public:
    const std::string& Dict_ID() const { return FDict_ID; }
    // Stored upper-cased.
    void set_Dict_ID(std::string_view id);
    T_Logic Use_Distr() const { return F_Use_Distr; }
    void set_Use_Distr(T_Logic on) { F_Use_Distr = on; }

private:
    std::string FDict_ID;
    T_Logic F_Use_Distr = Logic_False;
};

// The properties of a data-entry form.
class O_DEFrmProp : public O_IFFrmProp {
protected:
    using O_IFFrmProp::O_IFFrmProp;
};

}  // namespace qzv
