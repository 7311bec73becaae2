// The item controls: a combo box (a pick list or an editable one), a list box and a check list
// box, each a native Qt widget hosted in a windowed control. The user's choice fires the click,
// select and change events; an index or items set in code fire none.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/control.h"

namespace qzv::plat {

enum class Combo_Style { drop_down, drop_down_list };

class Combo_Box : public WinControl {
protected:
    explicit Combo_Box(Component* owner);

public:
    ~Combo_Box() override;

    std::vector<std::string> Items() const;
    void set_Items(const std::vector<std::string>& items);
    int Add_Item(const std::string& item);
    void Clear();
    int ItemCount() const;
    // -1 when nothing is chosen.
    int ItemIndex() const;
    void set_ItemIndex(int index);
    // drop_down: the text can be typed; drop_down_list: only the items can be chosen.
    Combo_Style Style() const { return style_; }
    void set_Style(Combo_Style s);
    // The shown text (the chosen item's in a pick list).
    std::string Text() const;
    void set_Text(const std::string& text);
    bool DroppedDown() const;
    void set_DroppedDown(bool v);
    bool Flat() const { return flat_; }
    void set_Flat(bool v);

    // The height follows the font: a height asked for is replaced by the combo's own.
    void SetBounds(int left, int top, int width, int height) override;

    // The user chose an item.
    Notify_Event OnSelect;
    // The text changed (also by a choice or in code).
    Notify_Event OnChange;

    struct Impl;

protected:
    virtual void Select();
    virtual void Change();
    void Color_Changed() override;
    void Font_Changed() override;

private:
    std::unique_ptr<Impl> impl_;
    Combo_Style style_ = Combo_Style::drop_down;
    bool flat_ = false;
};

enum class List_Style { standard, fixed_height };

class List_Box : public WinControl {
protected:
    explicit List_Box(Component* owner);

public:
    ~List_Box() override;

    std::vector<std::string> Items() const;
    void set_Items(const std::vector<std::string>& items);
    int Add_Item(const std::string& item);
    void Insert_Item(int index, const std::string& item);
    void Delete_Item(int index);
    void Clear();
    int ItemCount() const;
    std::string Item(int index) const;
    void set_Item(int index, const std::string& text);
    // The current item; -1 for none.
    int ItemIndex() const;
    void set_ItemIndex(int index);

    // standard: rows as high as the font needs; fixed_height: every row ItemHeight pixels.
    List_Style Style() const { return style_; }
    void set_Style(List_Style s);
    int ItemHeight() const { return item_height_; }
    void set_ItemHeight(int h);
    bool MultiSelect() const { return multi_select_; }
    void set_MultiSelect(bool v);
    bool Selected(int index) const;
    void set_Selected(int index, bool v);
    int SelCount() const;
    // The item under a client point, -1 when none.
    int ItemAtPos(Point p) const;
    Rect ItemRect(int index) const;

    struct Impl;

protected:
    explicit List_Box(Component* owner, bool with_checks);
    void Color_Changed() override;
    Impl& impl() { return *impl_; }
    const Impl& impl() const { return *impl_; }

private:
    void apply_item_height();
    std::unique_ptr<Impl> impl_;
    List_Style style_ = List_Style::standard;
    int item_height_ = 13;
    bool multi_select_ = false;
};

// A list box with a check mark on every item. A disabled item shows grey and cannot be ticked
// by the user; code can still tick it.
class Check_List_Box : public List_Box {
protected:
    explicit Check_List_Box(Component* owner);

public:
    bool Checked(int index) const;
    void set_Checked(int index, bool v);
    bool ItemEnabled(int index) const;
    void set_ItemEnabled(int index, bool v);

    // The user ticked or cleared an item's mark.
    using Check_Event = std::function<void(Component* sender, int index)>;
    Check_Event OnClickCheck;

protected:
    virtual void ClickCheck(int index);
};

}  // namespace qzv::plat
