#pragma once

#include "engine/core/enum_names.h"
#include "engine/core/world_system.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class World;

enum class NativeDialogKind : int32_t { Info, Confirm };

// One dialog as it was opened. `yes` is the only button of an info dialog; `no` is then empty.
struct NativeDialog {
    uint64_t id = 0;
    NativeDialogKind kind = NativeDialogKind::Info;
    std::string title;
    std::string message;
    std::string yes;
    std::string no;
};

// Stand-in for the operating system's dialog service, one per world
// (World::System<NativeDialogs>()). A dialog is recorded when it opens and stays open until a button
// is pressed: by the responder, asked once as the dialog opens, or later through Answer. As with
// the device's own dialogs, the callback of a pressed button never runs inside the call that opened
// or answered it: it runs at the start of the next frame, with the platform pumps, in the order the
// buttons were pressed. Dialogs still open when the world ends are dropped without a callback.
class NativeDialogs final : public WorldSystem {
public:
    // Returns the button to press (true: yes or ok; false: no), or nullopt to leave it open.
    using Responder = std::function<std::optional<bool>(const NativeDialog&)>;

    explicit NativeDialogs(World&) {}

    // The current world's service.
    static NativeDialogs& Current();

    // Each returns the new dialog's id. An empty callback is allowed: pressing then only closes it.
    uint64_t ShowInfo(std::string title, std::string message, std::string ok, std::function<void()> onOk);
    uint64_t ShowConfirm(std::string title, std::string message, std::string yes, std::string no,
                         std::function<void(bool)> onResult);

    // Null: dialogs stay open until answered (the default).
    void SetResponder(Responder responder) { _responder = std::move(responder); }
    // Presses a button of an open dialog (an info dialog has one, so `yes` is ignored there). False,
    // with a warning, when no open dialog has that id.
    bool Answer(uint64_t id, bool yes);

    // Every dialog opened, in order.
    const std::vector<NativeDialog>& Shown() const { return _shown; }
    // The dialogs still open, oldest first.
    std::vector<NativeDialog> OpenDialogs() const;

    void OnFrameStart() override;

private:
    struct Open {
        uint64_t id;
        std::function<void(bool)> onResult;
    };
    struct Pressed {
        std::function<void(bool)> onResult;
        bool yes;
    };

    uint64_t Show(NativeDialog dialog, std::function<void(bool)> onResult);
    bool IsOpen(uint64_t id) const;

    Responder _responder;
    std::vector<NativeDialog> _shown;
    std::vector<Open> _open;
    std::vector<Pressed> _pressed;  // callbacks due at the next frame start
    uint64_t _nextId = 0;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::NativeDialogKind, Info, Confirm);
