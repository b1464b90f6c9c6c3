#pragma once

#include <pugixml.hpp>

#include "art/Picture.h"
#include "engine/formats/ArmatureData.h"

namespace bake {

/// Reads an `<armature>` whose expressions have been worked out.
engine::ArmatureData readArmature(pugi::xml_node element);

/// Checks that the bones' pictures exist, and counts each pivot from its picture's corner.
void linkPictures(engine::ArmatureData& armature, const std::vector<Picture>& pictures);

}  // namespace bake
