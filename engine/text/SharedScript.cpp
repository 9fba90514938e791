/*
 * Looks up one code point's script in HarfBuzz's default Unicode data, keeping no state.
 */
#include "engine/text/SharedScript.h"

#include <hb.h>

namespace engine {

bool sharedByScripts(char32_t codePoint) {
    const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), codePoint);
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED;
}

}  // namespace engine
