<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CodePages</name>
    <message>
        <source>Thai</source>
        <translation>Thailändisch</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Mitteleuropäisch</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Kyrillisch</translation>
    </message>
    <message>
        <source>Western European</source>
        <translation>Westeuropäisch</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Griechisch</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Türkisch</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebräisch</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabisch</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>Baltisch</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamesisch</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Fonts.mul|Fonts.mul|All files (*.*)|*.*</source>
        <translation>Fonts.mul|Fonts.mul|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>BMP picture (*.bmp)|*.bmp</source>
        <translation>BMP-Bild (*.bmp)|*.bmp</translation>
    </message>
    <message>
        <source>PNG picture (*.png)|*.png</source>
        <translation>PNG-Bild (*.png)|*.png</translation>
    </message>
    <message>
        <source>Pictures (*.bmp *.png)|*.bmp;*.png|BMP picture (*.bmp)|*.bmp|PNG picture (*.png)|*.png</source>
        <translation>Bilder (*.bmp *.png)|*.bmp;*.png|BMP-Bild (*.bmp)|*.bmp|PNG-Bild (*.png)|*.png</translation>
    </message>
    <message>
        <source>PNG picture (*.png)|*.png|BMP picture (*.bmp)|*.bmp</source>
        <translation>PNG-Bild (*.png)|*.png|BMP-Bild (*.bmp)|*.bmp</translation>
    </message>
</context>
<context>
    <name>GlyphClipboard</name>
    <message>
        <source>The glyphs on the clipboard are damaged; nothing was pasted</source>
        <translation>Die Glyphen in der Zwischenablage sind beschädigt; nichts eingefügt</translation>
    </message>
    <message>
        <source>The clipboard holds no picture that can be pasted</source>
        <translation>Die Zwischenablage enthält kein einfügbares Bild</translation>
    </message>
    <message>
        <source>The clipboard holds no glyph or picture to paste</source>
        <translation>Die Zwischenablage enthält keine Glyphe und kein Bild zum Einfügen</translation>
    </message>
    <message>
        <source>The clipboard holds no font set to paste</source>
        <translation>Die Zwischenablage enthält keinen Satz zum Einfügen</translation>
    </message>
    <message>
        <source>The font set on the clipboard is damaged; nothing was pasted</source>
        <translation>Der Satz in der Zwischenablage ist beschädigt; nichts eingefügt</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Invalid picture size: %1 × %2 pixels</source>
        <translation>Ungültige Bildgröße: %1 × %2 Pixel</translation>
    </message>
    <message>
        <source>Picture is %1 × %2 pixels; pictures needing more than 256 MiB of memory are not supported</source>
        <translation>Bild hat %1 × %2 Pixel; Bilder mit mehr als 256 MiB Speicherbedarf werden nicht unterstützt</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>bit fields</source>
        <translation>Bitfelder</translation>
    </message>
    <message>
        <source>alpha bit fields</source>
        <translation>Alpha-Bitfelder</translation>
    </message>
    <message>
        <source>type %1</source>
        <translation>Typ %1</translation>
    </message>
    <message numerus="yes">
        <source>%n bits per pixel</source>
        <translation>
            <numerusform>%n Bit pro Pixel</numerusform>
            <numerusform>%n Bit pro Pixel</numerusform>
        </translation>
    </message>
    <message>
        <source>Unsupported bitmap compression: %1</source>
        <translation>Nicht unterstützte Bitmap-Kompression: %1</translation>
    </message>
    <message>
        <source>Unsupported bitmap depth: %1</source>
        <translation>Nicht unterstützte Bitmap-Farbtiefe: %1</translation>
    </message>
    <message>
        <source>Unsupported bitmap: %1 compression at %2</source>
        <translation>Nicht unterstützte Bitmap: Kompression %1 bei %2</translation>
    </message>
    <message>
        <source>Unsupported bitmap header size: %1 bytes</source>
        <translation>Nicht unterstützte Größe des Bitmap-Headers: %1 Byte</translation>
    </message>
    <message>
        <source>Picture is too large for a BMP file</source>
        <translation>Bild ist zu groß für eine BMP-Datei</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>Datei %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot create file %1: %2</source>
        <translation>Datei %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Datei %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Cannot read file %1: %2</source>
        <translation>Datei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2</source>
        <translation>Datei %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2; the file may now be incomplete</source>
        <translation>Datei %1 kann nicht geschrieben werden: %2; die Datei ist jetzt eventuell unvollständig</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Lesefehler im Datenstrom</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Bitmap-Bild ist ungültig</translation>
    </message>
    <message>
        <source>PNG image is not valid: %1</source>
        <translation>PNG-Bild ist ungültig: %1</translation>
    </message>
    <message>
        <source>PNG picture is too large: pictures needing more than 256 MiB of memory are not supported</source>
        <translation>PNG-Bild ist zu groß: Bilder mit mehr als 256 MiB Speicherbedarf werden nicht unterstützt</translation>
    </message>
    <message>
        <source>PNG file has a chunk larger than %1 MiB, which is not supported</source>
        <translation>PNG-Datei enthält einen Chunk über %1 MiB; das wird nicht unterstützt</translation>
    </message>
    <message>
        <source>The picture cannot be written as PNG: %1</source>
        <translation>Das Bild kann nicht als PNG geschrieben werden: %1</translation>
    </message>
    <message>
        <source>A picture of %1 × %2 pixels cannot be written as PNG</source>
        <translation>Ein Bild mit %1 × %2 Pixeln kann nicht als PNG geschrieben werden</translation>
    </message>
    <message>
        <source>Picture is %1 × %2 pixels; a glyph can be at most %3 × %4</source>
        <translation>Bild hat %1 × %2 Pixel; eine Glyphe darf höchstens %3 × %4 groß sein</translation>
    </message>
    <message>
        <source>A sheet cell can be at most %1 × %2 pixels, not %3 × %4</source>
        <translation>Eine Zelle der Tafel darf höchstens %1 × %2 Pixel groß sein, nicht %3 × %4</translation>
    </message>
    <message>
        <source>A sheet cell of this set must be at least %1 × %2 pixels, not %3 × %4</source>
        <translation>Eine Zelle der Tafel dieses Satzes muss mindestens %1 × %2 Pixel groß sein, nicht %3 × %4</translation>
    </message>
    <message>
        <source>This set uses every colour, so a sheet has none left for outside its glyphs</source>
        <translation>Dieser Satz nutzt alle Farben; für die Tafel bleibt keine für die Fläche außerhalb der Glyphen</translation>
    </message>
    <message>
        <source>%1: the glyph of code %2 would be %3 × %4 pixels; a glyph can be at most %5 × %6</source>
        <translation>%1: Die Glyphe für Code %2 wäre %3 × %4 Pixel groß; eine Glyphe darf höchstens %5 × %6 groß sein</translation>
    </message>
    <message>
        <source>%1 is %2 × %3 pixels; a sheet must be 16 columns × 14 rows of equal cells of at most %4 × %5 pixels (a multiple of 16 wide and of 14 high)</source>
        <translation>%1 hat %2 × %3 Pixel; eine Tafel muss aus 16 Spalten × 14 Zeilen gleicher Zellen von höchstens %4 × %5 Pixeln bestehen (Breite ein Vielfaches von 16, Höhe von 14)</translation>
    </message>
    <message>
        <source>%1: the bottom-right pixel (in the cell of code %2), which gives the colour outside the glyphs, is transparent or black, which glyphs use too; it must be a colour of its own</source>
        <translation>%1: Das Pixel unten rechts (in der Zelle von Code %2), das die Farbe außerhalb der Glyphen angibt, ist transparent oder schwarz, was auch Glyphen verwenden; es muss eine eigene Farbe haben</translation>
    </message>
    <message>
        <source>The recolouring needs a FROM=TO pair</source>
        <translation>Das Umfärben braucht ein Paar FROM=TO</translation>
    </message>
    <message>
        <source>A recolouring&apos;s FROM must be 0x0000 to 0x7fff, not %1</source>
        <translation>FROM beim Umfärben muss 0x0000 bis 0x7fff sein, nicht %1</translation>
    </message>
    <message>
        <source>A recolouring&apos;s TO must be 0x0000 to 0x7fff, not %1</source>
        <translation>TO beim Umfärben muss 0x0000 bis 0x7fff sein, nicht %1</translation>
    </message>
    <message>
        <source>The recolouring cannot recolour 0x0000, which is transparent and stays so</source>
        <translation>Das Umfärben kann 0x0000 nicht umfärben: es ist transparent und bleibt es</translation>
    </message>
    <message>
        <source>The recolouring recolours %1 twice</source>
        <translation>Das Umfärben färbt %1 doppelt um</translation>
    </message>
    <message>
        <source>%1 needs %2, as %1 %3</source>
        <translation>%1 braucht %2, etwa %1 %3</translation>
    </message>
    <message>
        <source>%1 takes %2, as %1 %3, not &apos;%4&apos;</source>
        <translation>%1 erwartet %2, etwa %1 %3, nicht „%4“</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a colour; write #RRGGBB or a 5-5-5 word as 0x7FFF</source>
        <translation>%1: „%2“ ist keine Farbe; #RRGGBB oder ein 5-5-5-Wort wie 0x7FFF angeben</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an operation; the operations are shift, flip, crop, pad, same-height, outline, shadow, bold, italic, scale, scale2x, scale3x and recolour</source>
        <translation>„%1“ ist keine Operation; die Operationen sind shift, flip, crop, pad, same-height, outline, shadow, bold, italic, scale, scale2x, scale3x und recolour</translation>
    </message>
    <message>
        <source>Code %1 would be %2x%3 pixels after %4, more than the 255 a glyph&apos;s side can be</source>
        <translation>Code %1 hätte nach %4 eine Größe von %2x%3 Pixeln, mehr als die 255, die eine Glyphenseite haben kann</translation>
    </message>
    <message>
        <source>The shift&apos;s DX must be %1 to %2, not %3</source>
        <translation>DX beim Verschieben muss %1 bis %2 sein, nicht %3</translation>
    </message>
    <message>
        <source>The shift&apos;s DY must be %1 to %2, not %3</source>
        <translation>DY beim Verschieben muss %1 bis %2 sein, nicht %3</translation>
    </message>
    <message>
        <source>The padding&apos;s left must be %1 to %2, not %3</source>
        <translation>Der linke Rand muss %1 bis %2 sein, nicht %3</translation>
    </message>
    <message>
        <source>The padding&apos;s top must be %1 to %2, not %3</source>
        <translation>Der obere Rand muss %1 bis %2 sein, nicht %3</translation>
    </message>
    <message>
        <source>The padding&apos;s right must be %1 to %2, not %3</source>
        <translation>Der rechte Rand muss %1 bis %2 sein, nicht %3</translation>
    </message>
    <message>
        <source>The padding&apos;s bottom must be %1 to %2, not %3</source>
        <translation>Der untere Rand muss %1 bis %2 sein, nicht %3</translation>
    </message>
    <message>
        <source>The outline&apos;s width must be %1 to %2, not %3</source>
        <translation>Die Konturbreite muss %1 bis %2 sein, nicht %3</translation>
    </message>
    <message>
        <source>The outline&apos;s colour must be 0x0000 to 0x7fff, not %1</source>
        <translation>Die Konturfarbe muss 0x0000 bis 0x7fff sein, nicht %1</translation>
    </message>
    <message>
        <source>The shadow&apos;s DX must be %1 to %2, not %3</source>
        <translation>DX des Schattens muss %1 bis %2 sein, nicht %3</translation>
    </message>
    <message>
        <source>The shadow&apos;s DY must be %1 to %2, not %3</source>
        <translation>DY des Schattens muss %1 bis %2 sein, nicht %3</translation>
    </message>
    <message>
        <source>The shadow&apos;s colour must be 0x0000 to 0x7fff, not %1</source>
        <translation>Die Schattenfarbe muss 0x0000 bis 0x7fff sein, nicht %1</translation>
    </message>
    <message>
        <source>The italic&apos;s K must be %1 to %2, not %3</source>
        <translation>K für Kursiv muss %1 bis %2 sein, nicht %3</translation>
    </message>
    <message>
        <source>The scale must be %1 to %2, not %3</source>
        <translation>Der Maßstab muss %1 bis %2 sein, nicht %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a colour: colours are 0x0000 to 0x7fff, and each pixel keeps its own bit 15</source>
        <translation>„%1“ ist keine Farbe: Farben sind 0x0000 bis 0x7fff, und jedes Pixel behält sein eigenes Bit 15</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a colour written as 0x7fff or #rrggbb</source>
        <translation>„%1“ ist keine Farbe der Form 0x7fff oder #rrggbb</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a FROM=TO pair such as 0x7fff=0x7c00 or #ffffff=#ffd700</source>
        <translation>„%1“ ist kein Paar FROM=TO wie 0x7fff=0x7c00 oder #ffffff=#ffd700</translation>
    </message>
    <message>
        <source>&apos;%1&apos; recolours 0x0000, which is transparent and stays so</source>
        <translation>„%1“ färbt 0x0000 um, das transparent ist und bleibt</translation>
    </message>
    <message>
        <source>colour %1 is recoloured twice (&apos;%2&apos; and &apos;%3&apos;)</source>
        <translation>Farbe %1 wird doppelt umgefärbt („%2“ und „%3“)</translation>
    </message>
    <message>
        <source>the font cannot be drawn at %1 pixels</source>
        <translation>die Schrift kann nicht mit %1 Pixeln gezeichnet werden</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>cannot start FreeType</source>
        <translation>FreeType kann nicht gestartet werden</translation>
    </message>
    <message>
        <source>%1 has no face %2</source>
        <translation>%1 hat keinen Schnitt %2</translation>
    </message>
    <message>
        <source>%1 is not a font FreeType can read</source>
        <translation>%1 ist keine Schrift, die FreeType lesen kann</translation>
    </message>
    <message>
        <source>%1 is a bitmap font without a size FreeType can select</source>
        <translation>%1 ist eine Bitmap-Schrift ohne eine Größe, die FreeType wählen kann</translation>
    </message>
    <message>
        <source>%1 has no Unicode character map</source>
        <translation>%1 hat keine Unicode-Zeichentabelle</translation>
    </message>
    <message>
        <source>The pixel size must be %1 to %2, not %3</source>
        <translation>Die Pixelgröße muss %1 bis %2 sein, nicht %3</translation>
    </message>
    <message>
        <source>%1 has bitmaps at %2 pixels only, not at %3</source>
        <translation>%1 hat Bitmaps nur bei %2 Pixeln, nicht bei %3</translation>
    </message>
    <message>
        <source>fontconfig cannot load its configuration</source>
        <translation>fontconfig kann seine Konfiguration nicht laden</translation>
    </message>
    <message>
        <source>fontconfig cannot read the font name &quot;%1&quot;</source>
        <translation>fontconfig kann den Schriftnamen „%1“ nicht lesen</translation>
    </message>
    <message>
        <source>No font matches &quot;%1&quot;</source>
        <translation>Keine Schrift passt zu „%1“</translation>
    </message>
    <message>
        <source>No font of the family &quot;%1&quot; is installed; fontconfig matched %2 %3 (%4) instead</source>
        <translation>Es ist keine Schrift der Familie „%1“ installiert; fontconfig hat stattdessen %2 %3 (%4) gewählt</translation>
    </message>
    <message>
        <source>%1 (FreeType error %2: %3)</source>
        <translation>%1 (FreeType-Fehler %2: %3)</translation>
    </message>
    <message>
        <source>The outline must be %1 to %2, not %3</source>
        <translation>Die Kontur muss %1 bis %2 sein, nicht %3</translation>
    </message>
    <message>
        <source>The shadow&apos;s x offset must be %1 to %2, not %3</source>
        <translation>Der x-Versatz des Schattens muss %1 bis %2 sein, nicht %3</translation>
    </message>
    <message>
        <source>The shadow&apos;s y offset must be %1 to %2, not %3</source>
        <translation>Der y-Versatz des Schattens muss %1 bis %2 sein, nicht %3</translation>
    </message>
    <message>
        <source>The face index must be 0 or more, not %1</source>
        <translation>Der Schnitt-Index muss 0 oder mehr sein, nicht %1</translation>
    </message>
    <message>
        <source>The line height must be %1 to %2, not %3</source>
        <translation>Die Zeilenhöhe muss %1 bis %2 sein, nicht %3</translation>
    </message>
    <message>
        <source>The baseline must be %1 to %2, not %3</source>
        <translation>Die Grundlinie muss %1 bis %2 sein, nicht %3</translation>
    </message>
    <message>
        <source>The first code of the range must be %1 to %2, not %3</source>
        <translation>Der erste Code des Bereichs muss %1 bis %2 sein, nicht %3</translation>
    </message>
    <message>
        <source>The last code of the range must be %1 to %2, not %3</source>
        <translation>Der letzte Code des Bereichs muss %1 bis %2 sein, nicht %3</translation>
    </message>
    <message>
        <source>cannot draw character %1</source>
        <translation>Zeichen %1 kann nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>At %1 pixels %2 makes glyphs of %3 pixels, more than %4; the largest size that fits is %5</source>
        <translation>Bei %1 Pixeln ergibt %2 Glyphen von %3 Pixeln, mehr als %4; die größte passende Größe ist %5</translation>
    </message>
    <message>
        <source>At %1 pixels %2 makes glyphs of %3 pixels, more than %4; none of its sizes fits</source>
        <translation>Bei %1 Pixeln ergibt %2 Glyphen von %3 Pixeln, mehr als %4; keine ihrer Größen passt</translation>
    </message>
    <message>
        <source>At %1 pixels %2 makes glyphs of %3 pixels, more than %4; no size from %5 fits</source>
        <translation>Bei %1 Pixeln ergibt %2 Glyphen von %3 Pixeln, mehr als %4; keine Größe ab %5 passt</translation>
    </message>
    <message>
        <source>cannot convert a glyph&apos;s picture</source>
        <translation>das Bild einer Glyphe kann nicht umgewandelt werden</translation>
    </message>
    <message>
        <source>No font of the family &quot;%1&quot; is installed</source>
        <translation>Es ist keine Schrift der Familie „%1“ installiert</translation>
    </message>
    <message>
        <source>it ends inside its mark at byte %1</source>
        <translation>endet mitten in der Kennung bei Byte %1</translation>
    </message>
    <message>
        <source>it ends inside its version at byte %1</source>
        <translation>endet mitten in der Versionsnummer bei Byte %1</translation>
    </message>
    <message>
        <source>it ends inside the file&apos;s name at byte %1</source>
        <translation>endet mitten im Dateinamen bei Byte %1</translation>
    </message>
    <message>
        <source>it ends inside the file&apos;s size at byte %1</source>
        <translation>endet mitten in der Dateigröße bei Byte %1</translation>
    </message>
    <message>
        <source>it ends inside the file&apos;s time at byte %1</source>
        <translation>endet mitten in der Dateizeit bei Byte %1</translation>
    </message>
    <message>
        <source>it ends inside the point&apos;s time at byte %1</source>
        <translation>endet mitten in der Zeit des Punkts bei Byte %1</translation>
    </message>
    <message>
        <source>it ends inside the point&apos;s number at byte %1</source>
        <translation>endet mitten in der Nummer des Punkts bei Byte %1</translation>
    </message>
    <message>
        <source>it ends inside the glyph count at byte %1</source>
        <translation>endet mitten in der Glyphenanzahl bei Byte %1</translation>
    </message>
    <message>
        <source>it ends inside the header count at byte %1</source>
        <translation>endet mitten in der Header-Anzahl bei Byte %1</translation>
    </message>
    <message>
        <source>it ends inside a glyph at byte %1</source>
        <translation>endet mitten in einer Glyphe bei Byte %1</translation>
    </message>
    <message>
        <source>it ends inside a glyph&apos;s pixels at byte %1</source>
        <translation>endet mitten in den Pixeln einer Glyphe bei Byte %1</translation>
    </message>
    <message>
        <source>it ends inside a header at byte %1</source>
        <translation>endet mitten in einem Header bei Byte %1</translation>
    </message>
    <message>
        <source>it ends inside its check sum at byte %1</source>
        <translation>endet mitten in der Prüfsumme bei Byte %1</translation>
    </message>
    <message>
        <source>a glyph or header record names set %1, index %2</source>
        <translation>ein Glyphen- oder Header-Eintrag nennt Satz %1, Index %2</translation>
    </message>
    <message>
        <source>it is no recovery point</source>
        <translation>kein Wiederherstellungspunkt</translation>
    </message>
    <message>
        <source>it is of version %1; this editor reads version %2</source>
        <translation>hat Version %1; dieser Editor liest Version %2</translation>
    </message>
    <message>
        <source>its check sum does not match its bytes</source>
        <translation>die Prüfsumme passt nicht zu den Bytes</translation>
    </message>
    <message>
        <source>Cannot copy %1 for recovery: %2</source>
        <translation>%1 kann nicht für die Wiederherstellung kopiert werden: %2</translation>
    </message>
    <message>
        <source>Cannot copy %1 for recovery: it changed while it was being copied</source>
        <translation>%1 kann nicht für die Wiederherstellung kopiert werden: die Datei hat sich beim Kopieren geändert</translation>
    </message>
    <message>
        <source>Cannot keep a recovery point of %1: the file changed after it was loaded</source>
        <translation>Für %1 kann kein Wiederherstellungspunkt angelegt werden: die Datei wurde nach dem Laden geändert</translation>
    </message>
    <message>
        <source>Cannot make a recovery folder in %1</source>
        <translation>In %1 kann kein Wiederherstellungsordner angelegt werden</translation>
    </message>
    <message>
        <source>its copy of the original font file is missing</source>
        <translation>die Kopie der ursprünglichen Schriftdatei fehlt</translation>
    </message>
    <message>
        <source>its recovery data is damaged (%1)</source>
        <translation>die Wiederherstellungsdaten sind beschädigt (%1)</translation>
    </message>
    <message>
        <source>Cannot recover %1: %2</source>
        <translation>%1 kann nicht wiederhergestellt werden: %2</translation>
    </message>
    <message numerus="yes">
        <source>File holds %n bytes of pixel data; its header claims %1 × %2 pixels, which need %3 bytes</source>
        <translation>
            <numerusform>Die Datei enthält %n Byte Pixeldaten; ihr Dateikopf gibt %1 × %2 Pixel an, wofür %3 Byte nötig sind</numerusform>
            <numerusform>Die Datei enthält %n Byte Pixeldaten; ihr Dateikopf gibt %1 × %2 Pixel an, wofür %3 Byte nötig sind</numerusform>
        </translation>
    </message>
    <message>
        <source>Picture is %1 × %2 pixels; a sheet can be at most %3 × %4 (16 columns × 14 rows of cells of at most 256 × 256)</source>
        <translation>Das Bild ist %1 × %2 Pixel groß; eine Tafel darf höchstens %3 × %4 groß sein (16 Spalten × 14 Zeilen aus Zellen von höchstens 256 × 256)</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n Byte</numerusform>
            <numerusform>%n Bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Glyph %1 of set %2 holds %n pixels for its size of %3</source>
        <translation>
            <numerusform>Glyphe %1 von Satz %2 enthält %n Pixel bei einer Größe von %3</numerusform>
            <numerusform>Glyphe %1 von Satz %2 enthält %n Pixel bei einer Größe von %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n glyphs cannot fit in the %1 left</source>
        <extracomment>%1 is the bytes left, as &quot;%n bytes&quot; puts it</extracomment>
        <translation>
            <numerusform>%n Glyphe passt nicht in den Rest von %1</numerusform>
            <numerusform>%n Glyphen passen nicht in den Rest von %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n headers cannot fit in the %1 left</source>
        <extracomment>%1 is the bytes left, as &quot;%n bytes&quot; puts it</extracomment>
        <translation>
            <numerusform>%n Header passt nicht in den Rest von %1</numerusform>
            <numerusform>%n Header passen nicht in den Rest von %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bytes follow its end</source>
        <translation>
            <numerusform>nach dem Ende folgt noch %n Byte</numerusform>
            <numerusform>nach dem Ende folgen noch %n Bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>its copy of the original font file is incomplete (%1 of %n bytes)</source>
        <extracomment>%1 is the bytes the copy holds, %n those the original has</extracomment>
        <translation>
            <numerusform>die Kopie der ursprünglichen Schriftdatei ist unvollständig (%1 von %n Byte)</numerusform>
            <numerusform>die Kopie der ursprünglichen Schriftdatei ist unvollständig (%1 von %n Bytes)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>   Glyvern Alpha2
 
 
special for Orlesk`s project:</source>
        <translation>   Glyvern Alpha2
 
 
speziell für Orlesks Projekt:</translation>
    </message>
    <message>
        <source>crafted by Vexmoor</source>
        <translation>erstellt von Vexmoor</translation>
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
        <translation>Glyphen-Editor</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>Pencil (P): the left button draws the primary colour, the right button the secondary</source>
        <translation>Stift (P): linke Maustaste malt die Primärfarbe, rechte die Sekundärfarbe</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radierer</translation>
    </message>
    <message>
        <source>Eraser (E): makes pixels transparent</source>
        <translation>Radierer (E): macht Pixel transparent</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Line (L): hold Shift to keep it horizontal, vertical or diagonal</source>
        <translation>Linie (L): Umschalt halten für waagerecht, senkrecht oder diagonal</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Rectangle (R): outline, or filled when Filled is ticked</source>
        <translation>Rechteck (R): Umriss, oder gefüllt, wenn Gefüllt angehakt ist</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Füllen</translation>
    </message>
    <message>
        <source>Flood fill (F): replaces the clicked colour where it touches the clicked pixel</source>
        <translation>Füllen (F): ersetzt die angeklickte Farbe, soweit sie am angeklickten Pixel zusammenhängt</translation>
    </message>
    <message>
        <source>Eyedropper</source>
        <translation>Pipette</translation>
    </message>
    <message>
        <source>Eyedropper (I): picks the clicked pixel&apos;s colour; Alt+click does it in any tool</source>
        <translation>Pipette (I): nimmt die Farbe des angeklickten Pixels auf; Alt+Klick tut das in jedem Werkzeug</translation>
    </message>
    <message>
        <source>Fi&amp;lled</source>
        <translation>&amp;Gefüllt</translation>
    </message>
    <message>
        <source>Draw rectangles filled</source>
        <translation>Rechtecke gefüllt zeichnen</translation>
    </message>
    <message>
        <source>Glyph</source>
        <translation>Glyphe</translation>
    </message>
    <message>
        <source>Resize...</source>
        <translation>Größe ändern...</translation>
    </message>
    <message>
        <source>Change the glyph&apos;s width and height</source>
        <translation>Breite und Höhe der Glyphe ändern</translation>
    </message>
    <message>
        <source>Flip horizontally</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Mirror the glyph left to right</source>
        <translation>Glyphe von links nach rechts spiegeln</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Mirror the glyph top to bottom</source>
        <translation>Glyphe von oben nach unten spiegeln</translation>
    </message>
    <message>
        <source>Crop to ink</source>
        <translation>Auf Inhalt zuschneiden</translation>
    </message>
    <message>
        <source>Remove the fully transparent rows and columns at the edges</source>
        <translation>Völlig transparente Zeilen und Spalten an den Rändern entfernen</translation>
    </message>
    <message>
        <source>↑</source>
        <translation>↑</translation>
    </message>
    <message>
        <source>Shift up one pixel (Ctrl+Shift+Up)</source>
        <translation>Ein Pixel nach oben (Strg+Umschalt+Hoch)</translation>
    </message>
    <message>
        <source>←</source>
        <translation>←</translation>
    </message>
    <message>
        <source>Shift left one pixel (Ctrl+Shift+Left)</source>
        <translation>Ein Pixel nach links (Strg+Umschalt+Links)</translation>
    </message>
    <message>
        <source>→</source>
        <translation>→</translation>
    </message>
    <message>
        <source>Shift right one pixel (Ctrl+Shift+Right)</source>
        <translation>Ein Pixel nach rechts (Strg+Umschalt+Rechts)</translation>
    </message>
    <message>
        <source>↓</source>
        <translation>↓</translation>
    </message>
    <message>
        <source>Shift down one pixel (Ctrl+Shift+Down)</source>
        <translation>Ein Pixel nach unten (Strg+Umschalt+Runter)</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Magnification (Ctrl+wheel, Ctrl++ and Ctrl+-; Ctrl+0 fits)</source>
        <translation>Vergrößerung (Strg+Mausrad, Strg++ und Strg+-; Strg+0 passt ein)</translation>
    </message>
    <message>
        <source>1×</source>
        <translation>1×</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Primary colour (left button): click to choose</source>
        <translation>Primärfarbe (linke Maustaste): zum Wählen klicken</translation>
    </message>
    <message>
        <source>Secondary colour (right button): click to choose</source>
        <translation>Sekundärfarbe (rechte Maustaste): zum Wählen klicken</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Tauschen</translation>
    </message>
    <message>
        <source>Swap the primary and secondary colours (X)</source>
        <translation>Primär- und Sekundärfarbe tauschen (X)</translation>
    </message>
    <message>
        <source>Colours of this set</source>
        <translation>Farben dieses Satzes</translation>
    </message>
    <message>
        <source>The words this set uses, most used first: click for the primary colour, right-click for the secondary</source>
        <translation>Die Farbwerte dieses Satzes, häufigste zuerst: Klick für die Primärfarbe, Rechtsklick für die Sekundärfarbe</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>The same glyph in the compared font, at 1×</source>
        <translation>Dieselbe Glyphe in der verglichenen Schrift, in Originalgröße (1×)</translation>
    </message>
    <message>
        <source>&amp;Glyph</source>
        <translation>&amp;Glyphe</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Previous glyph</source>
        <translation>&amp;Vorherige Glyphe</translation>
    </message>
    <message>
        <source>&amp;Next glyph</source>
        <translation>&amp;Nächste Glyphe</translation>
    </message>
    <message>
        <source>Re&amp;size...</source>
        <translation>&amp;Größe ändern...</translation>
    </message>
    <message>
        <source>Flip &amp;horizontally</source>
        <translation>&amp;Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Flip &amp;vertically</source>
        <translation>V&amp;ertikal spiegeln</translation>
    </message>
    <message>
        <source>&amp;Crop to ink</source>
        <translation>Auf Inhalt &amp;zuschneiden</translation>
    </message>
    <message>
        <source>Shift &amp;left</source>
        <translation>Nach &amp;links verschieben</translation>
    </message>
    <message>
        <source>Shift &amp;right</source>
        <translation>Nach &amp;rechts verschieben</translation>
    </message>
    <message>
        <source>Shift &amp;up</source>
        <translation>Nach &amp;oben verschieben</translation>
    </message>
    <message>
        <source>Shift &amp;down</source>
        <translation>Nach &amp;unten verschieben</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Fit</source>
        <translation>&amp;Einpassen</translation>
    </message>
    <message>
        <source>Cancel stroke</source>
        <translation>Strich abbrechen</translation>
    </message>
</context>
<context>
    <name>TfrmLetterEditor</name>
    <message>
        <source>Color Edit</source>
        <translation>Farben bearbeiten</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>New colour</source>
        <translation>Neue Farbe</translation>
    </message>
    <message>
        <source>&amp;Pick...</source>
        <translation>&amp;Wählen...</translation>
    </message>
    <message>
        <source>The new colour as a 5-5-5 word, 0x0000 to 0x7fff</source>
        <translation>Die neue Farbe als 5-5-5-Wort, 0x0000 bis 0x7fff</translation>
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
        <translation>&amp;Behalten</translation>
    </message>
    <message>
        <source>Keep this swatch&apos;s own colour</source>
        <translation>Eigene Farbe dieses Farbfelds behalten</translation>
    </message>
    <message>
        <source>Adjust after the swatches</source>
        <translation>Nach den Farbfeldern anpassen</translation>
    </message>
    <message>
        <source>&amp;Hue</source>
        <translation>&amp;Farbton</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>&amp;Saturation</source>
        <translation>&amp;Sättigung</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>&amp;Brightness</source>
        <translation>&amp;Helligkeit</translation>
    </message>
    <message>
        <source>Recolour</source>
        <translation>Umfärben</translation>
    </message>
    <message>
        <source>&amp;All ten sets</source>
        <translation>&amp;Alle zehn Sätze</translation>
    </message>
    <message>
        <source>Selected &amp;glyphs</source>
        <translation>Ausgewählte &amp;Glyphen</translation>
    </message>
    <message>
        <source>The glyphs selected in the grid, when there are several</source>
        <translation>Die im Raster gewählten Glyphen, wenn es mehrere sind</translation>
    </message>
    <message>
        <source>Preview: before and after, 1× and 2×</source>
        <translation>Vorschau: vorher und nachher, 1× und 2×</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Satz umfärben...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>Open in &amp;New Window...</source>
        <translation>In &amp;neuem Fenster öffnen...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+O</source>
        <translation>Ctrl+Shift+O</translation>
    </message>
    <message>
        <source>Co&amp;mpare with...</source>
        <translation>&amp;Vergleichen mit...</translation>
    </message>
    <message>
        <source>S&amp;top comparing</source>
        <translation>Vergleich b&amp;eenden</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Cop&amp;y set</source>
        <translation>Satz k&amp;opieren</translation>
    </message>
    <message>
        <source>Paste &amp;set</source>
        <translation>Satz ein&amp;fügen</translation>
    </message>
    <message>
        <source>Take from co&amp;mpared file</source>
        <translation>Aus &amp;Vergleichsdatei übernehmen</translation>
    </message>
    <message>
        <source>&amp;Next difference</source>
        <translation>&amp;Nächster Unterschied</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>Pre&amp;vious difference</source>
        <translation>V&amp;origer Unterschied</translation>
    </message>
    <message>
        <source>Shift+F7</source>
        <translation>Shift+F7</translation>
    </message>
    <message>
        <source>R&amp;ecolour set...</source>
        <translation>Satz &amp;umfärben...</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Öffnen...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>S&amp;ave as...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>SaveAs</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>&amp;Save BMP</source>
        <translation>BMP &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;Load BMP</source>
        <translation>BMP la&amp;den</translation>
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
        <translation>Alles &amp;markieren</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>&amp;Open Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Glyphs</source>
        <translation>&amp;Glyphen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>&amp;Hintergrund</translation>
    </message>
    <message>
        <source>&amp;Code page</source>
        <translation>&amp;Codepage</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>Save P&amp;NG</source>
        <translation>&amp;PNG speichern</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Bearbeiten...</translation>
    </message>
    <message>
        <source>E&amp;xport set sheet...</source>
        <translation>Satz als Tafel e&amp;xportieren...</translation>
    </message>
    <message>
        <source>&amp;Import set sheet...</source>
        <translation>Satz aus Tafel i&amp;mportieren...</translation>
    </message>
    <message>
        <source>Re&amp;nder set from font...</source>
        <translation>Satz aus &amp;Schrift rendern...</translation>
    </message>
    <message>
        <source>&amp;Shift...</source>
        <translation>&amp;Verschieben...</translation>
    </message>
    <message>
        <source>Flip &amp;horizontally</source>
        <translation>&amp;Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Flip &amp;vertically</source>
        <translation>V&amp;ertikal spiegeln</translation>
    </message>
    <message>
        <source>&amp;Crop to ink</source>
        <translation>Auf Inhalt &amp;zuschneiden</translation>
    </message>
    <message>
        <source>&amp;Pad...</source>
        <translation>&amp;Rand hinzufügen...</translation>
    </message>
    <message>
        <source>Same h&amp;eight...</source>
        <translation>&amp;Gleiche Höhe...</translation>
    </message>
    <message>
        <source>&amp;Outline...</source>
        <translation>&amp;Kontur...</translation>
    </message>
    <message>
        <source>Sha&amp;dow...</source>
        <translation>&amp;Schatten...</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Fett</translation>
    </message>
    <message>
        <source>&amp;Italic...</source>
        <translation>Kurs&amp;iv...</translation>
    </message>
    <message>
        <source>Sc&amp;ale...</source>
        <translation>Sk&amp;alieren...</translation>
    </message>
    <message>
        <source>Scale se&amp;t...</source>
        <translation>Sa&amp;tz skalieren...</translation>
    </message>
    <message>
        <source>&amp;White</source>
        <translation>&amp;Weiß</translation>
    </message>
    <message>
        <source>&amp;Black</source>
        <translation>&amp;Schwarz</translation>
    </message>
    <message>
        <source>&amp;Grey</source>
        <translation>&amp;Grau</translation>
    </message>
    <message>
        <source>C&amp;heckerboard</source>
        <translation>Sc&amp;hachbrett</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>&amp;Eigene...</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Vorschau</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Keep &amp;recovery data</source>
        <translation>&amp;Wiederherstellungsdaten behalten</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>&amp;Dismiss</source>
        <translation>&amp;Ausblenden</translation>
    </message>
    <message>
        <source>Hide this notice</source>
        <translation>Diesen Hinweis ausblenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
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
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>The quick brown fox jumps over the lazy dog.</source>
        <translation>Zwölf Boxkämpfer jagen Viktor quer über den großen Sylter Deich.</translation>
    </message>
    <message>
        <source>All sets</source>
        <translation>Alle Sätze</translation>
    </message>
    <message>
        <source>Compared file</source>
        <translation>Vergleichsdatei</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Bottom edges</source>
        <translation>Unterkanten</translation>
    </message>
    <message>
        <source>Top edges</source>
        <translation>Oberkanten</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>×</source>
        <translation>×</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Save image...</source>
        <translation>Bild speichern...</translation>
    </message>
</context>
<context>
    <name>TfrmRecover</name>
    <message>
        <source>Recover unsaved work</source>
        <translation>Ungespeicherte Arbeit wiederherstellen</translation>
    </message>
    <message>
        <source>Glyvern did not end normally last time. Unsaved changes to these font files were kept:</source>
        <translation>Glyvern wurde zuletzt nicht normal beendet. Ungespeicherte Änderungen an diesen Schriftdateien wurden aufbewahrt:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Kept at</source>
        <translation>Gesichert am</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Änderungen</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Recover opens the selected files with the changes kept; Discard deletes the changes; Later keeps them until the next start.</source>
        <translation>Wiederherstellen öffnet die gewählten Dateien mit den aufbewahrten Änderungen; Verwerfen löscht die Änderungen; Später behält sie bis zum nächsten Start.</translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Open the selected files with the changes kept</source>
        <translation>Gewählte Dateien mit den aufbewahrten Änderungen öffnen</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>Delete the changes kept for the selected files</source>
        <translation>Aufbewahrte Änderungen der gewählten Dateien löschen</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Später</translation>
    </message>
    <message>
        <source>Keep the changes of the selected files until the next start</source>
        <translation>Änderungen der gewählten Dateien bis zum nächsten Start behalten</translation>
    </message>
</context>
<context>
    <name>TfrmRenderFont</name>
    <message>
        <source>Render set from font</source>
        <translation>Satz aus Schrift rendern</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Schrift:</translation>
    </message>
    <message>
        <source>family (DejaVu Serif:bold) or font file</source>
        <translation>Familie (DejaVu Serif:bold) oder Schriftartdatei</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Face:</source>
        <translation>Schnitt:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Fill:</source>
        <translation>Füllung:</translation>
    </message>
    <message>
        <source>Outline:</source>
        <translation>Kontur:</translation>
    </message>
    <message>
        <source>Shadow:</source>
        <translation>Schatten:</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Schatten</translation>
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
        <translation>Kanten:</translation>
    </message>
    <message>
        <source>Crisp</source>
        <translation>Scharf</translation>
    </message>
    <message>
        <source>Smoothed</source>
        <translation>Geglättet</translation>
    </message>
    <message>
        <source>towards</source>
        <translation>gegen</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Vorschub</translation>
    </message>
    <message>
        <source>Ink</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Line:</source>
        <translation>Zeile:</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>baseline</source>
        <translation>Grundlinie</translation>
    </message>
    <message>
        <source>Characters:</source>
        <translation>Zeichen:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Only 0 × 0</source>
        <translation>Nur 0 × 0</translation>
    </message>
    <message>
        <source>Codes</source>
        <translation>Codes</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Sample:</source>
        <translation>Beispiel:</translation>
    </message>
    <message>
        <source>The quick brown fox jumps over the lazy dog.</source>
        <translation>Zwölf Boxkämpfer jagen Viktor quer über den großen Sylter Deich.</translation>
    </message>
</context>
<context>
    <name>TfrmSheetCell</name>
    <message>
        <source>Sheet cell size</source>
        <translation>Zellengröße der Tafel</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Breite:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Höhe:</translation>
    </message>
</context>
<context>
    <name>TfrmTransform</name>
    <message>
        <source>Transform</source>
        <translation>Umformen</translation>
    </message>
    <message>
        <source>Move by:</source>
        <translation>Verschieben um:</translation>
    </message>
    <message>
        <source>&amp;x</source>
        <translation>&amp;x</translation>
    </message>
    <message>
        <source>Pixels to the right (negative: to the left)</source>
        <translation>Pixel nach rechts (negativ: nach links)</translation>
    </message>
    <message>
        <source>&amp;y</source>
        <translation>&amp;y</translation>
    </message>
    <message>
        <source>Pixels down (negative: up)</source>
        <translation>Pixel nach unten (negativ: nach oben)</translation>
    </message>
    <message>
        <source>Add pixels:</source>
        <translation>Pixel anfügen:</translation>
    </message>
    <message>
        <source>Transparent pixels added on each side; a negative number cuts that many</source>
        <translation>Transparente Pixel je Seite; eine negative Zahl schneidet so viele ab</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Links</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translation>&amp;Oben</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Rechts</translation>
    </message>
    <message>
        <source>&amp;Bottom</source>
        <translation>&amp;Unten</translation>
    </message>
    <message>
        <source>Keep the rows at the:</source>
        <translation>Ausrichtung:</translation>
    </message>
    <message>
        <source>Rows are added above each shorter glyph</source>
        <translation>Zeilen werden über jeder kürzeren Glyphe ergänzt</translation>
    </message>
    <message>
        <source>Rows are added below each shorter glyph</source>
        <translation>Zeilen werden unter jeder kürzeren Glyphe ergänzt</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Wert:</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>&amp;Farbe:</translation>
    </message>
    <message>
        <source>Choose the colour</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>&amp;Method:</source>
        <translation>&amp;Verfahren:</translation>
    </message>
    <message>
        <source>2× blocks</source>
        <translation>2×-Blöcke</translation>
    </message>
    <message>
        <source>3× blocks</source>
        <translation>3×-Blöcke</translation>
    </message>
    <message>
        <source>4× blocks</source>
        <translation>4×-Blöcke</translation>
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
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Vorher</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Nachher</translation>
    </message>
</context>
<context>
    <name>glyvern</name>
    <message>
        <source>An editor for the bitmap fonts of a game client&apos;s font file.</source>
        <translation>Ein Editor für die Bitmap-Schriften der Schriftdatei eines Spiel-Clients.</translation>
    </message>
    <message>
        <source>The font files to open, each in its own window.</source>
        <translation>Die zu öffnenden Schriftdateien, jede in einem eigenen Fenster.</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genug Speicher</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>code %1</source>
        <comment>a glyph without a character</comment>
        <translation>Code %1</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <comment>a code page&apos;s number and script</comment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos;</source>
        <extracomment>The quotation marks around a glyph&apos;s character wherever the editor names one: in undo steps (&quot;Cut &apos;A&apos;&quot;), window titles and the Glyph Editor&apos;s status line. %1 is the character.</extracomment>
        <translation>„%1“</translation>
    </message>
</context>
<context>
    <name>glyvern::FontWindows</name>
    <message>
        <source>%1: its recovery point cannot be read</source>
        <translation>%1: Wiederherstellungspunkt nicht lesbar</translation>
    </message>
</context>
<context>
    <name>glyvern::Guide</name>
    <message>
        <source>The user guide is not installed with this copy of Glyvern. It was looked for in:
%1</source>
        <translation>Das Benutzerhandbuch ist mit dieser Kopie von Glyvern nicht installiert. Gesucht wurde in:
%1</translation>
    </message>
    <message>
        <source>No web browser could be started to show the user guide. Open this file in your browser:
%1</source>
        <translation>Es konnte kein Webbrowser gestartet werden, um das Benutzerhandbuch anzuzeigen. Öffnen Sie diese Datei in Ihrem Browser:
%1</translation>
    </message>
</context>
<context>
    <name>glyvern::PreviewCanvas</name>
    <message>
        <source>%1 vs  %2</source>
        <comment>a set&apos;s line in the compared file</comment>
        <translation>%1 vs.  %2</translation>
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
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>Primary Colour</source>
        <translation>Primärfarbe</translation>
    </message>
    <message>
        <source>Secondary Colour</source>
        <translation>Sekundärfarbe</translation>
    </message>
    <message>
        <source>(%1, %2)  %3    </source>
        <translation>(%1, %2)  %3    </translation>
    </message>
    <message>
        <source>Fit (%1×)</source>
        <translation>Einpassen (%1×)</translation>
    </message>
    <message>
        <source>Code %1, %2 × %3</source>
        <translation>Code %1, %2 × %3</translation>
    </message>
    <message>
        <source>%1 (code %2)</source>
        <comment>a glyph&apos;s character in quotes, then its character code</comment>
        <translation>%1 (Code %2)</translation>
    </message>
    <message>
        <source>%1 in %2 — %3</source>
        <comment>the glyph, its font file, then this window&apos;s name</comment>
        <translation>%1 in %2 — %3</translation>
    </message>
    <message>
        <source>%1 (differs)</source>
        <extracomment>%1 is the compared font&apos;s file name</extracomment>
        <translation>%1 (weicht ab)</translation>
    </message>
    <message>
        <source>Pencil on %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>Stift auf %1</translation>
    </message>
    <message>
        <source>Eraser on %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>Radierer auf %1</translation>
    </message>
    <message>
        <source>Line on %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>Linie auf %1</translation>
    </message>
    <message>
        <source>Rectangle on %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>Rechteck auf %1</translation>
    </message>
    <message>
        <source>Fill on %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>Füllen in %1</translation>
    </message>
    <message>
        <source>Resize on %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>Größe von %1 ändern</translation>
    </message>
    <message>
        <source>Flip horizontally on %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>%1 horizontal spiegeln</translation>
    </message>
    <message>
        <source>Flip vertically on %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>%1 vertikal spiegeln</translation>
    </message>
    <message>
        <source>Crop on %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>%1 auf Inhalt zuschneiden</translation>
    </message>
    <message>
        <source>Shift on %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>%1 verschieben</translation>
    </message>
    <message>
        <source>Code %1 %2, %3 × %4</source>
        <extracomment>The code, its character in quotes (as the text for a quoted character puts it), the glyph&apos;s width and height</extracomment>
        <translation>Code %1 %2, %3 × %4</translation>
    </message>
</context>
<context>
    <name>glyvern::TfrmLetterEditor</name>
    <message>
        <source>Selected &amp;glyphs</source>
        <translation>Ausgewählte &amp;Glyphen</translation>
    </message>
    <message>
        <source>&amp;Current set (%1)</source>
        <translation>A&amp;ktueller Satz (%1)</translation>
    </message>
    <message>
        <source>Recolour all sets</source>
        <translation>Alle Sätze umfärben</translation>
    </message>
    <message>
        <source>Recolour set %1</source>
        <translation>Satz %1 umfärben</translation>
    </message>
    <message>
        <source>A colour of glyph &apos;A&apos;</source>
        <translation>Eine Farbe der Glyphe „A“</translation>
    </message>
    <message>
        <source>No colours: every pixel is transparent.</source>
        <translation>Keine Farben: alle Pixel sind transparent.</translation>
    </message>
    <message>
        <source>%1 (kept)</source>
        <translation>%1 (behalten)</translation>
    </message>
    <message>
        <source>New colour for %1</source>
        <translation>Neue Farbe für %1</translation>
    </message>
    <message numerus="yes">
        <source>Selected &amp;glyphs (%n)</source>
        <translation>
            <numerusform>Ausgewählte &amp;Glyphe (%n)</numerusform>
            <numerusform>Ausgewählte &amp;Glyphen (%n)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Recolour %n glyphs of set %1</source>
        <translation>
            <numerusform>%n Glyphe von Satz %1 umfärben</numerusform>
            <numerusform>%n Glyphen von Satz %1 umfärben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %1 most used colours; %n more are not listed.</source>
        <translation>
            <numerusform>Die %1 häufigsten Farben; %n weitere ist nicht aufgeführt.</numerusform>
            <numerusform>Die %1 häufigsten Farben; %n weitere sind nicht aufgeführt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n colours, by pixels.</source>
        <translation>
            <numerusform>%n Farbe, nach Pixelzahl.</numerusform>
            <numerusform>%n Farben, nach Pixelzahl.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n colours; glyph &apos;A&apos; first, then by pixels.</source>
        <translation>
            <numerusform>%n Farbe; zuerst Glyphe „A“, dann nach Pixelzahl.</numerusform>
            <numerusform>%n Farben; zuerst Glyphe „A“, dann nach Pixelzahl.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pixels would become 0x0000 and so transparent; they become 0x0421 (red, green and blue 1) instead.</source>
        <translation>
            <numerusform>%n Pixel würde 0x0000 und damit transparent; es wird stattdessen 0x0421 (Rot, Grün und Blau 1).</numerusform>
            <numerusform>%n Pixel würden 0x0000 und damit transparent; sie werden stattdessen 0x0421 (Rot, Grün und Blau 1).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>glyvern::TfrmMain</name>
    <message>
        <source>Recovered changes</source>
        <extracomment>An undo step&apos;s name, which &quot;&amp;Undo %1&quot; and &quot;&amp;Redo %1&quot; put in</extracomment>
        <translation>Wiederhergestellte Änderungen</translation>
    </message>
    <message>
        <source>Render set from font</source>
        <extracomment>An undo step&apos;s name, which &quot;&amp;Undo %1&quot; and &quot;&amp;Redo %1&quot; put in</extracomment>
        <translation>Satz aus Schrift rendern</translation>
    </message>
    <message>
        <source>Paste set into set %1</source>
        <extracomment>An undo step&apos;s name, which &quot;&amp;Undo %1&quot; and &quot;&amp;Redo %1&quot; put in</extracomment>
        <translation>Satz in Satz %1 einfügen</translation>
    </message>
    <message>
        <source>A font file...</source>
        <translation>Eine Schriftdatei...</translation>
    </message>
    <message>
        <source>Compare with</source>
        <translation>Vergleichen mit</translation>
    </message>
    <message>
        <source>Compare %1 with:</source>
        <translation>%1 vergleichen mit:</translation>
    </message>
    <message>
        <source>Compared with %1: no differences</source>
        <translation>Verglichen mit %1: keine Unterschiede</translation>
    </message>
    <message>
        <source>Set %1 differs from the compared file</source>
        <translation>Satz %1 weicht von der Vergleichsdatei ab</translation>
    </message>
    <message>
        <source>Take %1 from compared file</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>%1 aus Vergleichsdatei übernehmen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Glyvern opens one font file at a time; these were not opened:
%1</source>
        <translation>Glyvern öffnet jeweils eine Schriftdatei; nicht geöffnet wurden:
%1</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Would you like to save changes?</source>
        <translation>Änderungen speichern?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Load BMP into %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>BMP in %1 laden</translation>
    </message>
    <message>
        <source>Cut %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>%1 ausschneiden</translation>
    </message>
    <message>
        <source>Paste into %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>In %1 einfügen</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>%1 löschen</translation>
    </message>
    <message>
        <source>Drop into %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>In %1 ablegen</translation>
    </message>
    <message>
        <source>Swap %1 and %2</source>
        <extracomment>The glyphs dragged from and dropped on, in quotes (&apos;A&apos;)</extracomment>
        <translation>%1 und %2 tauschen</translation>
    </message>
    <message>
        <source>Copy %1 to %2</source>
        <extracomment>The glyph dragged and the one it is dropped on, in quotes (&apos;A&apos;)</extracomment>
        <translation>%1 nach %2 kopieren</translation>
    </message>
    <message>
        <source>Copy %1 of %2 to %3</source>
        <extracomment>The glyph dragged, in quotes (&apos;A&apos;), the file of the window it came from, and the glyph it is dropped on</extracomment>
        <translation>%1 aus %2 nach %3 kopieren</translation>
    </message>
    <message>
        <source>Drop %1 into %2</source>
        <extracomment>The picture&apos;s file name, then the glyph it went into, in quotes (&apos;A&apos;)</extracomment>
        <translation>%1 in %2 ablegen</translation>
    </message>
    <message>
        <source>Save pictures into</source>
        <translation>Bilder speichern in</translation>
    </message>
    <message>
        <source>Import set sheet into set %1</source>
        <extracomment>An undo step&apos;s name, which &quot;&amp;Undo %1&quot; and &quot;&amp;Redo %1&quot; put in</extracomment>
        <translation>Tafel in Satz %1 importieren</translation>
    </message>
    <message>
        <source>%1 and %2: the files are the same file</source>
        <translation>%1 und %2: das ist dieselbe Datei</translation>
    </message>
    <message numerus="yes">
        <source>Compared with %1: only the headers of %n sets differ</source>
        <translation>
            <numerusform>Verglichen mit %1: nur der Header von %n Satz weicht ab</numerusform>
            <numerusform>Verglichen mit %1: nur die Header von %n Sätzen weichen ab</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Compared with %1: %n glyphs in %2 differ</source>
        <translation>
            <numerusform>Verglichen mit %1: %n Glyphe in %2 weicht ab</numerusform>
            <numerusform>Verglichen mit %1: %n Glyphen in %2 weichen ab</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sets</source>
        <comment>in &apos;Compared with ...: N glyphs in &lt;N sets&gt; differ&apos;</comment>
        <translation>
            <numerusform>%n Satz</numerusform>
            <numerusform>%n Sätzen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 no longer exists; it was removed from the recent files</source>
        <translation>%1 existiert nicht mehr; aus den zuletzt geöffneten Dateien entfernt</translation>
    </message>
    <message>
        <source>%1 is the open font file; choose another name for the picture</source>
        <translation>%1 ist die geöffnete Schriftdatei; bitte anderen Namen für das Bild wählen</translation>
    </message>
    <message numerus="yes">
        <source>%n glyphs from %1</source>
        <extracomment>The glyphs an undo step works on, from the first selected one, which %1 names in quotes (&apos;A&apos;); the undo steps&apos; texts put this where they have the glyphs</extracomment>
        <translation>
            <numerusform>%n Glyphe ab %1</numerusform>
            <numerusform>%n Glyphen ab %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The window the glyph was dragged from has closed or holds another font file now; nothing was dropped</source>
        <translation>Das Fenster, aus dem die Glyphe gezogen wurde, ist geschlossen oder enthält jetzt eine andere Schriftdatei; nichts abgelegt</translation>
    </message>
    <message numerus="yes">
        <source>Drop %n glyphs into %1</source>
        <extracomment>%1 is the glyph of the cell they are dropped on, in quotes (&apos;A&apos;)</extracomment>
        <translation>
            <numerusform>%n Glyphe in %1 ablegen</numerusform>
            <numerusform>%n Glyphen in %1 ablegen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy %n glyphs to %1</source>
        <extracomment>%1 is the glyph of the cell they are dropped on, in quotes (&apos;A&apos;)</extracomment>
        <translation>
            <numerusform>%n Glyphe nach %1 kopieren</numerusform>
            <numerusform>%n Glyphen nach %1 kopieren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n glyphs dropped at code %1 would run to code %2: code %3 does not fit (codes run to 255); nothing was dropped</source>
        <translation>
            <numerusform>%n Glyphe ab Code %1 würde bis Code %2 reichen: Code %3 passt nicht (Codes gehen bis 255); nichts abgelegt</numerusform>
            <numerusform>%n Glyphen ab Code %1 würden bis Code %2 reichen: Code %3 passt nicht (Codes gehen bis 255); nichts abgelegt</numerusform>
        </translation>
    </message>
    <message>
        <source>%1[*] (%2) - %3</source>
        <comment>the file, its code page and the program</comment>
        <translation>%1[*] (%2) - %3</translation>
    </message>
    <message>
        <source>%1 has changes that are not saved.</source>
        <translation>%1 enthält Änderungen, die noch nicht gespeichert sind.</translation>
    </message>
    <message>
        <source>Recolour selection...</source>
        <translation>Auswahl umfärben...</translation>
    </message>
    <message>
        <source>Recolour set...</source>
        <translation>Satz umfärben...</translation>
    </message>
    <message>
        <source>R&amp;ecolour selection...</source>
        <translation>Auswahl &amp;umfärben...</translation>
    </message>
    <message>
        <source>R&amp;ecolour set...</source>
        <translation>Satz &amp;umfärben...</translation>
    </message>
    <message numerus="yes">
        <source>%1 is not a whole font file: it holds %Ln bytes, fewer than the %2 its ten sets need. What is missing shows as empty glyphs, and saving writes every set whole.</source>
        <extracomment>%1 is the file&apos;s name, %Ln the bytes it holds, %2 the bytes its ten sets need</extracomment>
        <translation>
            <numerusform>%1 ist keine vollständige Schriftdatei: Die Datei enthält %Ln Byte, weniger als die %2, die ihre zehn Sätze brauchen. Was fehlt, erscheint als leere Glyphen, und beim Speichern wird jeder Satz vollständig geschrieben.</numerusform>
            <numerusform>%1 ist keine vollständige Schriftdatei: Die Datei enthält %Ln Byte, weniger als die %2, die ihre zehn Sätze brauchen. Was fehlt, erscheint als leere Glyphen, und beim Speichern wird jeder Satz vollständig geschrieben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is not a font file: it holds %Ln bytes, fewer than the %2 the ten sets of a font file need. It is shown as empty glyphs, and saving writes it as a whole font file.</source>
        <extracomment>%1 is the file&apos;s name, %Ln the bytes it holds, %2 the bytes ten sets need</extracomment>
        <translation>
            <numerusform>%1 ist keine Schriftdatei: Die Datei enthält %Ln Byte, weniger als die %2, die die zehn Sätze einer Schriftdatei brauchen. Sie erscheint als leere Glyphen, und beim Speichern wird eine vollständige Schriftdatei daraus.</numerusform>
            <numerusform>%1 ist keine Schriftdatei: Die Datei enthält %Ln Byte, weniger als die %2, die die zehn Sätze einer Schriftdatei brauchen. Sie erscheint als leere Glyphen, und beim Speichern wird eine vollständige Schriftdatei daraus.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is not a complete font file: its sets take %n bytes, but it holds %2. It may be cut short, or not a font file at all; nothing was compared</source>
        <extracomment>%n is the bytes the file&apos;s sets need, %1 the file, %2 the bytes it holds</extracomment>
        <translation>
            <numerusform>%1 ist keine vollständige Schriftdatei: Die Sätze darin belegen %n Byte, die Datei enthält aber nur %2. Vielleicht ist sie abgeschnitten oder gar keine Schriftdatei; es wurde nichts verglichen</numerusform>
            <numerusform>%1 ist keine vollständige Schriftdatei: Die Sätze darin belegen %n Bytes, die Datei enthält aber nur %2. Vielleicht ist sie abgeschnitten oder gar keine Schriftdatei; es wurde nichts verglichen</numerusform>
        </translation>
    </message>
    <message>
        <source>Shift on %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>%1 verschieben</translation>
    </message>
    <message>
        <source>Flip horizontally on %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>%1 horizontal spiegeln</translation>
    </message>
    <message>
        <source>Flip vertically on %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>%1 vertikal spiegeln</translation>
    </message>
    <message>
        <source>Crop to ink on %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>%1 auf Inhalt zuschneiden</translation>
    </message>
    <message>
        <source>Pad on %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>Rand zu %1 hinzufügen</translation>
    </message>
    <message>
        <source>Same height on %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>%1 auf gleiche Höhe bringen</translation>
    </message>
    <message>
        <source>Outline on %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>%1 mit Kontur versehen</translation>
    </message>
    <message>
        <source>Shadow on %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>%1 mit Schatten versehen</translation>
    </message>
    <message>
        <source>Bold on %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>%1 fett machen</translation>
    </message>
    <message>
        <source>Italic on %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>%1 kursiv stellen</translation>
    </message>
    <message>
        <source>Scale on %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>%1 skalieren</translation>
    </message>
    <message numerus="yes">
        <source>Drop %n pictures into %1 to %2</source>
        <extracomment>The first and the last glyph the pictures went into, in quotes (&apos;A&apos;)</extracomment>
        <translation>
            <numerusform>%n Bild in %1 bis %2 ablegen</numerusform>
            <numerusform>%n Bilder in %1 bis %2 ablegen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>glyvern::TfrmPreview</name>
    <message>
        <source>Under each set&apos;s line, the same set of %1</source>
        <translation>Unter der Zeile jedes Satzes derselbe Satz aus %1</translation>
    </message>
    <message>
        <source>Compare the font with another (File &gt; Compare with...) to see the other font&apos;s line under each set&apos;s</source>
        <translation>Mit einer anderen Schrift vergleichen (Datei &gt; Vergleichen mit...), um deren Zeile unter der jedes Satzes zu sehen</translation>
    </message>
    <message>
        <source>No font loaded.</source>
        <translation>Keine Schrift geladen.</translation>
    </message>
    <message>
        <source>Type a text to see it in the font.</source>
        <translation>Text eingeben, um ihn in der Schrift zu sehen.</translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <translation>%1 × %2 Pixel</translation>
    </message>
    <message>
        <source>  vs: %1</source>
        <translation>  Vergleich: %1</translation>
    </message>
    <message>
        <source>the compared font</source>
        <translation>die Vergleichsschrift</translation>
    </message>
    <message>
        <source>  No glyph for: %1</source>
        <translation>  Keine Glyphe für: %1</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Save image writes .png or .bmp pictures, not .%1</source>
        <translation>Bild speichern schreibt .png- oder .bmp-Bilder, keine .%1</translation>
    </message>
    <message>
        <source>%1 is the open font file; choose another name</source>
        <translation>%1 ist die geöffnete Schriftdatei; bitte anderen Namen wählen</translation>
    </message>
    <message>
        <source>%1 is the compared font file; choose another name</source>
        <translation>%1 ist die Vergleichsdatei; bitte anderen Namen wählen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>%1 - Preview</source>
        <comment>the font file, then this window</comment>
        <translation>%1 - Vorschau</translation>
    </message>
</context>
<context>
    <name>glyvern::TfrmRecover</name>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>The original file has changed since</source>
        <translation>Originaldatei seitdem geändert</translation>
    </message>
    <message>
        <source>Over 30 days old: Later keeps it only until the next start</source>
        <translation>Über 30 Tage alt: Später behält es nur bis zum nächsten Start</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message numerus="yes">
        <source>%n glyphs</source>
        <translation>
            <numerusform>%n Glyphe</numerusform>
            <numerusform>%n Glyphen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n header bytes</source>
        <translation>
            <numerusform>%n Header-Byte</numerusform>
            <numerusform>%n Header-Bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>glyvern::TfrmRenderFont</name>
    <message>
        <source>; the font lacks %1, left as they are</source>
        <translation>; der Schrift fehlen %1, bleiben unverändert</translation>
    </message>
    <message>
        <source>Font file</source>
        <translation>Schriftartdatei</translation>
    </message>
    <message>
        <source>Fonts (*.ttf *.otf *.ttc *.otc *.bdf *.pcf *.pcf.gz *.fon *.fnt *.otb)</source>
        <translation>Schriften (*.ttf *.otf *.ttc *.otc *.bdf *.pcf *.pcf.gz *.fon *.fnt *.otb)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n glyphs, line %2, baseline %3</source>
        <translation>
            <numerusform>%1: %n Glyphe, Zeile %2, Grundlinie %3</numerusform>
            <numerusform>%1: %n Glyphen, Zeile %2, Grundlinie %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Render set %1 from font</source>
        <translation>Satz %1 aus Schrift rendern</translation>
    </message>
</context>
<context>
    <name>glyvern::TfrmResizeGlyph</name>
    <message>
        <source>Resize Glyph</source>
        <translation>Glyphengröße ändern</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Breite:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Höhe:</translation>
    </message>
    <message>
        <source>Anchor:</source>
        <translation>Anker:</translation>
    </message>
    <message>
        <source>Keep the contents at the top left</source>
        <translation>Inhalt oben links verankern</translation>
    </message>
    <message>
        <source>Keep the contents at the top</source>
        <translation>Inhalt oben verankern</translation>
    </message>
    <message>
        <source>Keep the contents at the top right</source>
        <translation>Inhalt oben rechts verankern</translation>
    </message>
    <message>
        <source>Keep the contents at the left</source>
        <translation>Inhalt links verankern</translation>
    </message>
    <message>
        <source>Keep the contents in the middle</source>
        <translation>Inhalt in der Mitte verankern</translation>
    </message>
    <message>
        <source>Keep the contents at the right</source>
        <translation>Inhalt rechts verankern</translation>
    </message>
    <message>
        <source>Keep the contents at the bottom left</source>
        <translation>Inhalt unten links verankern</translation>
    </message>
    <message>
        <source>Keep the contents at the bottom</source>
        <translation>Inhalt unten verankern</translation>
    </message>
    <message>
        <source>Keep the contents at the bottom right</source>
        <translation>Inhalt unten rechts verankern</translation>
    </message>
</context>
<context>
    <name>glyvern::TfrmSheetCell</name>
    <message>
        <source>At least %1 × %2 pixels: one more than the widest and the tallest glyph of this set.</source>
        <translation>Mindestens %1 × %2 Pixel: eins mehr als die breiteste und die höchste Glyphe dieses Satzes.</translation>
    </message>
</context>
<context>
    <name>glyvern::TfrmTransform</name>
    <message>
        <source>Shift</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Flip horizontally</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Crop to ink</source>
        <translation>Auf Inhalt zuschneiden</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>Rand hinzufügen</translation>
    </message>
    <message>
        <source>Same height</source>
        <translation>Gleiche Höhe</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Kontur</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Scale set</source>
        <translation>Satz skalieren</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Versatz:</translation>
    </message>
    <message>
        <source>&amp;Thickness:</source>
        <translation>&amp;Dicke:</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>&amp;Slant: one pixel right every</source>
        <translation>&amp;Neigung: 1 Pixel nach rechts alle</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>%1 colour</source>
        <translation>%1: Farbe</translation>
    </message>
    <message>
        <source>%1: choose another colour</source>
        <translation>%1: andere Farbe wählen</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skalieren</translation>
    </message>
</context>
<context>
    <name>glyvern::UndoActions</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>%1 is the name of the step it undoes, as the texts naming undo steps put it (&quot;Cut &apos;A&apos;&quot;, &quot;Bold on 3 glyphs from &apos;A&apos;&quot;, &quot;Render set from font&quot;): with those it makes one phrase, by a colon here or by names in the form this verb takes</extracomment>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>%1 is the name of the step it redoes, as the texts naming undo steps put it (&quot;Cut &apos;A&apos;&quot;, &quot;Bold on 3 glyphs from &apos;A&apos;&quot;, &quot;Render set from font&quot;): with those it makes one phrase, by a colon here or by names in the form this verb takes</extracomment>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
</context>
</TS>
