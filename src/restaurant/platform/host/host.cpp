/*
 * Looks the host up in the scene on every request and puts a failing one in its place when there
 * is none, so callers of CurrentHost need no null check but must be ready for HostError.
 */
#include "restaurant/platform/host/host.h"

namespace game {
namespace {

class NoHost final : public IHost {
    HostValue Call(std::string_view, const HostArguments&) override {
        throw HostError("the game is not running inside a host");
    }
};

}  // namespace

std::string ToText(const HostValue& value) {
    // A value that holds nothing comes out as an empty text, just as an empty string does.
    if (const int* number = std::get_if<int>(&value)) return std::to_string(*number);
    const std::string* text = std::get_if<std::string>(&value);
    return text ? *text : "";
}

IHost& CurrentHost() {
    static NoHost none;
    IHost* host = FindFirst<IHost>();
    return host ? *host : none;
}

bool HasHost() {
    return FindFirst<IHost>() != nullptr;
}

bool SendHostMessage(std::string_view objectName, std::string_view method, const std::string& argument) {
    GameObject* receiver = GameObject::Find(objectName);
    if (receiver && receiver->SendMessage(method, argument)) return true;
    Log::Warning("[Host] Nobody took the message {0} to \"{1}\"", method, objectName);
    return false;
}

}  // namespace game
