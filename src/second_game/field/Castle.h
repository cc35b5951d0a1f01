#pragma once

#include "runtime/display/Clip.h"
#include "runtime/text/TextField.h"
#include "second_game/rules/Base.h"

namespace orvanta::battle {

/// Shows one base on one of the document's clips `ul1` to `ul12` ("hive").
class Castle {
public:
    Castle(Clip& ul, FontLibrary& fonts);

    /// Stands where the base is, at rest.
    void place(const Base& base);
    void hide() { ul_.setVisible(false); }
    /// A change of hands raises a cloud of dust.
    void show(const Base& base);
    void rest();

    void setHighlighted(bool on) { ul_.child("ring").setVisible(on); }
    /// Shows `ukazovacik` ("forefinger"), the hand that tells the player which castles are theirs.
    void setPointedAt(bool on) { ul_.child("ukazovacik").setVisible(on); }

    /// The area that the pointer and the spell hit.
    [[nodiscard]] Rect hitBox() const { return ul_.child("plocha").stageBounds(); }

private:
    Clip& ul_;
    Clip& walls_;
    TextField& stock_;
};

}  // namespace orvanta::battle
