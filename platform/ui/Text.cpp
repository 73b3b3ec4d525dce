/*
 * Registers a label's own fields after the ones it shares with other graphics through
 * DescribeGraphic.
 */
#include "platform/ui/Text.h"

namespace platform {

void Text::Describe(TypeBuilder<Text>& t) {
    DescribeGraphic(t);
    t.Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("alignment", &Text::alignment)
        .Field("font", &Text::font);
}

}  // namespace platform
