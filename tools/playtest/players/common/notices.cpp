/*
 * Clicks away the games' save notice, either on request or, through NoticeReader, from the look
 * that the driver takes before a press.
 */
#include "players/common/notices.h"

namespace playtest {
namespace {

/// Both games build their notice alike.
constexpr const char* NOTICE_OK = "SaveNotice/Sheet/Ok";
constexpr float CLOSING_TIME = 1;

}  // namespace

bool DismissNotice(Driver& driver) {
    const Target ok(NOTICE_OK);
    if (!ok.Find()) return false;
    driver.Click(ok);
    if (!driver.WaitUntil([&ok] { return !ok.Find(); }, CLOSING_TIME)) throw PlayError("the notice stays up after OK");
    return true;
}

NoticeReader::NoticeReader(Driver& driver)
    : driver(driver), before(driver.SetLookBeforePress([&driver] { return DismissNotice(driver); })) {}

// Puts the earlier look back, so nested readers must end in reverse order, before their driver.
NoticeReader::~NoticeReader() {
    driver.SetLookBeforePress(std::move(before));
}

}  // namespace playtest
