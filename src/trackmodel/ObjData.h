#pragma once

#include <string_view>
#include <vector>

#include "trackmodel/ObjProto.h"

namespace orvanta {

class PictureLibrary;

/// The scenery prototypes.
class ObjData {
public:
    /// The table alone, for those who have no pictures.
    ObjData();
    /// The table with every picture measured.
    explicit ObjData(PictureLibrary& pictures);

    [[nodiscard]] const std::vector<ObjProto>& objList() const { return objList_; }
    [[nodiscard]] std::vector<const ObjProto*> hugeObjList() const;
    /// Null when no prototype has that name.
    [[nodiscard]] const ObjProto* find(std::string_view name) const;
    /// `obj_missing`, which stands in for a name that is not in the table.
    [[nodiscard]] const ObjProto& missing() const { return objList_.front(); }

private:
    std::vector<ObjProto> objList_;
};

}  // namespace orvanta
