#pragma once

#include <array>
#include <deque>
#include <vector>

#include "engine/base/ref.h"
#include "engine/base/service.h"
#include "engine/graphics/screen.h"
#include "engine/input/device_event.h"
#include "engine/input/input.h"
#include "engine/input/system_cursor.h"

namespace engine {

class InputActionMap;

/// A button that several things can hold down at once, such as a key and the gamepad button that stands in for it.
class ButtonState {
public:
    enum class Holder : std::uint8_t { Direct = 1, Finger = 2, Pad = 4 };

    void Set(bool down, Holder holder = Holder::Direct);
    void BeginFrame() { pressed = released = typed = false; }

    bool Pressed() const { return pressed; }
    bool Held() const { return holders != 0; }
    bool Released() const { return released; }
    bool Typed() const { return typed; }

private:
    std::uint8_t holders = 0;
    bool pressed = false;
    bool released = false;
    bool typed = false;
};

/// A value for each enumerator below `Enum::Count`.
template <class Enum, class Value>
struct EnumArray : std::array<Value, static_cast<std::size_t>(Enum::Count)> {
    Value& operator[](Enum index) { return this->data()[static_cast<std::size_t>(index)]; }
    const Value& operator[](Enum index) const { return this->data()[static_cast<std::size_t>(index)]; }
};

/// What the devices amount to in one frame.
struct InputFrame {
    Vec2 pointer = Screen::SIZE / 2.f;
    Vec2 pointerDelta = {0, 0};
    Vec2 wheel = {0, 0};
    PointerDevice device = PointerDevice::Mouse;
    EnumArray<PointerButton, ButtonState> pointerButtons{};
    EnumArray<Key, ButtonState> keys{};
    EnumArray<PadButton, ButtonState> padButtons{};
    EnumArray<PadAxis, float> padAxes{};
    ButtonState submit;
    std::vector<std::int64_t> fingers;
    int padCount = 0;
    std::string text;
};

/// Turns device events into what `Input` answers. Real devices and test drivers alike enter through `Push`.
class InputState : public Service<InputState> {
public:
    /// Frame pixels a second with the left stick pushed all the way.
    static constexpr float PAD_POINTER_SPEED = 1400;

    /// Queues an event for the next frame.
    void Push(device::Event event) { queue.push_back(std::move(event)); }

    void BeginFrame(float realDeltaTime);
    const InputFrame& Frame() const { return frame; }

    void AddActionMap(InputActionMap& map);
    /// Fires the callbacks of the enabled action maps.
    void RunActions();

    SystemCursor& Cursor() { return cursor; }

private:
    void ClearEdges();
    void SteerPointer(float realDeltaTime);
    void MovePointer(Vec2 position, PointerDevice mover);
    void PressSouth(bool down);

    void Apply(const device::MouseMoved& event);
    void Apply(const device::MouseNudged& event);
    void Apply(const device::MouseButtonChanged& event);
    void Apply(const device::WheelTurned& event);
    void Apply(const device::FingerChanged& event);
    void Apply(const device::KeyChanged& event);
    void Apply(const device::TextTyped& event);
    void Apply(const device::PadButtonChanged& event);
    void Apply(const device::PadAxisMoved& event);
    void Apply(const device::PadAdded& event);
    void Apply(const device::PadRemoved& event);

    std::deque<device::Event> queue;
    InputFrame frame;
    SystemCursor cursor;
    std::vector<Ref<InputActionMap>> actionMaps;
    std::optional<std::int64_t> primaryFinger;
    std::optional<std::int64_t> secondaryFinger;
    bool fingerLanding = false;  ///< The pointer has arrived under a finger whose press waits for the next frame.
    bool navigating = false;     ///< The d-pad was used since the pointer last moved.
};

}  // namespace engine
