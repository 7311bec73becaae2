// Permission letters of a dictionary entry: a record of 20 characters, positions 1 to 7 after
// the permission kinds (A add, U update, D delete, C display, P print, Z report customising)
// and position 20 the control mode of the entry's fields (E edited, H hidden, R read only).
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "core/object.h"
#include "core/text_basics.h"

namespace qzv {

class O_Access_Perm : public Object {
public:
    static constexpr int Perm_Count = 20;
    static constexpr int Mode_Position = 20;

    O_Access_Perm() { Init_Perm(); }

    void Init_Perm() { F_Perm.fill(Logic_False); }
    // The character at a position 1 to 20; '0' outside.
    char Get_Perm_Item(int position) const;
    // Stores the character at a position 1 to 20; nothing outside.
    void Set_Perm_Item(int position, char c);
    // Copies the 20 characters only.
    void Assign(const O_Access_Perm& other) { F_Perm = other.F_Perm; }
    // The characters that are not '0', in position order.
    std::string PermAsText() const;
    // Each letter of the table stored at its position; other letters ignored, other positions kept.
    void set_PermAsText(std::string_view text);

    std::string F_Comp_Id;
    std::string F_User_Id;

private:
    std::array<char, Perm_Count> F_Perm{};
};

// The working record of permission loading: a dictionary id with its permission letters.
class O_Dict_Perm : public Object {
public:
    O_Access_Perm& F_Access_Perm() { return *f_access_perm; }
    std::string F_Dict_Id;

private:
    std::unique_ptr<O_Access_Perm> f_access_perm = std::make_unique<O_Access_Perm>();
};

}  // namespace qzv
