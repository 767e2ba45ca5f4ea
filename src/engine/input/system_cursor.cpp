/*
 * Gives access to the cursor settings held by InputState, to change in place.
 */
#include "engine/input/system_cursor.h"

#include "engine/input/input_state.h"

namespace engine {

SystemCursor& SystemCursor::Current() {
    return InputState::Get().Cursor();
}

}  // namespace engine
