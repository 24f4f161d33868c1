#include "fonts/font_set.h"

namespace glyvern {

TCharacterSet::~TCharacterSet() {
    for (int i = 0; i < CharacterCount; ++i)
        FreeCharacter(static_cast<uint8_t>(i));
    Header = 0;
}

void TCharacterSet::FreeCharacter(uint8_t index) {
    if (index >= CharacterCount)
        return;
    TCharacter& c = Characters[index];
    // swap with an empty vector so the memory is really returned, not just the size cleared
    PixelWords().swap(c.Pixels);
    c.Width = 0;
    c.Height = 0;
    c.Extra = 0;
}

} // namespace glyvern
