#pragma once

#include <map>

#include "common/core/prelude.h"

namespace game {

/// Takes the host's confirmations and runs what was registered under their event id.
class NativeMsgReceiver : public Component {
public:
    using Callback = std::function<void(const std::string& eventId)>;

    /// False for an empty id, and for one that is taken: its callback stays.
    bool AddEvent(const std::string& eventId, Callback callback);
    bool RemoveEvent(const std::string& eventId) { return m_MsgDic.erase(eventId) > 0; }
    bool HasEvent(const std::string& eventId) const { return m_MsgDic.contains(eventId); }
    /// The registration stays, so a second confirmation pays again.
    bool MsgProcess(const std::string& eventId);

    /// Digits only; true for the empty text.
    static bool IsNumber(std::string_view input) {
        return input.find_first_not_of("0123456789") == std::string_view::npos;
    }

private:
    bool OnMessage(std::string_view method, const std::string& argument) override;

    std::map<std::string, Callback> m_MsgDic;
};

}  // namespace game
