/*
 * Looks up a command by the first word of a line and runs it with the rest. Commands write
 * straight into the fields of `AutoAdSettings`, `AdComponent` and `EyeManager`, and report trouble
 * by throwing `CmdException`. `Execute` catches that, so a bad line does not stop the ones after
 * it. The platform object is not rebuilt here but by the refresh that follows the batch.
 */
#include "restaurant/platform/commands/cmd_manager.h"

#include <map>

#include "restaurant/platform/adverts/ad_component.h"
#include "restaurant/platform/commands/auto_ad_settings.h"
#include "restaurant/platform/launch/eye_manager.h"

namespace game {
namespace {

// Turns a missing instance into a `CmdException`, so the commands can use the reference unchecked.
template <class Target>
Target& Require() {
    Target* target = Target::Instance();
    if (!target) throw CmdException("what the command acts on is missing");
    return *target;
}

// Throws before the caller assigns anything, which is how a bad argument leaves the old value
// standing.
template <class Value>
Value Require(std::optional<Value> parsed) {
    if (!parsed) throw CmdException("the argument is not a valid value");
    return *parsed;
}

// Accepts either word in any case, with blanks around it: "TRUE" is true, while "1" and "yes" are
// no value at all.
std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

/// With one argument it sets a value; with none it logs it.
class Setting : public ICmdExecutor {
    void Execute(const std::vector<std::string>& value) final {
        if (value.size() > 1) throw CmdException("wrong number of arguments");
        value.empty() ? Show() : Set(value.front());
    }

    virtual void Show() const = 0;
    virtual void Set(const std::string& text) = 0;
};

class SetPlatform : public Setting {
    void Show() const override { Log::Info("Current Platform:{0}", PlatformName(Require<AutoAdSettings>().platform)); }
    void Set(const std::string& text) override {
        const GamePlatform platform = Require(ParsePlatform(text));
        // Stored before the event is raised, so listeners that read the settings find the new
        // platform. The event comes even when the platform is the same as before.
        Require<AutoAdSettings>().platform = platform;
        CmdManager::OnPlatformChanged.Raise(platform);
    }
};

class Reward : public Setting {
    void Show() const override {
        Log::Info("{0}\nTrue 表示直接发放奖励，无激励角标;False 反之", Require<AdComponent>().m_SimulatedRewards);
    }
    void Set(const std::string& text) override {
        AdComponent& adverts = Require<AdComponent>();
        adverts.m_SimulatedRewards = Require(ParseBool(text));
        // The badge promises an advert, so it goes when rewards are granted without one. A bad
        // argument has thrown by now, and the two flags stay opposite.
        adverts.m_RewardIconEnable = !adverts.m_SimulatedRewards;
    }
};

class EyePanel : public Setting {
    void Show() const override { Log::Info("{0}", Require<EyeManager>().Enabled); }
    void Set(const std::string& text) override { Require<EyeManager>().Enabled = Require(ParseBool(text)); }
};

class SetOrientation : public Setting {
    void Show() const override { Log::Info("{0}", static_cast<int>(Require<AutoAdSettings>().orientation)); }
    void Set(const std::string& text) override {
        const int number = Require(ParseInt(text));
        // The cast below would accept any number, so all but 0 for landscape and 1 for portrait
        // are turned away here.
        if (number != static_cast<int>(Ori::Landscape) && number != static_cast<int>(Ori::Portrait))
            throw CmdException("there is no such orientation");
        Require<AutoAdSettings>().orientation = static_cast<Ori>(number);
    }
};

void PlatformChangedEvent(GamePlatform platform) {
    if (auto* adverts = AdComponent::Instance()) {
        // Every platform but Harmony counts as Android.
        adverts->SetCurrentAppPlatform(platform == GamePlatform::Harmony ? AppPlatform::Harmony : AppPlatform::Android);
    }
}

using Registry = std::map<std::string, std::shared_ptr<ICmdExecutor>, std::less<>>;

const Registry& Executors() {
    // A static initialiser runs once, so the handler is subscribed a single time. `Execute` gets
    // here before it runs a command, and therefore the first SetPlatform already has its listener.
    static const Registry registry = [] {
        Log::Info("Init CmdManager");
        CmdManager::OnPlatformChanged.Subscribe(PlatformChangedEvent);
        return Registry{{"SetPlatform", std::make_shared<SetPlatform>()},
                        {"Reward", std::make_shared<Reward>()},
                        {"EyePanel", std::make_shared<EyePanel>()},
                        {"SetOrientation", std::make_shared<SetOrientation>()}};
    }();
    return registry;
}

}  // namespace

void CmdManager::Execute(const std::string& token) {
    const std::vector<std::string> words = Split(token, ' ');
    try {
        const auto command = Executors().find(words.front());
        if (command == Executors().end()) throw CmdException("there is no such command");
        // "SetOrientation 1" passes on the list {"1"}. A name alone passes an empty list, which
        // makes a `Setting` log its value.
        command->second->Execute({words.begin() + 1, words.end()});
    } catch (const CmdException& fault) {
        Log::Error("Invalid token : {0}\n {1}", token, fault.what());
    }
}

}  // namespace game
