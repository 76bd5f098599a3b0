#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "framework/core/delegate.h"

namespace vorl {

/// For a component whose methods can be called by name.
class IInvokable {
public:
    virtual ~IInvokable() = default;
    /// False when it has no such method.
    virtual bool Invoke(std::string_view method) = 0;
};

/// A call kept for later: a method of `script` by name, or else `toDo`.
struct InvokeData {
    Handle<Component> script;
    Handle<Component> newScript;
    std::string method;
    /// For whoever makes the call to pass on.
    float delay = 0;
    Delegate<> toDo;
    /// A trigger with nothing to call resets itself.
    bool isTrigger = false;

    /// A method is called after `seconds`, and never in this frame; `toDo` is called at once. False
    /// when there is nothing to call.
    bool Call(float seconds = 0) {
        if (script && !method.empty()) {
            script->CallAfter(seconds, [target = script, name = method] {
                auto* invokable = dynamic_cast<IInvokable*>(target.get());
                if (!invokable || !invokable->Invoke(name)) Console::Report("No method " + name);
            });
            return true;
        }
        if (toDo) {
            toDo();
            return true;
        }
        if (isTrigger) Reset();
        return false;
    }

    void Reset() { *this = {.delay = delay, .isTrigger = isTrigger}; }
};

}  // namespace vorl
