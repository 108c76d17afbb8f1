/*
 * Each dialog lives in up to three lists: a permanent history, the open dialogs with their
 * callbacks, and the pressed ones waiting for a frame start. Both openers go through Show, which
 * numbers the dialog and may consult the responder. Answer moves a callback from open to pressed,
 * and OnFrameStart runs it.
 */
#include "engine/sdk/native_dialogs.h"

#include "engine/core/log.h"
#include "engine/core/safe_call.h"
#include "engine/core/world.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace engine {

NativeDialogs& NativeDialogs::Current() { return World::Current().System<NativeDialogs>(); }

uint64_t NativeDialogs::ShowInfo(std::string title, std::string message, std::string ok, std::function<void()> onOk) {
    NativeDialog dialog{0, NativeDialogKind::Info, std::move(title), std::move(message), std::move(ok), {}};
    std::function<void(bool)> onResult;
    // An empty onOk must leave onResult empty as well: OnFrameStart skips empty callbacks, but a
    // wrapper around an empty onOk would be called and throw.
    if (onOk) onResult = [onOk = std::move(onOk)](bool) { onOk(); };
    return Show(std::move(dialog), std::move(onResult));
}

uint64_t NativeDialogs::ShowConfirm(std::string title, std::string message, std::string yes, std::string no,
                                    std::function<void(bool)> onResult) {
    NativeDialog dialog{
        0, NativeDialogKind::Confirm, std::move(title), std::move(message), std::move(yes), std::move(no)};
    return Show(std::move(dialog), std::move(onResult));
}

uint64_t NativeDialogs::Show(NativeDialog dialog, std::function<void(bool)> onResult) {
    // Ids start at 1, so the 0 the openers fill in never matches an open dialog.
    dialog.id = ++_nextId;
    const uint64_t id = dialog.id;
    _shown.push_back(dialog);
    // Both lists are filled before the responder runs, so that an Answer made from inside it finds
    // this dialog.
    _open.push_back({id, std::move(onResult)});
    if (!_responder) return id;
    // The responder is test or player code: it may throw, open further dialogs or press a button
    // through Answer itself (its answer then counts, not the one it returns).
    std::optional<bool> answer;
    // The responder gets the local copy, since opening another dialog may reallocate _shown. If it
    // throws, answer stays empty and the dialog stays open.
    SafeCall(nullptr, [&] { answer = _responder(dialog); });
    if (answer && IsOpen(id)) Answer(id, *answer);
    return id;
}

bool NativeDialogs::Answer(uint64_t id, bool yes) {
    auto open = std::find_if(_open.begin(), _open.end(), [id](const Open& entry) { return entry.id == id; });
    if (open == _open.end()) {
        Log::Warning(fmt::format("No open native dialog {0}", id));
        return false;
    }
    // The callback is moved out before erase destroys its entry.
    _pressed.push_back({std::move(open->onResult), yes});
    _open.erase(open);
    return true;
}

bool NativeDialogs::IsOpen(uint64_t id) const {
    return std::any_of(_open.begin(), _open.end(), [id](const Open& entry) { return entry.id == id; });
}

std::vector<NativeDialog> NativeDialogs::OpenDialogs() const {
    std::vector<NativeDialog> result;
    for (const auto& dialog : _shown)
        for (const auto& open : _open)
            if (open.id == dialog.id) result.push_back(dialog);
    return result;
}

void NativeDialogs::OnFrameStart() {
    // Taken out first: a callback may open and answer dialogs, whose callbacks wait a frame more.
    std::vector<Pressed> due = std::exchange(_pressed, {});
    for (auto& pressed : due)
        if (pressed.onResult) SafeCall(nullptr, [&] { pressed.onResult(pressed.yes); });
}

}  // namespace engine
