#pragma once

#include <string>

#include "framework/text/text_field_new.h"

namespace vorl {

/// What the button that sells a store product says: its price, a bare "buy" while the store has
/// named none, or that it is owned.
struct StoreCaption {
    static StoreCaption Of(int iapIndex);

    void ShowOn(TextFieldNew& label) const;

    std::string textKey;
    TextArgs args;
    bool owned = false;
};

}  // namespace vorl
