// The icon menu groups side bar of the main window: menu entries shown as large icons with
// captions (O_Icon_Menu_Item), gathered in titled groups (O_Icons_Menu_Group) read per module,
// company and user from S_MENU_GROUP_TBL. The groups stack under the side bar's top and above
// its bottom; opening one slides the groups between the stacks, one step per timer tick, and
// the open group's icons scroll by two small buttons.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/bilingual_texts.h"
#include "core/enumerations.h"
#include "platform/gui/canvas.h"
#include "ui/controls/panels.h"

namespace qzv {

namespace plat {
class Timer;
}

class O_CustomSpeedBtn;
class O_Groups_Menu_Panel;
class O_Label;
class O_Menu_Item;
class O_UserBtn;
class o_main_menu;

// One icon: a flat 35 x 35 button over a caption label 40 high, both owned by the side bar.
class O_Icon_Menu_Item {
public:
    // The button clicks as the entry and is enabled as it is; the label shows its captions.
    O_Icon_Menu_Item(O_Groups_Menu_Panel* owner, O_Menu_Item* entry);
    O_Icon_Menu_Item(const O_Icon_Menu_Item&) = delete;
    O_Icon_Menu_Item& operator=(const O_Icon_Menu_Item&) = delete;

    const std::string& Id() const { return FId; }
    O_Menu_Item* Menu_Item() const { return FMenu_Item; }
    O_Label* Label() const { return F_label_Caption; }
    O_CustomSpeedBtn* Btn() const { return FBtn; }
    // The button's height plus the label's.
    int Item_Height() const;
    int Item_Top() const { return FItem_Top; }
    // A changed top: the button there, the label right below it.
    void set_Item_Top(int top);
    T_Language Language() const { return FLanguage; }
    void set_Language(T_Language language);

private:
    std::string FId;
    O_Menu_Item* FMenu_Item;             // not owned
    O_Label* F_label_Caption = nullptr;  // owned by the side bar
    O_CustomSpeedBtn* FBtn = nullptr;    // owned by the side bar
    T_Language FLanguage = LANG_NONE;
    int FItem_Top = 0;
};

// One group: a title button 20 high along its top and its icons below it.
class O_Icons_Menu_Group : public O_Panel {
protected:
    // Built by plat::Make with the side bar as owner.
    explicit O_Icons_Menu_Group(plat::Component* owner);

public:
    ~O_Icons_Menu_Group() override;
    // No border, 20 high, the title button at the top; opens itself when its title is clicked.
    void Create() override;

    const std::string& Id() const { return FId; }
    void set_Id(std::string_view id) { FId = id; }
    O_UserBtn* Group_Btn() const { return FGroup_Btn; }
    int Title_Height() const;

    // Appends the icon (owned from then on) under the last one and parents it on the group.
    void Add_Item(std::unique_ptr<O_Icon_Menu_Item> item);
    O_Icon_Menu_Item* Get_Item(int index) const;
    // The first icon of the id, else -1.
    int Item_Index(std::string_view id) const;
    const std::string& Get_Item_Id(int index) const;
    int Items_Count() const { return static_cast<int>(FItems.size()); }

    int Grp_Top() const { return Top(); }
    // A changed top: the group before ends a pixel above it and this one reaches the next
    // group's top (the side bar's bottom for the last).
    void set_Grp_Top(int top);
    int First_Visible_Item() const { return FFirst_Visible_Item; }
    // A changed value lays the icons out again and updates the scroll buttons.
    void set_First_Visible_Item(int index);
    int Up_Top() const { return FUp_Top; }
    int Down_Top() const { return FDown_Top; }
    T_Icon_Menu_Group_Location Group_Location() const { return FGroup_Location; }

    // Slide to the upper (lower) stack in steps of 500 pixels, each given to the side bar's
    // slide timer.
    void Move_Up();
    void Move_Down();
    // One step: the location by its direction, then the top.
    void Move_To(int top);

    void set_Language(T_Language language) override;
    // The button-shadow colour with the side bar's background tiled over it.
    void Paint(plat::Canvas& canvas) override;

private:
    friend class O_Groups_Menu_Panel;
    void Layout_Items();
    void Group_BtnClick();

    std::string FId;
    std::vector<std::unique_ptr<O_Icon_Menu_Item>> FItems;
    O_UserBtn* FGroup_Btn = nullptr;  // owned as a component
    int FFirst_Visible_Item = 0;
    int FUp_Top = 0;
    int FDown_Top = 0;
    int FNext_Item_Top = 0;
    T_Icon_Menu_Group_Location FGroup_Location = glUp;
    O_Groups_Menu_Panel* FGroups_Panel = nullptr;
};

// The side bar's groups in order; frees them with itself.
class O_Icons_Menu_Groups {
public:
    explicit O_Icons_Menu_Groups(O_Groups_Menu_Panel* panel) : FGroups_Panel(panel) {}
    ~O_Icons_Menu_Groups();
    O_Icons_Menu_Groups(const O_Icons_Menu_Groups&) = delete;
    O_Icons_Menu_Groups& operator=(const O_Icons_Menu_Groups&) = delete;

    O_Icons_Menu_Group* Get_Group(int index) const;
    void Set_Group(int index, O_Icons_Menu_Group* group);
    // The first group of the id, else -1.
    int Group_Index(std::string_view id) const;
    const std::string& Get_Group_Id(int index) const;
    int Groups_Count() const { return static_cast<int>(FGroups.size()); }
    void Add_Group(O_Icons_Menu_Group* group);
    // Forgets a group that is being freed elsewhere.
    void Remove(const O_Icons_Menu_Group* group);
    void SetLanguage(T_Language language);

private:
    std::vector<O_Icons_Menu_Group*> FGroups;
    // The panel the groups belong to; no member reads it yet.
    [[maybe_unused]] O_Groups_Menu_Panel* FGroups_Panel;
};

class O_Groups_Menu_Panel : public O_Panel {
protected:
    // Built by plat::Make with the main window (or any control) as owner.
    explicit O_Groups_Menu_Panel(plat::Component* owner);

public:
    ~O_Groups_Menu_Panel() override;
    // 180 x 450, single border, lowered outer bevel; hidden up and down scroll buttons and the
    // slide timer.
    void Create() override;

    // ---- What the main window gives
    void set_Module_Id(std::string_view id) { F_Module_Id = id; }
    void set_Comp_Id(std::string_view id) { F_Comp_Id = id; }
    void set_User_Id(std::string_view id) { F_User_Id = id; }
    void set_sub_menu_Id(std::string_view id) { f_sub_menu_Id = id; }
    o_main_menu* Main_Menu() const { return FMain_Menu; }
    void set_Main_Menu(o_main_menu* menu);

    // Loads the groups, lays them out and opens the first (sliding the others down).
    void Fire_Panel();
    // Takes the loaded main menu of the module, company and sub-menu id when none was given;
    // with a menu, the groups of S_MENU_GROUP_TBL. 0.
    virtual int Load_Groups();
    // The captions of the menu entry whose id is the group id, when the menu has one. 0.
    virtual int Get_Group_Caption(std::string_view group_id, O_Text& text);
    // An icon of the entry at the end of the group, its picture the entry's resource, else its
    // menu picture, else its father's resource, else "ZELVANES_LOGO".
    void Add_Item2Group(O_Icons_Menu_Group* group, O_Menu_Item* entry);
    void Clear_Groups();
    // The stacks by Position_Groups; groups, titles and icons take the side bar's width.
    virtual void Adjust_Groups();
    void SetBounds(int left, int top, int width, int height) override;
    // Inherited, then every group.
    void set_Language(T_Language language) override;
    void SetLanguage(T_Language language) { set_Language(language); }
    // Forgets a group, a scroll button or the timer as it is freed.
    void Notification(plat::Component* c, plat::Operation op) override;

    // ---- Groups and opening one
    int Groups_Count() const;
    O_Icons_Menu_Group* Get_Group(int index) const;
    // The group's place in the list, else -1.
    int Index_Of(const O_Icons_Menu_Group* group) const;
    O_Icons_Menu_Group* Active_Group() const;
    int Active_Group_Index() const { return FActive_Group_Index; }
    // Opens the group of that index (ignored when it is open or out of range).
    void set_Active_Group_Index(int index);
    const std::string& Active_Group_Id() const { return FActive_Group_Id; }
    // Stores the id and opens its group when there is one.
    void set_Active_Group_Id(std::string_view id);
    // Slides up the closed groups up to the index, or down those after it.
    void Move_Groups_From(int index);
    int Offset() const { return FOffset; }

    // ---- Sliding: one queued step per tick of the slide timer
    void Queue_Slide(O_Icons_Menu_Group* group, int top);
    bool Sliding() const { return !F_Slides.empty(); }
    // Runs every queued step at once.
    void Finish_Slides();
    plat::Timer* Slide_Timer() const { return F_Slide_Timer; }

    // ---- Scrolling the open group's icons
    O_CustomSpeedBtn* Up_Btn() const { return FUp_Btn; }
    O_CustomSpeedBtn* Down_Btn() const { return FDown_Btn; }
    void Show_Scroll_Buttons();
    void Up_BtnClick();
    void Down_BtnClick();

    const plat::Bitmap& BackGround() const { return FBackGround; }
    // Copies the bitmap and repaints.
    void set_BackGround(const plat::Bitmap& bitmap);

private:
    void Load_Menu_Groups();
    void Position_Groups();
    O_CustomSpeedBtn* make_scroll_button(const char* glyph);
    void Park_Scroll_Buttons();
    void Slide_Step();
    void Run_After_Slides(std::function<void()> step);

    std::unique_ptr<O_Icons_Menu_Groups> FGroups;
    int FActive_Group_Index = -1;
    std::string FActive_Group_Id;
    o_main_menu* FMain_Menu = nullptr;  // not owned
    std::string FMain_Menu_Id;
    O_CustomSpeedBtn* FUp_Btn = nullptr;    // owned as a component
    O_CustomSpeedBtn* FDown_Btn = nullptr;  // owned as a component
    int FOffset = 0;
    plat::Bitmap FBackGround;
    std::string F_User_Id;
    std::string F_Module_Id;
    std::string F_Comp_Id;
    std::string f_sub_menu_Id;
    plat::Timer* F_Slide_Timer = nullptr;  // owned as a component
    std::deque<std::function<void()>> F_Slides;
};

}  // namespace qzv
