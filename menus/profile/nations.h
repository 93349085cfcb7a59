// The nations that a player can stand for, from resources/tables/nations.json. Nation 0 is "Global". Stored profiles
// and the leaderboard server know a nation by its row, so new rows go at the end.
#pragma once

#include "engine/draw/picture.h"
#include "foundation/localization/localize.h"
#include "foundation/prelude.h"

namespace brawlora::Nations {

int Count();
/// A number outside the table counts as 0, here and in the two below.
int Checked(int id);
Caption Name(int id);
/// 4 by 3.
Picture Flag(int id);

}  // namespace brawlora::Nations
