/*
 * Creates the objects that play music and ambience and gives them their clips. The menu gets the
 * interface sounds and its own music; the game gets these too, and then the music of the map and
 * the days and the ambience on top.
 */
#include "scenes/restaurant/menus/sound.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "restaurant/frontend/ambient_sound_manager.h"
#include "restaurant/frontend/music.h"
#include "scenes/common/services.h"

namespace game {
namespace {

// Sets what both scenes need and returns the component, so that AddGameSound can add its own
// tracks to it.
Music& AddMusic() {
    GameObject& object = GameObject::Create("Music");
    auto& music = object.AddComponent<Music>();
    music.source = object.AddComponent<AudioSource>();
    music.menuMusic = Sound("music/menu");
    return music;
}

void AddAmbience() {
    using enum SushiAreaType;
    // The manager takes lists of clips, so a single loop is wrapped in a list of one.
    const auto loop = [](const char* name) { return std::vector{Sound(Format("ambience/{0}", name))}; };
    auto& ambience = GameObject::Create("Ambience").AddComponent<AmbientSoundManager>();
    // An entry without a number keeps the default volume. The grocery reuses the dining room's
    // loop, at 0.3.
    ambience.areaLoops = {{Order, loop("dining_room")},
                          {Kitchen, loop("kitchen")},
                          {Dish, loop("scullery")},
                          {Grocery, loop("dining_room"), 0.3f},
                          {ToolShop, loop("forge")}};
    ambience.mapLoopClips = loop("town");
    ambience.mapVolume = 0.25f;  // Well under the map's music.
    ambience.ambientAllowedAreas = {Grocery, ToolShop};
    ambience.seasonConfigs = {{Season::Spring, {{loop("spring"), 0.2f}}},
                              {Season::Summer, {{loop("summer"), 0.12f}}},
                              {Season::Autumn, {{loop("autumn"), 0.15f}}},
                              {Season::Winter, {{loop("winter"), 0.2f}}}};
}

}  // namespace

void AddMenuSound() {
    AddInterfaceSounds();
    AddMusic();
}

void AddGameSound() {
    AddInterfaceSounds();
    Music& music = AddMusic();
    music.mapMusic = Sound("music/map");
    music.gameMusics = {Sound("music/day_morning"), Sound("music/day_belt"), Sound("music/day_tea"),
                        Sound("music/day_festival")};
    AddAmbience();
}

}  // namespace game
