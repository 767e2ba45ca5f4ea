/*
 * Creates the objects that the game's platform code runs on: the framework with its notification
 * banner and overlay, the reminder to rest the eyes, the object for commands and, if asked for, a
 * desktop host with a placeholder for adverts. AddNotice draws the dialogs of both the reminder
 * and the host. The options reach the components as plain fields, for them to act on once they
 * run.
 */
#include "scenes/restaurant/platform/launch_scene.h"

#include "restaurant/platform/adverts/ad_component.h"
#include "restaurant/platform/commands/auto_ad_settings.h"
#include "restaurant/platform/host/desktop_host.h"
#include "restaurant/platform/launch/eye_manager.h"
#include "restaurant/platform/launch/game_entry.h"
#include "restaurant/platform/launch/notification.h"
#include "scenes/common/ui_kit.h"
#include "scenes/restaurant/game_scene.h"

namespace game {
namespace {

void AddNotification(GameObject& framework) {
    auto& banner = framework.AddComponent<Notification>();
    Canvas& canvas = kit::AddCanvas("NotificationCanvas", canvas_order::HOST, &framework);
    banner.background = kit::AddImage(canvas, "Banner", Art("ui/rounded"), kit::Top({900, 72}, {0, -120}));
    // A child of the banner's background, so hiding the background hides the text as well.
    banner.label = kit::AddValue(*banner.background, "Text", "", kit::Stretch(12), kit::LIGHT);
    SetActive(banner.background, false);
}

void AddFramework(const RestaurantOptions& options) {
    GameObject& framework = GameObject::Create(host_names::FRAMEWORK_OBJECT);
    framework.AddComponent<GameEntry>();
    framework.AddComponent<AdComponent>();
    AddNotification(framework);

    auto& overlay = framework.AddComponent<AntiaddictionComponent>();
    overlay.loadingPanel = framework.AddChild("LoadingPanel");
    overlay.logCanvas = framework.AddChild("LogCanvas");
    // The first scene is passed on here because StartRestaurant loads this scene first whenever
    // there is a host, even if another was named.
    overlay.firstScene = options.firstScene;
}

/// A dialog over a dimmed screen, with a picture, a title and a line of text. Buttons go along its bottom.
Image& AddNotice(kit::Node parent, Vec2 size, const char* art, const char* title, const char* text) {
    // Added before the panel, so that the panel is drawn over the dimming.
    kit::AddBackdrop(parent);
    Image& panel = kit::AddPanel(parent, "Panel", kit::Center(size));
    kit::AddIcon(panel, "Picture", Art(art), kit::Top({170, 170}, {0, -44}));
    kit::AddLabel(panel, "Title", title, kit::TopBand(70, 224, 40), {.size = 44});
    // Takes what the picture and title above and the buttons below leave: a panel 560 high has 560
    // - 300 - 140 = 120 for text, one 700 high has 260.
    kit::AddLabel(panel, "Text", text, kit::Inset(48, 48, 300, 140));
    return panel;
}

void AddEyeRestReminder() {
    auto& reminder = GameObject::Create("EyeManager").AddComponent<EyeManager>();
    reminder.panel = kit::AddCanvas("EyePanel", canvas_order::HOST, &reminder.Object()).Object();
    // Both layouts are built at once, each under a holder named after its orientation, and each
    // gets its own OK button with the same handler.
    for (const auto& [name, size] : {std::pair("Landscape", Vec2(860, 560)), std::pair("Portrait", Vec2(540, 700))}) {
        Image& panel = AddNotice(kit::AddRect(*reminder.panel, name), size, "rewards/rest", "Time for a break",
                                 "Rest your eyes and look into the distance for a moment.");
        kit::AddButton(panel, "CloseEyePanel", "OK", kit::Bottom({260, 80}, {0, 48}))
            .OnClick.Subscribe(&reminder, &EyeManager::HideEye);
    }
}

void AddDesktopHost(const RestaurantOptions& options) {
    auto& host = GameObject::Create("DesktopHost").AddComponent<DesktopHost>();
    // The launch scene is soon replaced, and the dialog, a child of this object, has to stay with
    // it.
    host.Object().KeepAcrossScenes();
    host.startupCommands = options.hostCommands;

    host.dialog = kit::AddCanvas("AdvertDialog", canvas_order::HOST, &host.Object()).Object();
    Image& panel = AddNotice(*host.dialog, {860, 560}, "rewards/video", "Advert placeholder",
                             "On a phone, a video would play here.");
    // The two buttons are 340 wide with centres 370 apart, which leaves 30 between them.
    kit::AddButton(panel, "Grant", "Grant reward", kit::Bottom({340, 80}, {185, 48}))
        .OnClick.Subscribe(&host, &DesktopHost::Grant);
    kit::AddButton(panel, "Skip", "Skip", kit::Bottom({340, 80}, {-185, 48}), kit::ButtonStyle::Secondary)
        .OnClick.Subscribe(&host, &DesktopHost::Skip);
    host.dialog->SetActive(false);
}

}  // namespace

void BuildLaunchScene(const RestaurantOptions& options) {
    AddFramework(options);
    AddEyeRestReminder();
    GameObject::Create(host_names::COMMAND_OBJECT).AddComponent<AutoAdSettings>().platform = GamePlatform::Google;
    // Comes last, when the framework and the command object already exist.
    if (options.withHost) AddDesktopHost(options);
}

}  // namespace game
