// The lessons of levels 1 to 10, obj_tutorial1 to obj_tutorial10.
#pragma once

#include "tutorial/lesson.h"

namespace cm {

void register_lesson_kinds(rt::Kinds& k);

}  // namespace cm
