#pragma once

#include "bake/check/ContentIndex.h"

namespace Lumenfall {

// Each reports what it finds at the row, column and value at fault.

// Ids that name rows of other tables.
void CheckReferences(const ContentIndex& index);
// Texts, sprites, textures and sounds that rows name.
void CheckNames(const ContentIndex& index);
// Ids that must follow a pattern or leave no gaps, and rows that must exist for every hero, level or count.
void CheckNumbering(const ContentIndex& index);
// What the rules of the game take for granted of the rows.
void CheckRules(const ContentIndex& index);
// Texts and pictures that templates name.
void CheckTemplates(const ContentIndex& index);

}  // namespace Lumenfall
