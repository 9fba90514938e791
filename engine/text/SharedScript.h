#pragma once
// Characters that belong to no one script: a line cut into runs of one face keeps them in the
// run around them, so a word's spaces, digits and marks are shaped with its letters.

namespace engine {

// Spaces, punctuation, digits and combining marks (HarfBuzz's common and inherited scripts).
bool sharedByScripts(char32_t codePoint);

}  // namespace engine
