<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>CodePages</name>
    <message>
        <source>Thai</source>
        <translation>Tajski</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Środkowoeuropejski</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Cyrylica</translation>
    </message>
    <message>
        <source>Western European</source>
        <translation>Zachodnioeuropejski</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grecki</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turecki</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebrajski</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabski</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>Bałtycki</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Wietnamski</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Fonts.mul|Fonts.mul|All files (*.*)|*.*</source>
        <translation>Fonts.mul|Fonts.mul|Wszystkie pliki (*.*)|*.*</translation>
    </message>
    <message>
        <source>BMP picture (*.bmp)|*.bmp</source>
        <translation>Obraz BMP (*.bmp)|*.bmp</translation>
    </message>
    <message>
        <source>PNG picture (*.png)|*.png</source>
        <translation>Obraz PNG (*.png)|*.png</translation>
    </message>
    <message>
        <source>Pictures (*.bmp *.png)|*.bmp;*.png|BMP picture (*.bmp)|*.bmp|PNG picture (*.png)|*.png</source>
        <translation>Obrazy (*.bmp *.png)|*.bmp;*.png|Obraz BMP (*.bmp)|*.bmp|Obraz PNG (*.png)|*.png</translation>
    </message>
    <message>
        <source>PNG picture (*.png)|*.png|BMP picture (*.bmp)|*.bmp</source>
        <translation>Obraz PNG (*.png)|*.png|Obraz BMP (*.bmp)|*.bmp</translation>
    </message>
</context>
<context>
    <name>GlyphClipboard</name>
    <message>
        <source>The glyphs on the clipboard are damaged; nothing was pasted</source>
        <translation>Glify w schowku są uszkodzone; nic nie wklejono</translation>
    </message>
    <message>
        <source>The clipboard holds no picture that can be pasted</source>
        <translation>Schowek nie zawiera obrazu, który można wkleić</translation>
    </message>
    <message>
        <source>The clipboard holds no glyph or picture to paste</source>
        <translation>Schowek nie zawiera glifu ani obrazu do wklejenia</translation>
    </message>
    <message>
        <source>The clipboard holds no font set to paste</source>
        <translation>Schowek nie zawiera zestawu do wklejenia</translation>
    </message>
    <message>
        <source>The font set on the clipboard is damaged; nothing was pasted</source>
        <translation>Zestaw w schowku jest uszkodzony; nic nie wklejono</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Invalid picture size: %1 × %2 pixels</source>
        <translation>Nieprawidłowy rozmiar obrazu: %1 × %2 px</translation>
    </message>
    <message>
        <source>Picture is %1 × %2 pixels; pictures needing more than 256 MiB of memory are not supported</source>
        <translation>Obraz ma wymiary %1 × %2 px; obrazy wymagające ponad 256 MiB pamięci nie są obsługiwane</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>bit fields</source>
        <translation>pola bitowe</translation>
    </message>
    <message>
        <source>alpha bit fields</source>
        <translation>pola bitowe z kanałem alfa</translation>
    </message>
    <message>
        <source>type %1</source>
        <translation>typ %1</translation>
    </message>
    <message numerus="yes">
        <source>%n bits per pixel</source>
        <translation>
            <numerusform>%n bit na piksel</numerusform>
            <numerusform>%n bity na piksel</numerusform>
            <numerusform>%n bitów na piksel</numerusform>
        </translation>
    </message>
    <message>
        <source>Unsupported bitmap compression: %1</source>
        <translation>Nieobsługiwana kompresja bitmapy: %1</translation>
    </message>
    <message>
        <source>Unsupported bitmap depth: %1</source>
        <translation>Nieobsługiwana głębia bitmapy: %1</translation>
    </message>
    <message>
        <source>Unsupported bitmap: %1 compression at %2</source>
        <translation>Nieobsługiwana bitmapa: kompresja %1 przy %2</translation>
    </message>
    <message>
        <source>Unsupported bitmap header size: %1 bytes</source>
        <translation>Nieobsługiwany rozmiar nagłówka bitmapy (w bajtach): %1</translation>
    </message>
    <message>
        <source>Picture is too large for a BMP file</source>
        <translation>Obraz jest za duży na plik BMP</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Nie można otworzyć pliku %1</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>Nie można otworzyć pliku %1: %2</translation>
    </message>
    <message>
        <source>Cannot create file %1: %2</source>
        <translation>Nie można utworzyć pliku %1: %2</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Nie można utworzyć pliku %1</translation>
    </message>
    <message>
        <source>Cannot read file %1: %2</source>
        <translation>Nie można odczytać pliku %1: %2</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2</source>
        <translation>Nie można zapisać pliku %1: %2</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2; the file may now be incomplete</source>
        <translation>Nie można zapisać pliku %1: %2; plik może być teraz niekompletny</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Błąd odczytu strumienia</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Obraz bitmapy jest nieprawidłowy</translation>
    </message>
    <message>
        <source>PNG image is not valid: %1</source>
        <translation>Obraz PNG jest nieprawidłowy: %1</translation>
    </message>
    <message>
        <source>PNG picture is too large: pictures needing more than 256 MiB of memory are not supported</source>
        <translation>Obraz PNG jest za duży: obrazy wymagające ponad 256 MiB pamięci nie są obsługiwane</translation>
    </message>
    <message>
        <source>PNG file has a chunk larger than %1 MiB, which is not supported</source>
        <translation>Plik PNG zawiera blok większy niż %1 MiB, co nie jest obsługiwane</translation>
    </message>
    <message>
        <source>The picture cannot be written as PNG: %1</source>
        <translation>Nie można zapisać obrazu jako PNG: %1</translation>
    </message>
    <message>
        <source>A picture of %1 × %2 pixels cannot be written as PNG</source>
        <translation>Obrazu o wymiarach %1 × %2 px nie można zapisać jako PNG</translation>
    </message>
    <message>
        <source>Picture is %1 × %2 pixels; a glyph can be at most %3 × %4</source>
        <translation>Obraz ma wymiary %1 × %2 px; glif może mieć najwyżej %3 × %4</translation>
    </message>
    <message>
        <source>A sheet cell can be at most %1 × %2 pixels, not %3 × %4</source>
        <translation>Komórka arkusza może mieć najwyżej %1 × %2 px, a nie %3 × %4</translation>
    </message>
    <message>
        <source>A sheet cell of this set must be at least %1 × %2 pixels, not %3 × %4</source>
        <translation>Komórka arkusza tego zestawu musi mieć co najmniej %1 × %2 px, a nie %3 × %4</translation>
    </message>
    <message>
        <source>This set uses every colour, so a sheet has none left for outside its glyphs</source>
        <translation>Ten zestaw używa wszystkich kolorów, więc w arkuszu nie zostaje żaden na obszar poza glifami</translation>
    </message>
    <message>
        <source>%1: the glyph of code %2 would be %3 × %4 pixels; a glyph can be at most %5 × %6</source>
        <translation>%1: glif o kodzie %2 miałby wymiary %3 × %4 px; glif może mieć najwyżej %5 × %6</translation>
    </message>
    <message>
        <source>%1 is %2 × %3 pixels; a sheet must be 16 columns × 14 rows of equal cells of at most %4 × %5 pixels (a multiple of 16 wide and of 14 high)</source>
        <translation>%1 ma wymiary %2 × %3 px; arkusz musi mieć 16 kolumn × 14 wierszy równych komórek o wymiarach najwyżej %4 × %5 px (szerokość musi być wielokrotnością 16, a wysokość wielokrotnością 14)</translation>
    </message>
    <message>
        <source>%1: the bottom-right pixel (in the cell of code %2), which gives the colour outside the glyphs, is transparent or black, which glyphs use too; it must be a colour of its own</source>
        <translation>%1: prawy dolny piksel (w komórce kodu %2), który określa kolor poza glifami, jest przezroczysty lub czarny, a tych kolorów używają też glify; musi to być osobny kolor</translation>
    </message>
    <message>
        <source>The recolouring needs a FROM=TO pair</source>
        <translation>Zmiana kolorów wymaga pary FROM=TO</translation>
    </message>
    <message>
        <source>A recolouring&apos;s FROM must be 0x0000 to 0x7fff, not %1</source>
        <translation>Wartość FROM zmiany kolorów musi wynosić od 0x0000 do 0x7fff, a nie %1</translation>
    </message>
    <message>
        <source>A recolouring&apos;s TO must be 0x0000 to 0x7fff, not %1</source>
        <translation>Wartość TO zmiany kolorów musi wynosić od 0x0000 do 0x7fff, a nie %1</translation>
    </message>
    <message>
        <source>The recolouring cannot recolour 0x0000, which is transparent and stays so</source>
        <translation>Zmiana kolorów nie może zmienić koloru 0x0000, który jest przezroczysty i taki pozostaje</translation>
    </message>
    <message>
        <source>The recolouring recolours %1 twice</source>
        <translation>Zmiana kolorów zmienia kolor %1 dwukrotnie</translation>
    </message>
    <message>
        <source>%1 needs %2, as %1 %3</source>
        <translation>%1 wymaga %2, np. %1 %3</translation>
    </message>
    <message>
        <source>%1 takes %2, as %1 %3, not &apos;%4&apos;</source>
        <translation>%1 przyjmuje %2, np. %1 %3, a nie „%4”</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a colour; write #RRGGBB or a 5-5-5 word as 0x7FFF</source>
        <translation>%1: „%2” nie jest kolorem; podaj #RRGGBB lub słowo 5-5-5, np. 0x7FFF</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an operation; the operations are shift, flip, crop, pad, same-height, outline, shadow, bold, italic, scale, scale2x, scale3x and recolour</source>
        <translation>„%1” nie jest operacją; dostępne operacje to shift, flip, crop, pad, same-height, outline, shadow, bold, italic, scale, scale2x, scale3x i recolour</translation>
    </message>
    <message>
        <source>Code %1 would be %2x%3 pixels after %4, more than the 255 a glyph&apos;s side can be</source>
        <translation>Kod %1 miałby po %4 wymiary %2x%3 px, a bok glifu może mieć najwyżej 255</translation>
    </message>
    <message>
        <source>The shift&apos;s DX must be %1 to %2, not %3</source>
        <translation>Wartość DX przesunięcia musi wynosić od %1 do %2, a nie %3</translation>
    </message>
    <message>
        <source>The shift&apos;s DY must be %1 to %2, not %3</source>
        <translation>Wartość DY przesunięcia musi wynosić od %1 do %2, a nie %3</translation>
    </message>
    <message>
        <source>The padding&apos;s left must be %1 to %2, not %3</source>
        <translation>Lewy margines musi wynosić od %1 do %2, a nie %3</translation>
    </message>
    <message>
        <source>The padding&apos;s top must be %1 to %2, not %3</source>
        <translation>Górny margines musi wynosić od %1 do %2, a nie %3</translation>
    </message>
    <message>
        <source>The padding&apos;s right must be %1 to %2, not %3</source>
        <translation>Prawy margines musi wynosić od %1 do %2, a nie %3</translation>
    </message>
    <message>
        <source>The padding&apos;s bottom must be %1 to %2, not %3</source>
        <translation>Dolny margines musi wynosić od %1 do %2, a nie %3</translation>
    </message>
    <message>
        <source>The outline&apos;s width must be %1 to %2, not %3</source>
        <translation>Szerokość obrysu musi wynosić od %1 do %2, a nie %3</translation>
    </message>
    <message>
        <source>The outline&apos;s colour must be 0x0000 to 0x7fff, not %1</source>
        <translation>Kolor obrysu musi wynosić od 0x0000 do 0x7fff, a nie %1</translation>
    </message>
    <message>
        <source>The shadow&apos;s DX must be %1 to %2, not %3</source>
        <translation>Wartość DX cienia musi wynosić od %1 do %2, a nie %3</translation>
    </message>
    <message>
        <source>The shadow&apos;s DY must be %1 to %2, not %3</source>
        <translation>Wartość DY cienia musi wynosić od %1 do %2, a nie %3</translation>
    </message>
    <message>
        <source>The shadow&apos;s colour must be 0x0000 to 0x7fff, not %1</source>
        <translation>Kolor cienia musi wynosić od 0x0000 do 0x7fff, a nie %1</translation>
    </message>
    <message>
        <source>The italic&apos;s K must be %1 to %2, not %3</source>
        <translation>Wartość K pochylenia musi wynosić od %1 do %2, a nie %3</translation>
    </message>
    <message>
        <source>The scale must be %1 to %2, not %3</source>
        <translation>Skala musi wynosić od %1 do %2, a nie %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a colour: colours are 0x0000 to 0x7fff, and each pixel keeps its own bit 15</source>
        <translation>„%1” nie jest kolorem: kolory mają wartości od 0x0000 do 0x7fff, a każdy piksel zachowuje własny bit 15</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a colour written as 0x7fff or #rrggbb</source>
        <translation>„%1” nie jest kolorem zapisanym jako 0x7fff lub #rrggbb</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a FROM=TO pair such as 0x7fff=0x7c00 or #ffffff=#ffd700</source>
        <translation>„%1” nie jest parą FROM=TO, taką jak 0x7fff=0x7c00 lub #ffffff=#ffd700</translation>
    </message>
    <message>
        <source>&apos;%1&apos; recolours 0x0000, which is transparent and stays so</source>
        <translation>„%1” zmienia kolor 0x0000, który jest przezroczysty i taki pozostaje</translation>
    </message>
    <message>
        <source>colour %1 is recoloured twice (&apos;%2&apos; and &apos;%3&apos;)</source>
        <translation>kolor %1 jest zmieniany dwukrotnie („%2” i „%3”)</translation>
    </message>
    <message>
        <source>the font cannot be drawn at %1 pixels</source>
        <translation>czcionki nie można narysować w rozmiarze %1 px</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>cannot start FreeType</source>
        <translation>nie można uruchomić FreeType</translation>
    </message>
    <message>
        <source>%1 has no face %2</source>
        <translation>%1 nie zawiera kroju %2</translation>
    </message>
    <message>
        <source>%1 is not a font FreeType can read</source>
        <translation>%1 nie jest czcionką, którą FreeType potrafi odczytać</translation>
    </message>
    <message>
        <source>%1 is a bitmap font without a size FreeType can select</source>
        <translation>%1 jest czcionką bitmapową bez rozmiaru, który FreeType może wybrać</translation>
    </message>
    <message>
        <source>%1 has no Unicode character map</source>
        <translation>%1 nie ma mapy znaków Unicode</translation>
    </message>
    <message>
        <source>The pixel size must be %1 to %2, not %3</source>
        <translation>Rozmiar w pikselach musi wynosić od %1 do %2, a nie %3</translation>
    </message>
    <message>
        <source>%1 has bitmaps at %2 pixels only, not at %3</source>
        <translation>%1 ma bitmapy tylko w rozmiarze %2 px, a nie %3</translation>
    </message>
    <message>
        <source>fontconfig cannot load its configuration</source>
        <translation>fontconfig nie może wczytać swojej konfiguracji</translation>
    </message>
    <message>
        <source>fontconfig cannot read the font name &quot;%1&quot;</source>
        <translation>fontconfig nie może odczytać nazwy czcionki „%1”</translation>
    </message>
    <message>
        <source>No font matches &quot;%1&quot;</source>
        <translation>Żadna czcionka nie pasuje do „%1”</translation>
    </message>
    <message>
        <source>No font of the family &quot;%1&quot; is installed; fontconfig matched %2 %3 (%4) instead</source>
        <translation>Nie zainstalowano żadnej czcionki z rodziny „%1”; fontconfig dopasował zamiast niej %2 %3 (%4)</translation>
    </message>
    <message>
        <source>%1 (FreeType error %2: %3)</source>
        <translation>%1 (błąd FreeType %2: %3)</translation>
    </message>
    <message>
        <source>The outline must be %1 to %2, not %3</source>
        <translation>Obrys musi wynosić od %1 do %2, a nie %3</translation>
    </message>
    <message>
        <source>The shadow&apos;s x offset must be %1 to %2, not %3</source>
        <translation>Przesunięcie cienia w poziomie musi wynosić od %1 do %2, a nie %3</translation>
    </message>
    <message>
        <source>The shadow&apos;s y offset must be %1 to %2, not %3</source>
        <translation>Przesunięcie cienia w pionie musi wynosić od %1 do %2, a nie %3</translation>
    </message>
    <message>
        <source>The face index must be 0 or more, not %1</source>
        <translation>Indeks kroju musi wynosić 0 lub więcej, a nie %1</translation>
    </message>
    <message>
        <source>The line height must be %1 to %2, not %3</source>
        <translation>Wysokość linii musi wynosić od %1 do %2, a nie %3</translation>
    </message>
    <message>
        <source>The baseline must be %1 to %2, not %3</source>
        <translation>Linia bazowa musi wynosić od %1 do %2, a nie %3</translation>
    </message>
    <message>
        <source>The first code of the range must be %1 to %2, not %3</source>
        <translation>Pierwszy kod zakresu musi wynosić od %1 do %2, a nie %3</translation>
    </message>
    <message>
        <source>The last code of the range must be %1 to %2, not %3</source>
        <translation>Ostatni kod zakresu musi wynosić od %1 do %2, a nie %3</translation>
    </message>
    <message>
        <source>cannot draw character %1</source>
        <translation>nie można narysować znaku %1</translation>
    </message>
    <message>
        <source>At %1 pixels %2 makes glyphs of %3 pixels, more than %4; the largest size that fits is %5</source>
        <translation>W rozmiarze %1 px %2 tworzy glify o rozmiarze %3 px, czyli ponad %4; największy mieszczący się rozmiar to %5</translation>
    </message>
    <message>
        <source>At %1 pixels %2 makes glyphs of %3 pixels, more than %4; none of its sizes fits</source>
        <translation>W rozmiarze %1 px %2 tworzy glify o rozmiarze %3 px, czyli ponad %4; żaden z jej rozmiarów się nie mieści</translation>
    </message>
    <message>
        <source>At %1 pixels %2 makes glyphs of %3 pixels, more than %4; no size from %5 fits</source>
        <translation>W rozmiarze %1 px %2 tworzy glify o rozmiarze %3 px, czyli ponad %4; nie mieści się żaden rozmiar od %5</translation>
    </message>
    <message>
        <source>cannot convert a glyph&apos;s picture</source>
        <translation>nie można przekształcić obrazu glifu</translation>
    </message>
    <message>
        <source>No font of the family &quot;%1&quot; is installed</source>
        <translation>Nie zainstalowano żadnej czcionki z rodziny „%1”</translation>
    </message>
    <message>
        <source>it ends inside its mark at byte %1</source>
        <translation>kończy się wewnątrz znacznika, na bajcie %1</translation>
    </message>
    <message>
        <source>it ends inside its version at byte %1</source>
        <translation>kończy się wewnątrz numeru wersji, na bajcie %1</translation>
    </message>
    <message>
        <source>it ends inside the file&apos;s name at byte %1</source>
        <translation>kończy się wewnątrz nazwy pliku, na bajcie %1</translation>
    </message>
    <message>
        <source>it ends inside the file&apos;s size at byte %1</source>
        <translation>kończy się wewnątrz rozmiaru pliku, na bajcie %1</translation>
    </message>
    <message>
        <source>it ends inside the file&apos;s time at byte %1</source>
        <translation>kończy się wewnątrz czasu pliku, na bajcie %1</translation>
    </message>
    <message>
        <source>it ends inside the point&apos;s time at byte %1</source>
        <translation>kończy się wewnątrz czasu punktu, na bajcie %1</translation>
    </message>
    <message>
        <source>it ends inside the point&apos;s number at byte %1</source>
        <translation>kończy się wewnątrz numeru punktu, na bajcie %1</translation>
    </message>
    <message>
        <source>it ends inside the glyph count at byte %1</source>
        <translation>kończy się wewnątrz liczby glifów, na bajcie %1</translation>
    </message>
    <message>
        <source>it ends inside the header count at byte %1</source>
        <translation>kończy się wewnątrz liczby nagłówków, na bajcie %1</translation>
    </message>
    <message>
        <source>it ends inside a glyph at byte %1</source>
        <translation>kończy się wewnątrz glifu, na bajcie %1</translation>
    </message>
    <message>
        <source>it ends inside a glyph&apos;s pixels at byte %1</source>
        <translation>kończy się wewnątrz pikseli glifu, na bajcie %1</translation>
    </message>
    <message>
        <source>it ends inside a header at byte %1</source>
        <translation>kończy się wewnątrz nagłówka, na bajcie %1</translation>
    </message>
    <message>
        <source>it ends inside its check sum at byte %1</source>
        <translation>kończy się wewnątrz sumy kontrolnej, na bajcie %1</translation>
    </message>
    <message>
        <source>a glyph or header record names set %1, index %2</source>
        <translation>rekord glifu lub nagłówka wskazuje zestaw %1, indeks %2</translation>
    </message>
    <message>
        <source>it is no recovery point</source>
        <translation>to nie jest punkt odzyskiwania</translation>
    </message>
    <message>
        <source>it is of version %1; this editor reads version %2</source>
        <translation>ma wersję %1; ten edytor odczytuje wersję %2</translation>
    </message>
    <message>
        <source>its check sum does not match its bytes</source>
        <translation>jego suma kontrolna nie zgadza się z jego zawartością</translation>
    </message>
    <message>
        <source>Cannot copy %1 for recovery: %2</source>
        <translation>Nie można skopiować %1 na potrzeby odzyskiwania: %2</translation>
    </message>
    <message>
        <source>Cannot copy %1 for recovery: it changed while it was being copied</source>
        <translation>Nie można skopiować %1 na potrzeby odzyskiwania: plik zmienił się podczas kopiowania</translation>
    </message>
    <message>
        <source>Cannot keep a recovery point of %1: the file changed after it was loaded</source>
        <translation>Nie można utworzyć punktu odzyskiwania dla %1: plik zmienił się po wczytaniu</translation>
    </message>
    <message>
        <source>Cannot make a recovery folder in %1</source>
        <translation>Nie można utworzyć folderu odzyskiwania w %1</translation>
    </message>
    <message>
        <source>its copy of the original font file is missing</source>
        <translation>brakuje jego kopii oryginalnego pliku czcionek</translation>
    </message>
    <message>
        <source>its recovery data is damaged (%1)</source>
        <translation>jego dane odzyskiwania są uszkodzone (%1)</translation>
    </message>
    <message>
        <source>Cannot recover %1: %2</source>
        <translation>Nie można odzyskać %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>File holds %n bytes of pixel data; its header claims %1 × %2 pixels, which need %3 bytes</source>
        <translation>
            <numerusform>Plik zawiera %n bajt danych pikseli; jego nagłówek podaje rozmiar %1 × %2, do którego potrzeba %3 B</numerusform>
            <numerusform>Plik zawiera %n bajty danych pikseli; jego nagłówek podaje rozmiar %1 × %2, do którego potrzeba %3 B</numerusform>
            <numerusform>Plik zawiera %n bajtów danych pikseli; jego nagłówek podaje rozmiar %1 × %2, do którego potrzeba %3 B</numerusform>
        </translation>
    </message>
    <message>
        <source>Picture is %1 × %2 pixels; a sheet can be at most %3 × %4 (16 columns × 14 rows of cells of at most 256 × 256)</source>
        <translation>Obraz ma rozmiar %1 × %2; arkusz może mieć najwyżej %3 × %4 (16 kolumn × 14 wierszy komórek o rozmiarze najwyżej 256 × 256)</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n bajt</numerusform>
            <numerusform>%n bajty</numerusform>
            <numerusform>%n bajtów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Glyph %1 of set %2 holds %n pixels for its size of %3</source>
        <translation>
            <numerusform>Glif %1 zestawu %2 zawiera %n piksel przy rozmiarze %3</numerusform>
            <numerusform>Glif %1 zestawu %2 zawiera %n piksele przy rozmiarze %3</numerusform>
            <numerusform>Glif %1 zestawu %2 zawiera %n pikseli przy rozmiarze %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n glyphs cannot fit in the %1 left</source>
        <extracomment>%1 is the bytes left, as &quot;%n bytes&quot; puts it</extracomment>
        <translation>
            <numerusform>%n glif nie zmieści się w pozostałych danych (%1)</numerusform>
            <numerusform>%n glify nie zmieszczą się w pozostałych danych (%1)</numerusform>
            <numerusform>%n glifów nie zmieści się w pozostałych danych (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n headers cannot fit in the %1 left</source>
        <extracomment>%1 is the bytes left, as &quot;%n bytes&quot; puts it</extracomment>
        <translation>
            <numerusform>%n nagłówek nie zmieści się w pozostałych danych (%1)</numerusform>
            <numerusform>%n nagłówki nie zmieszczą się w pozostałych danych (%1)</numerusform>
            <numerusform>%n nagłówków nie zmieści się w pozostałych danych (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bytes follow its end</source>
        <translation>
            <numerusform>za jego końcem jest jeszcze %n bajt</numerusform>
            <numerusform>za jego końcem są jeszcze %n bajty</numerusform>
            <numerusform>za jego końcem jest jeszcze %n bajtów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>its copy of the original font file is incomplete (%1 of %n bytes)</source>
        <extracomment>%1 is the bytes the copy holds, %n those the original has</extracomment>
        <translation>
            <numerusform>jego kopia oryginalnego pliku czcionek jest niekompletna (%1 z %n bajtu)</numerusform>
            <numerusform>jego kopia oryginalnego pliku czcionek jest niekompletna (%1 z %n bajtów)</numerusform>
            <numerusform>jego kopia oryginalnego pliku czcionek jest niekompletna (%1 z %n bajtów)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>   Glyvern Alpha2
 
 
special for Orlesk`s project:</source>
        <translation>   Glyvern Alpha2
 
 
specjalnie dla projektu Orleska:</translation>
    </message>
    <message>
        <source>crafted by Vexmoor</source>
        <translation>wykonał Vexmoor</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TfrmGlyphEditor</name>
    <message>
        <source>Glyph Editor</source>
        <translation>Edytor glifów</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Ołówek</translation>
    </message>
    <message>
        <source>Pencil (P): the left button draws the primary colour, the right button the secondary</source>
        <translation>Ołówek (P): lewy przycisk rysuje kolorem podstawowym, prawy – dodatkowym</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gumka</translation>
    </message>
    <message>
        <source>Eraser (E): makes pixels transparent</source>
        <translation>Gumka (E): zmienia piksele na przezroczyste</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linia</translation>
    </message>
    <message>
        <source>Line (L): hold Shift to keep it horizontal, vertical or diagonal</source>
        <translation>Linia (L): przytrzymaj Shift, aby była pozioma, pionowa lub ukośna</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>Rectangle (R): outline, or filled when Filled is ticked</source>
        <translation>Prostokąt (R): sam obrys lub wypełniony, gdy zaznaczono „Wypełniony”</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Wypełnienie</translation>
    </message>
    <message>
        <source>Flood fill (F): replaces the clicked colour where it touches the clicked pixel</source>
        <translation>Wypełnienie (F): zastępuje kliknięty kolor w obszarze połączonym z klikniętym pikselem</translation>
    </message>
    <message>
        <source>Eyedropper</source>
        <translation>Pipeta</translation>
    </message>
    <message>
        <source>Eyedropper (I): picks the clicked pixel&apos;s colour; Alt+click does it in any tool</source>
        <translation>Pipeta (I): pobiera kolor klikniętego piksela; Alt+klik robi to w każdym narzędziu</translation>
    </message>
    <message>
        <source>Fi&amp;lled</source>
        <translation>&amp;Wypełniony</translation>
    </message>
    <message>
        <source>Draw rectangles filled</source>
        <translation>Rysuj wypełnione prostokąty</translation>
    </message>
    <message>
        <source>Glyph</source>
        <translation>Glif</translation>
    </message>
    <message>
        <source>Resize...</source>
        <translation>Zmień rozmiar...</translation>
    </message>
    <message>
        <source>Change the glyph&apos;s width and height</source>
        <translation>Zmień szerokość i wysokość glifu</translation>
    </message>
    <message>
        <source>Flip horizontally</source>
        <translation>Odbij poziomo</translation>
    </message>
    <message>
        <source>Mirror the glyph left to right</source>
        <translation>Odbij glif lustrzanie w poziomie</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <translation>Odbij pionowo</translation>
    </message>
    <message>
        <source>Mirror the glyph top to bottom</source>
        <translation>Odbij glif lustrzanie w pionie</translation>
    </message>
    <message>
        <source>Crop to ink</source>
        <translation>Przytnij do zawartości</translation>
    </message>
    <message>
        <source>Remove the fully transparent rows and columns at the edges</source>
        <translation>Usuń całkowicie przezroczyste wiersze i kolumny na brzegach</translation>
    </message>
    <message>
        <source>↑</source>
        <translation>↑</translation>
    </message>
    <message>
        <source>Shift up one pixel (Ctrl+Shift+Up)</source>
        <translation>Przesuń o jeden piksel w górę (Ctrl+Shift+Up)</translation>
    </message>
    <message>
        <source>←</source>
        <translation>←</translation>
    </message>
    <message>
        <source>Shift left one pixel (Ctrl+Shift+Left)</source>
        <translation>Przesuń o jeden piksel w lewo (Ctrl+Shift+Left)</translation>
    </message>
    <message>
        <source>→</source>
        <translation>→</translation>
    </message>
    <message>
        <source>Shift right one pixel (Ctrl+Shift+Right)</source>
        <translation>Przesuń o jeden piksel w prawo (Ctrl+Shift+Right)</translation>
    </message>
    <message>
        <source>↓</source>
        <translation>↓</translation>
    </message>
    <message>
        <source>Shift down one pixel (Ctrl+Shift+Down)</source>
        <translation>Przesuń o jeden piksel w dół (Ctrl+Shift+Down)</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Powiększenie</translation>
    </message>
    <message>
        <source>Magnification (Ctrl+wheel, Ctrl++ and Ctrl+-; Ctrl+0 fits)</source>
        <translation>Powiększenie (Ctrl+kółko, Ctrl++ i Ctrl+-; Ctrl+0 dopasowuje)</translation>
    </message>
    <message>
        <source>1×</source>
        <translation>1×</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Kolory</translation>
    </message>
    <message>
        <source>Primary colour (left button): click to choose</source>
        <translation>Kolor podstawowy (lewy przycisk): kliknij, aby wybrać</translation>
    </message>
    <message>
        <source>Secondary colour (right button): click to choose</source>
        <translation>Kolor dodatkowy (prawy przycisk): kliknij, aby wybrać</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Zamień</translation>
    </message>
    <message>
        <source>Swap the primary and secondary colours (X)</source>
        <translation>Zamień kolor podstawowy z dodatkowym (X)</translation>
    </message>
    <message>
        <source>Colours of this set</source>
        <translation>Kolory tego zestawu</translation>
    </message>
    <message>
        <source>The words this set uses, most used first: click for the primary colour, right-click for the secondary</source>
        <translation>Kolory (słowa 5-5-5) tego zestawu, od najczęstszych: kliknięcie ustawia kolor podstawowy, prawy przycisk – dodatkowy</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>The same glyph in the compared font, at 1×</source>
        <translation>Ten sam glif w porównywanej czcionce, w skali 1×</translation>
    </message>
    <message>
        <source>&amp;Glyph</source>
        <translation>&amp;Glif</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>&amp;Previous glyph</source>
        <translation>&amp;Poprzedni glif</translation>
    </message>
    <message>
        <source>&amp;Next glyph</source>
        <translation>&amp;Następny glif</translation>
    </message>
    <message>
        <source>Re&amp;size...</source>
        <translation>Zmień &amp;rozmiar...</translation>
    </message>
    <message>
        <source>Flip &amp;horizontally</source>
        <translation>Odbij p&amp;oziomo</translation>
    </message>
    <message>
        <source>Flip &amp;vertically</source>
        <translation>Odbij p&amp;ionowo</translation>
    </message>
    <message>
        <source>&amp;Crop to ink</source>
        <translation>Przy&amp;tnij do zawartości</translation>
    </message>
    <message>
        <source>Shift &amp;left</source>
        <translation>Przesuń w &amp;lewo</translation>
    </message>
    <message>
        <source>Shift &amp;right</source>
        <translation>Przesuń w pr&amp;awo</translation>
    </message>
    <message>
        <source>Shift &amp;up</source>
        <translation>Przesuń w &amp;górę</translation>
    </message>
    <message>
        <source>Shift &amp;down</source>
        <translation>Przesuń w &amp;dół</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>Po&amp;większ</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Pomni&amp;ejsz</translation>
    </message>
    <message>
        <source>&amp;Fit</source>
        <translation>&amp;Dopasuj</translation>
    </message>
    <message>
        <source>Cancel stroke</source>
        <translation>Anuluj pociągnięcie</translation>
    </message>
</context>
<context>
    <name>TfrmLetterEditor</name>
    <message>
        <source>Color Edit</source>
        <translation>Edycja kolorów</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Paleta</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Piksele</translation>
    </message>
    <message>
        <source>New colour</source>
        <translation>Nowy kolor</translation>
    </message>
    <message>
        <source>&amp;Pick...</source>
        <translation>Wy&amp;bierz...</translation>
    </message>
    <message>
        <source>The new colour as a 5-5-5 word, 0x0000 to 0x7fff</source>
        <translation>Nowy kolor jako słowo 5-5-5, od 0x0000 do 0x7fff</translation>
    </message>
    <message>
        <source>R </source>
        <translation>R </translation>
    </message>
    <message>
        <source>G </source>
        <translation>G </translation>
    </message>
    <message>
        <source>B </source>
        <translation>B </translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Zachowaj</translation>
    </message>
    <message>
        <source>Keep this swatch&apos;s own colour</source>
        <translation>Zachowaj własny kolor tej próbki</translation>
    </message>
    <message>
        <source>Adjust after the swatches</source>
        <translation>Korekta po próbkach</translation>
    </message>
    <message>
        <source>&amp;Hue</source>
        <translation>&amp;Odcień</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>&amp;Saturation</source>
        <translation>&amp;Nasycenie</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>&amp;Brightness</source>
        <translation>&amp;Jasność</translation>
    </message>
    <message>
        <source>Recolour</source>
        <translation>Zmień kolory</translation>
    </message>
    <message>
        <source>&amp;All ten sets</source>
        <translation>&amp;Wszystkie dziesięć zestawów</translation>
    </message>
    <message>
        <source>Selected &amp;glyphs</source>
        <translation>Zaznaczone &amp;glify</translation>
    </message>
    <message>
        <source>The glyphs selected in the grid, when there are several</source>
        <translation>Glify zaznaczone w siatce, gdy jest ich kilka</translation>
    </message>
    <message>
        <source>Preview: before and after, 1× and 2×</source>
        <translation>Podgląd: przed i po, 1× i 2×</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Glyvern</source>
        <translation>Glyvern</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>Recolour set...</source>
        <translation>Zmień kolory zestawu...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Okno</translation>
    </message>
    <message>
        <source>Open in &amp;New Window...</source>
        <translation>Otwórz w &amp;nowym oknie...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+O</source>
        <translation>Ctrl+Shift+O</translation>
    </message>
    <message>
        <source>Co&amp;mpare with...</source>
        <translation>Po&amp;równaj z...</translation>
    </message>
    <message>
        <source>S&amp;top comparing</source>
        <translation>&amp;Wyłącz porównywanie</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Za&amp;mknij</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Cop&amp;y set</source>
        <translation>Kopiuj &amp;zestaw</translation>
    </message>
    <message>
        <source>Paste &amp;set</source>
        <translation>Wklej zes&amp;taw</translation>
    </message>
    <message>
        <source>Take from co&amp;mpared file</source>
        <translation>Prze&amp;jmij z porównywanego pliku</translation>
    </message>
    <message>
        <source>&amp;Next difference</source>
        <translation>&amp;Następna różnica</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>Pre&amp;vious difference</source>
        <translation>P&amp;oprzednia różnica</translation>
    </message>
    <message>
        <source>Shift+F7</source>
        <translation>Shift+F7</translation>
    </message>
    <message>
        <source>R&amp;ecolour set...</source>
        <translation>Zmień k&amp;olory zestawu...</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Otwórz...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>S&amp;ave as...</source>
        <translation>Zapisz &amp;jako...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Wytnij</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Wk&amp;lej</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>O p&amp;rogramie</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>SaveAs</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>&amp;Save BMP</source>
        <translation>Zapisz &amp;BMP</translation>
    </message>
    <message>
        <source>&amp;Load BMP</source>
        <translation>W&amp;czytaj BMP</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation>Zazn&amp;acz wszystko</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>&amp;Open Recent</source>
        <translation>Ostatnie &amp;pliki</translation>
    </message>
    <message>
        <source>&amp;Glyphs</source>
        <translation>&amp;Glify</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>&amp;Tło</translation>
    </message>
    <message>
        <source>&amp;Code page</source>
        <translation>Strona &amp;kodowa</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Język</translation>
    </message>
    <message>
        <source>Save P&amp;NG</source>
        <translation>Zapisz P&amp;NG</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Edytuj...</translation>
    </message>
    <message>
        <source>E&amp;xport set sheet...</source>
        <translation>&amp;Eksportuj arkusz zestawu...</translation>
    </message>
    <message>
        <source>&amp;Import set sheet...</source>
        <translation>&amp;Importuj arkusz zestawu...</translation>
    </message>
    <message>
        <source>Re&amp;nder set from font...</source>
        <translation>&amp;Renderuj zestaw z czcionki...</translation>
    </message>
    <message>
        <source>&amp;Shift...</source>
        <translation>P&amp;rzesuń...</translation>
    </message>
    <message>
        <source>Flip &amp;horizontally</source>
        <translation>Odbij &amp;poziomo</translation>
    </message>
    <message>
        <source>Flip &amp;vertically</source>
        <translation>Odbij p&amp;ionowo</translation>
    </message>
    <message>
        <source>&amp;Crop to ink</source>
        <translation>Przy&amp;tnij do zawartości</translation>
    </message>
    <message>
        <source>&amp;Pad...</source>
        <translation>Dodaj &amp;margines...</translation>
    </message>
    <message>
        <source>Same h&amp;eight...</source>
        <translation>&amp;Wyrównaj wysokość...</translation>
    </message>
    <message>
        <source>&amp;Outline...</source>
        <translation>&amp;Obrysuj...</translation>
    </message>
    <message>
        <source>Sha&amp;dow...</source>
        <translation>Dodaj &amp;cień...</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>Pogru&amp;b</translation>
    </message>
    <message>
        <source>&amp;Italic...</source>
        <translation>Pochy&amp;l...</translation>
    </message>
    <message>
        <source>Sc&amp;ale...</source>
        <translation>&amp;Skaluj...</translation>
    </message>
    <message>
        <source>Scale se&amp;t...</source>
        <translation>Skaluj &amp;zestaw...</translation>
    </message>
    <message>
        <source>&amp;White</source>
        <translation>&amp;Białe</translation>
    </message>
    <message>
        <source>&amp;Black</source>
        <translation>&amp;Czarne</translation>
    </message>
    <message>
        <source>&amp;Grey</source>
        <translation>&amp;Szare</translation>
    </message>
    <message>
        <source>C&amp;heckerboard</source>
        <translation>Szac&amp;hownica</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>&amp;Własne...</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Podgląd</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Keep &amp;recovery data</source>
        <translation>Zachowuj dane do od&amp;zyskania</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Powiadomienie</translation>
    </message>
    <message>
        <source>&amp;Dismiss</source>
        <translation>&amp;Ukryj</translation>
    </message>
    <message>
        <source>Hide this notice</source>
        <translation>Ukryj to powiadomienie</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
</context>
<context>
    <name>TfrmPreview</name>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>The quick brown fox jumps over the lazy dog.</source>
        <translation>Pchnąć w tę łódź jeża lub ośm skrzyń fig.</translation>
    </message>
    <message>
        <source>All sets</source>
        <translation>Wszystkie zestawy</translation>
    </message>
    <message>
        <source>Compared file</source>
        <translation>Porównywany plik</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Odstęp</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Bottom edges</source>
        <translation>Dolne krawędzie</translation>
    </message>
    <message>
        <source>Top edges</source>
        <translation>Górne krawędzie</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Powiększenie</translation>
    </message>
    <message>
        <source>×</source>
        <translation>×</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>Kopiuj obraz</translation>
    </message>
    <message>
        <source>Save image...</source>
        <translation>Zapisz obraz...</translation>
    </message>
</context>
<context>
    <name>TfrmRecover</name>
    <message>
        <source>Recover unsaved work</source>
        <translation>Odzyskiwanie niezapisanej pracy</translation>
    </message>
    <message>
        <source>Glyvern did not end normally last time. Unsaved changes to these font files were kept:</source>
        <translation>Glyvern nie zakończył ostatnio pracy prawidłowo. Zachowano niezapisane zmiany w tych plikach czcionek:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Kept at</source>
        <translation>Zachowano</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Zmiany</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Uwagi</translation>
    </message>
    <message>
        <source>Recover opens the selected files with the changes kept; Discard deletes the changes; Later keeps them until the next start.</source>
        <translation>„Odzyskaj” otwiera zaznaczone pliki z zachowanymi zmianami; „Odrzuć” usuwa zmiany; „Później” przechowuje je do następnego uruchomienia.</translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation>&amp;Odzyskaj</translation>
    </message>
    <message>
        <source>Open the selected files with the changes kept</source>
        <translation>Otwórz zaznaczone pliki z zachowanymi zmianami</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>Od&amp;rzuć</translation>
    </message>
    <message>
        <source>Delete the changes kept for the selected files</source>
        <translation>Usuń zmiany zachowane dla zaznaczonych plików</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Później</translation>
    </message>
    <message>
        <source>Keep the changes of the selected files until the next start</source>
        <translation>Przechowaj zmiany zaznaczonych plików do następnego uruchomienia</translation>
    </message>
</context>
<context>
    <name>TfrmRenderFont</name>
    <message>
        <source>Render set from font</source>
        <translation>Renderowanie zestawu z czcionki</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Czcionka:</translation>
    </message>
    <message>
        <source>family (DejaVu Serif:bold) or font file</source>
        <translation>rodzina (DejaVu Serif:bold) lub plik czcionki</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Przeglądaj...</translation>
    </message>
    <message>
        <source>Face:</source>
        <translation>Krój:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Rozmiar:</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Fill:</source>
        <translation>Wypełnienie:</translation>
    </message>
    <message>
        <source>Outline:</source>
        <translation>Obrys:</translation>
    </message>
    <message>
        <source>Shadow:</source>
        <translation>Cień:</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Cień</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source>Edges:</source>
        <translation>Krawędzie:</translation>
    </message>
    <message>
        <source>Crisp</source>
        <translation>Ostre</translation>
    </message>
    <message>
        <source>Smoothed</source>
        <translation>Wygładzone</translation>
    </message>
    <message>
        <source>towards</source>
        <translation>ku</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Szerokość:</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Przesuw</translation>
    </message>
    <message>
        <source>Ink</source>
        <translation>Zawartość</translation>
    </message>
    <message>
        <source>Line:</source>
        <translation>Wiersz:</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>height</source>
        <translation>wysokość</translation>
    </message>
    <message>
        <source>baseline</source>
        <translation>linia bazowa</translation>
    </message>
    <message>
        <source>Characters:</source>
        <translation>Znaki:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Only 0 × 0</source>
        <translation>Tylko 0 × 0</translation>
    </message>
    <message>
        <source>Codes</source>
        <translation>Kody</translation>
    </message>
    <message>
        <source>to</source>
        <translation>do</translation>
    </message>
    <message>
        <source>Sample:</source>
        <translation>Przykład:</translation>
    </message>
    <message>
        <source>The quick brown fox jumps over the lazy dog.</source>
        <translation>Pchnąć w tę łódź jeża lub ośm skrzyń fig.</translation>
    </message>
</context>
<context>
    <name>TfrmSheetCell</name>
    <message>
        <source>Sheet cell size</source>
        <translation>Rozmiar komórki arkusza</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Szerokość:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Wysokość:</translation>
    </message>
</context>
<context>
    <name>TfrmTransform</name>
    <message>
        <source>Transform</source>
        <translation>Przekształcenie</translation>
    </message>
    <message>
        <source>Move by:</source>
        <translation>Przesuń o:</translation>
    </message>
    <message>
        <source>&amp;x</source>
        <translation>&amp;x</translation>
    </message>
    <message>
        <source>Pixels to the right (negative: to the left)</source>
        <translation>Piksele w prawo (ujemne: w lewo)</translation>
    </message>
    <message>
        <source>&amp;y</source>
        <translation>&amp;y</translation>
    </message>
    <message>
        <source>Pixels down (negative: up)</source>
        <translation>Piksele w dół (ujemne: w górę)</translation>
    </message>
    <message>
        <source>Add pixels:</source>
        <translation>Dodaj piksele:</translation>
    </message>
    <message>
        <source>Transparent pixels added on each side; a negative number cuts that many</source>
        <translation>Przezroczyste piksele dodawane z każdej strony; liczba ujemna tyle ich odcina</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>Z &amp;lewej</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translation>Z &amp;góry</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>Z &amp;prawej</translation>
    </message>
    <message>
        <source>&amp;Bottom</source>
        <translation>Z &amp;dołu</translation>
    </message>
    <message>
        <source>Keep the rows at the:</source>
        <translation>Zachowaj wiersze:</translation>
    </message>
    <message>
        <source>Rows are added above each shorter glyph</source>
        <translation>Wiersze są dodawane nad każdym niższym glifem</translation>
    </message>
    <message>
        <source>Rows are added below each shorter glyph</source>
        <translation>Wiersze są dodawane pod każdym niższym glifem</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Wartość:</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>&amp;Kolor:</translation>
    </message>
    <message>
        <source>Choose the colour</source>
        <translation>Wybierz kolor</translation>
    </message>
    <message>
        <source>&amp;Method:</source>
        <translation>&amp;Metoda:</translation>
    </message>
    <message>
        <source>2× blocks</source>
        <translation>Bloki 2×</translation>
    </message>
    <message>
        <source>3× blocks</source>
        <translation>Bloki 3×</translation>
    </message>
    <message>
        <source>4× blocks</source>
        <translation>Bloki 4×</translation>
    </message>
    <message>
        <source>Scale2x</source>
        <translation>Scale2x</translation>
    </message>
    <message>
        <source>Scale3x</source>
        <translation>Scale3x</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Przed</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Po</translation>
    </message>
</context>
<context>
    <name>glyvern</name>
    <message>
        <source>An editor for the bitmap fonts of a game client&apos;s font file.</source>
        <translation>Edytor czcionek bitmapowych z pliku czcionek klienta gry.</translation>
    </message>
    <message>
        <source>The font files to open, each in its own window.</source>
        <translation>Pliki czcionek do otwarcia, każdy w osobnym oknie.</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Brak pamięci</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
    <message>
        <source>code %1</source>
        <comment>a glyph without a character</comment>
        <translation>kod %1</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <comment>a code page&apos;s number and script</comment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos;</source>
        <extracomment>The quotation marks around a glyph&apos;s character wherever the editor names one: in undo steps (&quot;Cut &apos;A&apos;&quot;), window titles and the Glyph Editor&apos;s status line. %1 is the character.</extracomment>
        <translation>„%1”</translation>
    </message>
</context>
<context>
    <name>glyvern::FontWindows</name>
    <message>
        <source>%1: its recovery point cannot be read</source>
        <translation>%1: nie można odczytać punktu odzyskiwania</translation>
    </message>
</context>
<context>
    <name>glyvern::Guide</name>
    <message>
        <source>The user guide is not installed with this copy of Glyvern. It was looked for in:
%1</source>
        <translation>Podręcznik użytkownika nie został zainstalowany z tą kopią programu Glyvern. Szukano go w:
%1</translation>
    </message>
    <message>
        <source>No web browser could be started to show the user guide. Open this file in your browser:
%1</source>
        <translation>Nie udało się uruchomić przeglądarki internetowej, aby wyświetlić podręcznik użytkownika. Otwórz ten plik w przeglądarce:
%1</translation>
    </message>
</context>
<context>
    <name>glyvern::PreviewCanvas</name>
    <message>
        <source>%1 vs  %2</source>
        <comment>a set&apos;s line in the compared file</comment>
        <translation>%1 vs  %2</translation>
    </message>
    <message>
        <source>%1 px</source>
        <comment>a line&apos;s width in pixels</comment>
        <translation>%1 px</translation>
    </message>
</context>
<context>
    <name>glyvern::TfrmGlyphEditor</name>
    <message>
        <source>Fit</source>
        <translation>Dopasuj</translation>
    </message>
    <message>
        <source>Primary Colour</source>
        <translation>Kolor podstawowy</translation>
    </message>
    <message>
        <source>Secondary Colour</source>
        <translation>Kolor dodatkowy</translation>
    </message>
    <message>
        <source>(%1, %2)  %3    </source>
        <translation>(%1, %2)  %3    </translation>
    </message>
    <message>
        <source>Fit (%1×)</source>
        <translation>Dopasuj (%1×)</translation>
    </message>
    <message>
        <source>Code %1, %2 × %3</source>
        <translation>Kod %1, %2 × %3</translation>
    </message>
    <message>
        <source>%1 (code %2)</source>
        <comment>a glyph&apos;s character in quotes, then its character code</comment>
        <translation>%1 (kod %2)</translation>
    </message>
    <message>
        <source>%1 in %2 — %3</source>
        <comment>the glyph, its font file, then this window&apos;s name</comment>
        <translation>%1 w %2 — %3</translation>
    </message>
    <message>
        <source>%1 (differs)</source>
        <extracomment>%1 is the compared font&apos;s file name</extracomment>
        <translation>%1 (różni się)</translation>
    </message>
    <message>
        <source>Pencil on %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>rysowanie ołówkiem: %1</translation>
    </message>
    <message>
        <source>Eraser on %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>wymazywanie gumką: %1</translation>
    </message>
    <message>
        <source>Line on %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>rysowanie linii: %1</translation>
    </message>
    <message>
        <source>Rectangle on %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>rysowanie prostokąta: %1</translation>
    </message>
    <message>
        <source>Fill on %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>wypełnienie: %1</translation>
    </message>
    <message>
        <source>Resize on %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>zmianę rozmiaru: %1</translation>
    </message>
    <message>
        <source>Flip horizontally on %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>odbicie w poziomie: %1</translation>
    </message>
    <message>
        <source>Flip vertically on %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>odbicie w pionie: %1</translation>
    </message>
    <message>
        <source>Crop on %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>przycięcie do zawartości: %1</translation>
    </message>
    <message>
        <source>Shift on %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>przesunięcie: %1</translation>
    </message>
    <message>
        <source>Code %1 %2, %3 × %4</source>
        <extracomment>The code, its character in quotes (as the text for a quoted character puts it), the glyph&apos;s width and height</extracomment>
        <translation>Kod %1 %2, %3 × %4</translation>
    </message>
</context>
<context>
    <name>glyvern::TfrmLetterEditor</name>
    <message>
        <source>Selected &amp;glyphs</source>
        <translation>Zaznaczone &amp;glify</translation>
    </message>
    <message>
        <source>&amp;Current set (%1)</source>
        <translation>&amp;Aktualny zestaw (%1)</translation>
    </message>
    <message>
        <source>Recolour all sets</source>
        <translation>zmianę kolorów wszystkich zestawów</translation>
    </message>
    <message>
        <source>Recolour set %1</source>
        <translation>zmianę kolorów zestawu %1</translation>
    </message>
    <message>
        <source>A colour of glyph &apos;A&apos;</source>
        <translation>Kolor z glifu „A”</translation>
    </message>
    <message>
        <source>No colours: every pixel is transparent.</source>
        <translation>Brak kolorów: wszystkie piksele są przezroczyste.</translation>
    </message>
    <message>
        <source>%1 (kept)</source>
        <translation>%1 (bez zmian)</translation>
    </message>
    <message>
        <source>New colour for %1</source>
        <translation>Nowy kolor dla %1</translation>
    </message>
    <message numerus="yes">
        <source>Selected &amp;glyphs (%n)</source>
        <translation>
            <numerusform>Zaznaczone &amp;glify (%n)</numerusform>
            <numerusform>Zaznaczone &amp;glify (%n)</numerusform>
            <numerusform>Zaznaczone &amp;glify (%n)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Recolour %n glyphs of set %1</source>
        <translation>
            <numerusform>zmianę kolorów %n glifu zestawu %1</numerusform>
            <numerusform>zmianę kolorów %n glifów zestawu %1</numerusform>
            <numerusform>zmianę kolorów %n glifów zestawu %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %1 most used colours; %n more are not listed.</source>
        <translation>
            <numerusform>Najczęściej używane kolory (%1); pominięto jeszcze %n kolor.</numerusform>
            <numerusform>Najczęściej używane kolory (%1); pominięto jeszcze %n kolory.</numerusform>
            <numerusform>Najczęściej używane kolory (%1); pominięto jeszcze %n kolorów.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n colours, by pixels.</source>
        <translation>
            <numerusform>%n kolor, według liczby pikseli.</numerusform>
            <numerusform>%n kolory, według liczby pikseli.</numerusform>
            <numerusform>%n kolorów, według liczby pikseli.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n colours; glyph &apos;A&apos; first, then by pixels.</source>
        <translation>
            <numerusform>%n kolor; najpierw z glifu „A”, potem według liczby pikseli.</numerusform>
            <numerusform>%n kolory; najpierw z glifu „A”, potem według liczby pikseli.</numerusform>
            <numerusform>%n kolorów; najpierw z glifu „A”, potem według liczby pikseli.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pixels would become 0x0000 and so transparent; they become 0x0421 (red, green and blue 1) instead.</source>
        <translation>
            <numerusform>%n piksel dostałby 0x0000, czyli przezroczystość; zamiast tego dostaje 0x0421 (czerwony, zielony i niebieski po 1).</numerusform>
            <numerusform>%n piksele dostałyby 0x0000, czyli przezroczystość; zamiast tego dostają 0x0421 (czerwony, zielony i niebieski po 1).</numerusform>
            <numerusform>%n pikseli dostałoby 0x0000, czyli przezroczystość; zamiast tego dostaje 0x0421 (czerwony, zielony i niebieski po 1).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>glyvern::TfrmMain</name>
    <message>
        <source>Recovered changes</source>
        <extracomment>An undo step&apos;s name, which &quot;&amp;Undo %1&quot; and &quot;&amp;Redo %1&quot; put in</extracomment>
        <translation>odzyskane zmiany</translation>
    </message>
    <message>
        <source>Render set from font</source>
        <extracomment>An undo step&apos;s name, which &quot;&amp;Undo %1&quot; and &quot;&amp;Redo %1&quot; put in</extracomment>
        <translation>renderowanie zestawu z czcionki</translation>
    </message>
    <message>
        <source>Paste set into set %1</source>
        <extracomment>An undo step&apos;s name, which &quot;&amp;Undo %1&quot; and &quot;&amp;Redo %1&quot; put in</extracomment>
        <translation>wklejenie zestawu do zestawu %1</translation>
    </message>
    <message>
        <source>A font file...</source>
        <translation>Plik czcionek...</translation>
    </message>
    <message>
        <source>Compare with</source>
        <translation>Porównaj z</translation>
    </message>
    <message>
        <source>Compare %1 with:</source>
        <translation>Porównaj %1 z:</translation>
    </message>
    <message>
        <source>Compared with %1: no differences</source>
        <translation>Porównanie z %1: brak różnic</translation>
    </message>
    <message>
        <source>Set %1 differs from the compared file</source>
        <translation>Zestaw %1 różni się od porównywanego pliku</translation>
    </message>
    <message>
        <source>Take %1 from compared file</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>przejęcie z porównywanego pliku: %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>Glyvern opens one font file at a time; these were not opened:
%1</source>
        <translation>Glyvern otwiera jeden plik czcionek naraz; tych nie otwarto:
%1</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Wyczyść</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdź</translation>
    </message>
    <message>
        <source>Would you like to save changes?</source>
        <translation>Czy zapisać zmiany?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Load BMP into %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>wczytanie BMP na %1</translation>
    </message>
    <message>
        <source>Cut %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>wycięcie: %1</translation>
    </message>
    <message>
        <source>Paste into %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>wklejenie na %1</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>usunięcie: %1</translation>
    </message>
    <message>
        <source>Drop into %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>upuszczenie na %1</translation>
    </message>
    <message>
        <source>Swap %1 and %2</source>
        <extracomment>The glyphs dragged from and dropped on, in quotes (&apos;A&apos;)</extracomment>
        <translation>zamianę miejscami: %1 i %2</translation>
    </message>
    <message>
        <source>Copy %1 to %2</source>
        <extracomment>The glyph dragged and the one it is dropped on, in quotes (&apos;A&apos;)</extracomment>
        <translation>kopiowanie: %1 na %2</translation>
    </message>
    <message>
        <source>Copy %1 of %2 to %3</source>
        <extracomment>The glyph dragged, in quotes (&apos;A&apos;), the file of the window it came from, and the glyph it is dropped on</extracomment>
        <translation>kopiowanie z %2: %1 na %3</translation>
    </message>
    <message>
        <source>Drop %1 into %2</source>
        <extracomment>The picture&apos;s file name, then the glyph it went into, in quotes (&apos;A&apos;)</extracomment>
        <translation>upuszczenie %1 na %2</translation>
    </message>
    <message>
        <source>Save pictures into</source>
        <translation>Zapisz obrazy w folderze</translation>
    </message>
    <message>
        <source>Import set sheet into set %1</source>
        <extracomment>An undo step&apos;s name, which &quot;&amp;Undo %1&quot; and &quot;&amp;Redo %1&quot; put in</extracomment>
        <translation>import arkusza do zestawu %1</translation>
    </message>
    <message>
        <source>%1 and %2: the files are the same file</source>
        <translation>%1 i %2: to ten sam plik</translation>
    </message>
    <message numerus="yes">
        <source>Compared with %1: only the headers of %n sets differ</source>
        <translation>
            <numerusform>Porównanie z %1: różni się tylko nagłówek %n zestawu</numerusform>
            <numerusform>Porównanie z %1: różnią się tylko nagłówki %n zestawów</numerusform>
            <numerusform>Porównanie z %1: różnią się tylko nagłówki %n zestawów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Compared with %1: %n glyphs in %2 differ</source>
        <translation>
            <numerusform>Porównanie z %1: różni się %n glif w %2</numerusform>
            <numerusform>Porównanie z %1: różnią się %n glify w %2</numerusform>
            <numerusform>Porównanie z %1: różni się %n glifów w %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sets</source>
        <comment>in &apos;Compared with ...: N glyphs in &lt;N sets&gt; differ&apos;</comment>
        <translation>
            <numerusform>%n zestawie</numerusform>
            <numerusform>%n zestawach</numerusform>
            <numerusform>%n zestawach</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 no longer exists; it was removed from the recent files</source>
        <translation>%1 już nie istnieje; usunięto go z ostatnich plików</translation>
    </message>
    <message>
        <source>%1 is the open font file; choose another name for the picture</source>
        <translation>%1 to otwarty plik czcionek; wybierz inną nazwę dla obrazu</translation>
    </message>
    <message numerus="yes">
        <source>%n glyphs from %1</source>
        <extracomment>The glyphs an undo step works on, from the first selected one, which %1 names in quotes (&apos;A&apos;); the undo steps&apos; texts put this where they have the glyphs</extracomment>
        <translation>
            <numerusform>%n glif od %1</numerusform>
            <numerusform>%n glify od %1</numerusform>
            <numerusform>%n glifów od %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The window the glyph was dragged from has closed or holds another font file now; nothing was dropped</source>
        <translation>Okno, z którego przeciągnięto glif, zostało zamknięte lub zawiera teraz inny plik czcionek; nic nie upuszczono</translation>
    </message>
    <message numerus="yes">
        <source>Drop %n glyphs into %1</source>
        <extracomment>%1 is the glyph of the cell they are dropped on, in quotes (&apos;A&apos;)</extracomment>
        <translation>
            <numerusform>upuszczenie %n glifu na %1</numerusform>
            <numerusform>upuszczenie %n glifów na %1</numerusform>
            <numerusform>upuszczenie %n glifów na %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy %n glyphs to %1</source>
        <extracomment>%1 is the glyph of the cell they are dropped on, in quotes (&apos;A&apos;)</extracomment>
        <translation>
            <numerusform>kopiowanie %n glifu na %1</numerusform>
            <numerusform>kopiowanie %n glifów na %1</numerusform>
            <numerusform>kopiowanie %n glifów na %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n glyphs dropped at code %1 would run to code %2: code %3 does not fit (codes run to 255); nothing was dropped</source>
        <translation>
            <numerusform>%n glif upuszczony na kod %1 sięgałby do kodu %2: kod %3 się nie mieści (kody kończą się na 255); nic nie upuszczono</numerusform>
            <numerusform>%n glify upuszczone na kod %1 sięgałyby do kodu %2: kod %3 się nie mieści (kody kończą się na 255); nic nie upuszczono</numerusform>
            <numerusform>%n glifów upuszczonych na kod %1 sięgałoby do kodu %2: kod %3 się nie mieści (kody kończą się na 255); nic nie upuszczono</numerusform>
        </translation>
    </message>
    <message>
        <source>%1[*] (%2) - %3</source>
        <comment>the file, its code page and the program</comment>
        <translation>%1[*] (%2) - %3</translation>
    </message>
    <message>
        <source>%1 has changes that are not saved.</source>
        <translation>%1 zawiera niezapisane zmiany.</translation>
    </message>
    <message>
        <source>Recolour selection...</source>
        <translation>Zmień kolory zaznaczenia...</translation>
    </message>
    <message>
        <source>Recolour set...</source>
        <translation>Zmień kolory zestawu...</translation>
    </message>
    <message>
        <source>R&amp;ecolour selection...</source>
        <translation>Zmień k&amp;olory zaznaczenia...</translation>
    </message>
    <message>
        <source>R&amp;ecolour set...</source>
        <translation>Zmień k&amp;olory zestawu...</translation>
    </message>
    <message numerus="yes">
        <source>%1 is not a whole font file: it holds %Ln bytes, fewer than the %2 its ten sets need. What is missing shows as empty glyphs, and saving writes every set whole.</source>
        <extracomment>%1 is the file&apos;s name, %Ln the bytes it holds, %2 the bytes its ten sets need</extracomment>
        <translation>
            <numerusform>%1 nie jest pełnym plikiem czcionek: zawiera %Ln bajt, mniej niż %2 potrzebnych jego dziesięciu zestawom. To, czego brakuje, widać jako puste glify, a zapis zapisuje każdy zestaw w całości.</numerusform>
            <numerusform>%1 nie jest pełnym plikiem czcionek: zawiera %Ln bajty, mniej niż %2 potrzebnych jego dziesięciu zestawom. To, czego brakuje, widać jako puste glify, a zapis zapisuje każdy zestaw w całości.</numerusform>
            <numerusform>%1 nie jest pełnym plikiem czcionek: zawiera %Ln bajtów, mniej niż %2 potrzebnych jego dziesięciu zestawom. To, czego brakuje, widać jako puste glify, a zapis zapisuje każdy zestaw w całości.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is not a font file: it holds %Ln bytes, fewer than the %2 the ten sets of a font file need. It is shown as empty glyphs, and saving writes it as a whole font file.</source>
        <extracomment>%1 is the file&apos;s name, %Ln the bytes it holds, %2 the bytes ten sets need</extracomment>
        <translation>
            <numerusform>%1 nie jest plikiem czcionek: zawiera %Ln bajt, mniej niż %2 potrzebnych dziesięciu zestawom pliku czcionek. Widać go jako puste glify, a zapis zapisze go jako pełny plik czcionek.</numerusform>
            <numerusform>%1 nie jest plikiem czcionek: zawiera %Ln bajty, mniej niż %2 potrzebnych dziesięciu zestawom pliku czcionek. Widać go jako puste glify, a zapis zapisze go jako pełny plik czcionek.</numerusform>
            <numerusform>%1 nie jest plikiem czcionek: zawiera %Ln bajtów, mniej niż %2 potrzebnych dziesięciu zestawom pliku czcionek. Widać go jako puste glify, a zapis zapisze go jako pełny plik czcionek.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is not a complete font file: its sets take %n bytes, but it holds %2. It may be cut short, or not a font file at all; nothing was compared</source>
        <extracomment>%n is the bytes the file&apos;s sets need, %1 the file, %2 the bytes it holds</extracomment>
        <translation>
            <numerusform>%1 nie jest kompletnym plikiem czcionek: jego zestawy zajmują %n bajt, a plik ma tylko %2 B. Może być ucięty albo w ogóle nie być plikiem czcionek; niczego nie porównano</numerusform>
            <numerusform>%1 nie jest kompletnym plikiem czcionek: jego zestawy zajmują %n bajty, a plik ma tylko %2 B. Może być ucięty albo w ogóle nie być plikiem czcionek; niczego nie porównano</numerusform>
            <numerusform>%1 nie jest kompletnym plikiem czcionek: jego zestawy zajmują %n bajtów, a plik ma tylko %2 B. Może być ucięty albo w ogóle nie być plikiem czcionek; niczego nie porównano</numerusform>
        </translation>
    </message>
    <message>
        <source>Shift on %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>przesunięcie: %1</translation>
    </message>
    <message>
        <source>Flip horizontally on %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>odbicie w poziomie: %1</translation>
    </message>
    <message>
        <source>Flip vertically on %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>odbicie w pionie: %1</translation>
    </message>
    <message>
        <source>Crop to ink on %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>przycięcie do zawartości: %1</translation>
    </message>
    <message>
        <source>Pad on %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>dodanie marginesu: %1</translation>
    </message>
    <message>
        <source>Same height on %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>wyrównanie wysokości: %1</translation>
    </message>
    <message>
        <source>Outline on %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>obrysowanie: %1</translation>
    </message>
    <message>
        <source>Shadow on %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>dodanie cienia: %1</translation>
    </message>
    <message>
        <source>Bold on %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>pogrubienie: %1</translation>
    </message>
    <message>
        <source>Italic on %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>pochylenie: %1</translation>
    </message>
    <message>
        <source>Scale on %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>skalowanie: %1</translation>
    </message>
    <message numerus="yes">
        <source>Drop %n pictures into %1 to %2</source>
        <extracomment>The first and the last glyph the pictures went into, in quotes (&apos;A&apos;)</extracomment>
        <translation>
            <numerusform>upuszczenie %n obrazu na %1–%2</numerusform>
            <numerusform>upuszczenie %n obrazów na %1–%2</numerusform>
            <numerusform>upuszczenie %n obrazów na %1–%2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>glyvern::TfrmPreview</name>
    <message>
        <source>Under each set&apos;s line, the same set of %1</source>
        <translation>Pod wierszem każdego zestawu ten sam zestaw z %1</translation>
    </message>
    <message>
        <source>Compare the font with another (File &gt; Compare with...) to see the other font&apos;s line under each set&apos;s</source>
        <translation>Porównaj czcionkę z inną (Plik &gt; Porównaj z...), aby zobaczyć wiersz drugiej czcionki pod wierszem każdego zestawu</translation>
    </message>
    <message>
        <source>No font loaded.</source>
        <translation>Nie wczytano czcionki.</translation>
    </message>
    <message>
        <source>Type a text to see it in the font.</source>
        <translation>Wpisz tekst, aby zobaczyć go w tej czcionce.</translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <translation>%1 × %2 px</translation>
    </message>
    <message>
        <source>  vs: %1</source>
        <translation>  vs: %1</translation>
    </message>
    <message>
        <source>the compared font</source>
        <translation>porównywana czcionka</translation>
    </message>
    <message>
        <source>  No glyph for: %1</source>
        <translation>  Brak glifu dla: %1</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Zapisz obraz</translation>
    </message>
    <message>
        <source>Save image writes .png or .bmp pictures, not .%1</source>
        <translation>Zapis obrazu tworzy pliki .png lub .bmp, nie .%1</translation>
    </message>
    <message>
        <source>%1 is the open font file; choose another name</source>
        <translation>%1 to otwarty plik czcionek; wybierz inną nazwę</translation>
    </message>
    <message>
        <source>%1 is the compared font file; choose another name</source>
        <translation>%1 to porównywany plik czcionek; wybierz inną nazwę</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>%1 - Preview</source>
        <comment>the font file, then this window</comment>
        <translation>%1 - Podgląd</translation>
    </message>
</context>
<context>
    <name>glyvern::TfrmRecover</name>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>The original file has changed since</source>
        <translation>Oryginalny plik zmienił się od tego czasu</translation>
    </message>
    <message>
        <source>Over 30 days old: Later keeps it only until the next start</source>
        <translation>Starsze niż 30 dni: „Później” zachowa je tylko do następnego uruchomienia</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>nieznany</translation>
    </message>
    <message numerus="yes">
        <source>%n glyphs</source>
        <translation>
            <numerusform>%n glif</numerusform>
            <numerusform>%n glify</numerusform>
            <numerusform>%n glifów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n header bytes</source>
        <translation>
            <numerusform>%n bajt nagłówków</numerusform>
            <numerusform>%n bajty nagłówków</numerusform>
            <numerusform>%n bajtów nagłówków</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>glyvern::TfrmRenderFont</name>
    <message>
        <source>; the font lacks %1, left as they are</source>
        <translation>; czcionka nie ma znaków %1, pozostawiono je bez zmian</translation>
    </message>
    <message>
        <source>Font file</source>
        <translation>Plik czcionki</translation>
    </message>
    <message>
        <source>Fonts (*.ttf *.otf *.ttc *.otc *.bdf *.pcf *.pcf.gz *.fon *.fnt *.otb)</source>
        <translation>Czcionki (*.ttf *.otf *.ttc *.otc *.bdf *.pcf *.pcf.gz *.fon *.fnt *.otb)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n glyphs, line %2, baseline %3</source>
        <translation>
            <numerusform>%1: %n glif, wiersz %2, linia bazowa %3</numerusform>
            <numerusform>%1: %n glify, wiersz %2, linia bazowa %3</numerusform>
            <numerusform>%1: %n glifów, wiersz %2, linia bazowa %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Render set %1 from font</source>
        <translation>Renderowanie zestawu %1 z czcionki</translation>
    </message>
</context>
<context>
    <name>glyvern::TfrmResizeGlyph</name>
    <message>
        <source>Resize Glyph</source>
        <translation>Zmiana rozmiaru glifu</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Szerokość:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Wysokość:</translation>
    </message>
    <message>
        <source>Anchor:</source>
        <translation>Zakotwiczenie:</translation>
    </message>
    <message>
        <source>Keep the contents at the top left</source>
        <translation>Zachowaj zawartość w lewym górnym rogu</translation>
    </message>
    <message>
        <source>Keep the contents at the top</source>
        <translation>Zachowaj zawartość u góry</translation>
    </message>
    <message>
        <source>Keep the contents at the top right</source>
        <translation>Zachowaj zawartość w prawym górnym rogu</translation>
    </message>
    <message>
        <source>Keep the contents at the left</source>
        <translation>Zachowaj zawartość z lewej</translation>
    </message>
    <message>
        <source>Keep the contents in the middle</source>
        <translation>Zachowaj zawartość na środku</translation>
    </message>
    <message>
        <source>Keep the contents at the right</source>
        <translation>Zachowaj zawartość z prawej</translation>
    </message>
    <message>
        <source>Keep the contents at the bottom left</source>
        <translation>Zachowaj zawartość w lewym dolnym rogu</translation>
    </message>
    <message>
        <source>Keep the contents at the bottom</source>
        <translation>Zachowaj zawartość na dole</translation>
    </message>
    <message>
        <source>Keep the contents at the bottom right</source>
        <translation>Zachowaj zawartość w prawym dolnym rogu</translation>
    </message>
</context>
<context>
    <name>glyvern::TfrmSheetCell</name>
    <message>
        <source>At least %1 × %2 pixels: one more than the widest and the tallest glyph of this set.</source>
        <translation>Co najmniej %1 × %2 px: o jeden więcej niż najszerszy i najwyższy glif tego zestawu.</translation>
    </message>
</context>
<context>
    <name>glyvern::TfrmTransform</name>
    <message>
        <source>Shift</source>
        <translation>Przesunięcie</translation>
    </message>
    <message>
        <source>Flip horizontally</source>
        <translation>Odbicie w poziomie</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <translation>Odbicie w pionie</translation>
    </message>
    <message>
        <source>Crop to ink</source>
        <translation>Przycięcie do zawartości</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>Margines</translation>
    </message>
    <message>
        <source>Same height</source>
        <translation>Wyrównanie wysokości</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Obrys</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Cień</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Pogrubienie</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Pochylenie</translation>
    </message>
    <message>
        <source>Scale set</source>
        <translation>Skalowanie zestawu</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Przesunięcie:</translation>
    </message>
    <message>
        <source>&amp;Thickness:</source>
        <translation>Gr&amp;ubość:</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>px</translation>
    </message>
    <message>
        <source>&amp;Slant: one pixel right every</source>
        <translation>&amp;Nachylenie: 1 piksel w prawo co</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>wiersz(y)</translation>
    </message>
    <message>
        <source>%1 colour</source>
        <translation>%1 – kolor</translation>
    </message>
    <message>
        <source>%1: choose another colour</source>
        <translation>%1: wybierz inny kolor</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skalowanie</translation>
    </message>
</context>
<context>
    <name>glyvern::UndoActions</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>%1 is the name of the step it undoes, as the texts naming undo steps put it (&quot;Cut &apos;A&apos;&quot;, &quot;Bold on 3 glyphs from &apos;A&apos;&quot;, &quot;Render set from font&quot;): with those it makes one phrase, by a colon here or by names in the form this verb takes</extracomment>
        <translation>&amp;Cofnij %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>%1 is the name of the step it redoes, as the texts naming undo steps put it (&quot;Cut &apos;A&apos;&quot;, &quot;Bold on 3 glyphs from &apos;A&apos;&quot;, &quot;Render set from font&quot;): with those it makes one phrase, by a colon here or by names in the form this verb takes</extracomment>
        <translation>&amp;Ponów %1</translation>
    </message>
</context>
</TS>
