#pragma once

#include "driver/driver.h"

namespace playtest {

/// Presses OK on the notice that tells what became of the player's files, if one is up. True if one was.
bool DismissNotice(Driver& driver);

/// While it lives, the player looks at the screen before each press and first presses OK on a notice that is up, as a
/// player does who reads it, then goes on with what they were about to do.
class NoticeReader {
public:
    explicit NoticeReader(Driver& driver);
    ~NoticeReader();
    NoticeReader(const NoticeReader&) = delete;
    NoticeReader& operator=(const NoticeReader&) = delete;

private:
    Driver& driver;
    std::function<bool()> before;
};

}  // namespace playtest
