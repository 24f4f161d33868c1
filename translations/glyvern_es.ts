<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CodePages</name>
    <message>
        <source>Thai</source>
        <translation>Tailandés</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Centroeuropeo</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Cirílico</translation>
    </message>
    <message>
        <source>Western European</source>
        <translation>Europeo occidental</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Griego</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebreo</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Árabe</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>Báltico</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamita</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Fonts.mul|Fonts.mul|All files (*.*)|*.*</source>
        <translation>Fonts.mul|Fonts.mul|Todos los archivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>BMP picture (*.bmp)|*.bmp</source>
        <translation>Imagen BMP (*.bmp)|*.bmp</translation>
    </message>
    <message>
        <source>PNG picture (*.png)|*.png</source>
        <translation>Imagen PNG (*.png)|*.png</translation>
    </message>
    <message>
        <source>Pictures (*.bmp *.png)|*.bmp;*.png|BMP picture (*.bmp)|*.bmp|PNG picture (*.png)|*.png</source>
        <translation>Imágenes (*.bmp *.png)|*.bmp;*.png|Imagen BMP (*.bmp)|*.bmp|Imagen PNG (*.png)|*.png</translation>
    </message>
    <message>
        <source>PNG picture (*.png)|*.png|BMP picture (*.bmp)|*.bmp</source>
        <translation>Imagen PNG (*.png)|*.png|Imagen BMP (*.bmp)|*.bmp</translation>
    </message>
</context>
<context>
    <name>GlyphClipboard</name>
    <message>
        <source>The glyphs on the clipboard are damaged; nothing was pasted</source>
        <translation>Los glifos del portapapeles están dañados; no se pegó nada</translation>
    </message>
    <message>
        <source>The clipboard holds no picture that can be pasted</source>
        <translation>El portapapeles no contiene ninguna imagen que se pueda pegar</translation>
    </message>
    <message>
        <source>The clipboard holds no glyph or picture to paste</source>
        <translation>El portapapeles no contiene ningún glifo ni imagen para pegar</translation>
    </message>
    <message>
        <source>The clipboard holds no font set to paste</source>
        <translation>El portapapeles no contiene ningún conjunto para pegar</translation>
    </message>
    <message>
        <source>The font set on the clipboard is damaged; nothing was pasted</source>
        <translation>El conjunto del portapapeles está dañado; no se pegó nada</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Invalid picture size: %1 × %2 pixels</source>
        <translation>Tamaño de imagen no válido: %1 × %2 píxeles</translation>
    </message>
    <message>
        <source>Picture is %1 × %2 pixels; pictures needing more than 256 MiB of memory are not supported</source>
        <translation>La imagen mide %1 × %2 píxeles; no se admiten imágenes que necesiten más de 256 MiB de memoria</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>bit fields</source>
        <translation>campos de bits</translation>
    </message>
    <message>
        <source>alpha bit fields</source>
        <translation>campos de bits con alfa</translation>
    </message>
    <message>
        <source>type %1</source>
        <translation>tipo %1</translation>
    </message>
    <message numerus="yes">
        <source>%n bits per pixel</source>
        <translation>
            <numerusform>%n bit por píxel</numerusform>
            <numerusform>%n bits por píxel</numerusform>
        </translation>
    </message>
    <message>
        <source>Unsupported bitmap compression: %1</source>
        <translation>Compresión de mapa de bits no admitida: %1</translation>
    </message>
    <message>
        <source>Unsupported bitmap depth: %1</source>
        <translation>Profundidad de mapa de bits no admitida: %1</translation>
    </message>
    <message>
        <source>Unsupported bitmap: %1 compression at %2</source>
        <translation>Mapa de bits no admitido: compresión %1 con %2</translation>
    </message>
    <message>
        <source>Unsupported bitmap header size: %1 bytes</source>
        <translation>Tamaño de cabecera de mapa de bits no admitido (en bytes): %1</translation>
    </message>
    <message>
        <source>Picture is too large for a BMP file</source>
        <translation>La imagen es demasiado grande para un archivo BMP</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>No se puede abrir el archivo %1: %2</translation>
    </message>
    <message>
        <source>Cannot create file %1: %2</source>
        <translation>No se puede crear el archivo %1: %2</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>No se puede crear el archivo %1</translation>
    </message>
    <message>
        <source>Cannot read file %1: %2</source>
        <translation>No se puede leer el archivo %1: %2</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2</source>
        <translation>No se puede escribir el archivo %1: %2</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2; the file may now be incomplete</source>
        <translation>No se puede escribir el archivo %1: %2; es posible que el archivo haya quedado incompleto</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Error de lectura del flujo</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>La imagen de mapa de bits no es válida</translation>
    </message>
    <message>
        <source>PNG image is not valid: %1</source>
        <translation>La imagen PNG no es válida: %1</translation>
    </message>
    <message>
        <source>PNG picture is too large: pictures needing more than 256 MiB of memory are not supported</source>
        <translation>La imagen PNG es demasiado grande: no se admiten imágenes que necesiten más de 256 MiB de memoria</translation>
    </message>
    <message>
        <source>PNG file has a chunk larger than %1 MiB, which is not supported</source>
        <translation>El archivo PNG tiene un bloque de más de %1 MiB, lo que no se admite</translation>
    </message>
    <message>
        <source>The picture cannot be written as PNG: %1</source>
        <translation>No se puede escribir la imagen como PNG: %1</translation>
    </message>
    <message>
        <source>A picture of %1 × %2 pixels cannot be written as PNG</source>
        <translation>No se puede escribir como PNG una imagen de %1 × %2 píxeles</translation>
    </message>
    <message>
        <source>Picture is %1 × %2 pixels; a glyph can be at most %3 × %4</source>
        <translation>La imagen mide %1 × %2 píxeles; un glifo puede medir como máximo %3 × %4</translation>
    </message>
    <message>
        <source>A sheet cell can be at most %1 × %2 pixels, not %3 × %4</source>
        <translation>Una celda de la hoja puede medir como máximo %1 × %2 píxeles, no %3 × %4</translation>
    </message>
    <message>
        <source>A sheet cell of this set must be at least %1 × %2 pixels, not %3 × %4</source>
        <translation>Una celda de la hoja de este conjunto debe medir al menos %1 × %2 píxeles, no %3 × %4</translation>
    </message>
    <message>
        <source>This set uses every colour, so a sheet has none left for outside its glyphs</source>
        <translation>Este conjunto usa todos los colores, así que la hoja no tiene ninguno libre para el fondo fuera de los glifos</translation>
    </message>
    <message>
        <source>%1: the glyph of code %2 would be %3 × %4 pixels; a glyph can be at most %5 × %6</source>
        <translation>%1: el glifo del código %2 mediría %3 × %4 píxeles; un glifo puede medir como máximo %5 × %6</translation>
    </message>
    <message>
        <source>%1 is %2 × %3 pixels; a sheet must be 16 columns × 14 rows of equal cells of at most %4 × %5 pixels (a multiple of 16 wide and of 14 high)</source>
        <translation>%1 mide %2 × %3 píxeles; una hoja debe tener 16 columnas × 14 filas de celdas iguales de como máximo %4 × %5 píxeles (un ancho múltiplo de 16 y un alto múltiplo de 14)</translation>
    </message>
    <message>
        <source>%1: the bottom-right pixel (in the cell of code %2), which gives the colour outside the glyphs, is transparent or black, which glyphs use too; it must be a colour of its own</source>
        <translation>%1: el píxel inferior derecho (en la celda del código %2), que indica el color fuera de los glifos, es transparente o negro, colores que también usan los glifos; debe ser un color propio</translation>
    </message>
    <message>
        <source>The recolouring needs a FROM=TO pair</source>
        <translation>El recoloreado necesita un par FROM=TO</translation>
    </message>
    <message>
        <source>A recolouring&apos;s FROM must be 0x0000 to 0x7fff, not %1</source>
        <translation>El FROM de un recoloreado debe estar entre 0x0000 y 0x7fff, no %1</translation>
    </message>
    <message>
        <source>A recolouring&apos;s TO must be 0x0000 to 0x7fff, not %1</source>
        <translation>El TO de un recoloreado debe estar entre 0x0000 y 0x7fff, no %1</translation>
    </message>
    <message>
        <source>The recolouring cannot recolour 0x0000, which is transparent and stays so</source>
        <translation>El recoloreado no puede cambiar 0x0000, que es transparente y sigue siéndolo</translation>
    </message>
    <message>
        <source>The recolouring recolours %1 twice</source>
        <translation>El recoloreado cambia %1 dos veces</translation>
    </message>
    <message>
        <source>%1 needs %2, as %1 %3</source>
        <translation>%1 necesita %2, así: %1 %3</translation>
    </message>
    <message>
        <source>%1 takes %2, as %1 %3, not &apos;%4&apos;</source>
        <translation>%1 admite %2, así: %1 %3, no «%4»</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a colour; write #RRGGBB or a 5-5-5 word as 0x7FFF</source>
        <translation>%1: «%2» no es un color; escriba #RRGGBB o una palabra 5-5-5 como 0x7FFF</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an operation; the operations are shift, flip, crop, pad, same-height, outline, shadow, bold, italic, scale, scale2x, scale3x and recolour</source>
        <translation>«%1» no es una operación; las operaciones son shift, flip, crop, pad, same-height, outline, shadow, bold, italic, scale, scale2x, scale3x y recolour</translation>
    </message>
    <message>
        <source>Code %1 would be %2x%3 pixels after %4, more than the 255 a glyph&apos;s side can be</source>
        <translation>El código %1 mediría %2x%3 píxeles tras %4, más de los 255 que puede medir el lado de un glifo</translation>
    </message>
    <message>
        <source>The shift&apos;s DX must be %1 to %2, not %3</source>
        <translation>El DX del desplazamiento debe estar entre %1 y %2, no %3</translation>
    </message>
    <message>
        <source>The shift&apos;s DY must be %1 to %2, not %3</source>
        <translation>El DY del desplazamiento debe estar entre %1 y %2, no %3</translation>
    </message>
    <message>
        <source>The padding&apos;s left must be %1 to %2, not %3</source>
        <translation>El margen izquierdo debe estar entre %1 y %2, no %3</translation>
    </message>
    <message>
        <source>The padding&apos;s top must be %1 to %2, not %3</source>
        <translation>El margen superior debe estar entre %1 y %2, no %3</translation>
    </message>
    <message>
        <source>The padding&apos;s right must be %1 to %2, not %3</source>
        <translation>El margen derecho debe estar entre %1 y %2, no %3</translation>
    </message>
    <message>
        <source>The padding&apos;s bottom must be %1 to %2, not %3</source>
        <translation>El margen inferior debe estar entre %1 y %2, no %3</translation>
    </message>
    <message>
        <source>The outline&apos;s width must be %1 to %2, not %3</source>
        <translation>El grosor del contorno debe estar entre %1 y %2, no %3</translation>
    </message>
    <message>
        <source>The outline&apos;s colour must be 0x0000 to 0x7fff, not %1</source>
        <translation>El color del contorno debe estar entre 0x0000 y 0x7fff, no %1</translation>
    </message>
    <message>
        <source>The shadow&apos;s DX must be %1 to %2, not %3</source>
        <translation>El DX de la sombra debe estar entre %1 y %2, no %3</translation>
    </message>
    <message>
        <source>The shadow&apos;s DY must be %1 to %2, not %3</source>
        <translation>El DY de la sombra debe estar entre %1 y %2, no %3</translation>
    </message>
    <message>
        <source>The shadow&apos;s colour must be 0x0000 to 0x7fff, not %1</source>
        <translation>El color de la sombra debe estar entre 0x0000 y 0x7fff, no %1</translation>
    </message>
    <message>
        <source>The italic&apos;s K must be %1 to %2, not %3</source>
        <translation>La K de la cursiva debe estar entre %1 y %2, no %3</translation>
    </message>
    <message>
        <source>The scale must be %1 to %2, not %3</source>
        <translation>La escala debe estar entre %1 y %2, no %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a colour: colours are 0x0000 to 0x7fff, and each pixel keeps its own bit 15</source>
        <translation>«%1» no es un color: los colores van de 0x0000 a 0x7fff, y cada píxel conserva su propio bit 15</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a colour written as 0x7fff or #rrggbb</source>
        <translation>«%1» no es un color escrito como 0x7fff o #rrggbb</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a FROM=TO pair such as 0x7fff=0x7c00 or #ffffff=#ffd700</source>
        <translation>«%1» no es un par FROM=TO como 0x7fff=0x7c00 o #ffffff=#ffd700</translation>
    </message>
    <message>
        <source>&apos;%1&apos; recolours 0x0000, which is transparent and stays so</source>
        <translation>«%1» recolorea 0x0000, que es transparente y sigue siéndolo</translation>
    </message>
    <message>
        <source>colour %1 is recoloured twice (&apos;%2&apos; and &apos;%3&apos;)</source>
        <translation>el color %1 se recolorea dos veces («%2» y «%3»)</translation>
    </message>
    <message>
        <source>the font cannot be drawn at %1 pixels</source>
        <translation>la fuente no se puede dibujar a %1 píxeles</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>cannot start FreeType</source>
        <translation>no se puede iniciar FreeType</translation>
    </message>
    <message>
        <source>%1 has no face %2</source>
        <translation>%1 no tiene el estilo %2</translation>
    </message>
    <message>
        <source>%1 is not a font FreeType can read</source>
        <translation>%1 no es una fuente que FreeType pueda leer</translation>
    </message>
    <message>
        <source>%1 is a bitmap font without a size FreeType can select</source>
        <translation>%1 es una fuente de mapa de bits sin ningún tamaño que FreeType pueda seleccionar</translation>
    </message>
    <message>
        <source>%1 has no Unicode character map</source>
        <translation>%1 no tiene mapa de caracteres Unicode</translation>
    </message>
    <message>
        <source>The pixel size must be %1 to %2, not %3</source>
        <translation>El tamaño en píxeles debe estar entre %1 y %2, no %3</translation>
    </message>
    <message>
        <source>%1 has bitmaps at %2 pixels only, not at %3</source>
        <translation>%1 solo tiene mapas de bits de %2 píxeles, no de %3</translation>
    </message>
    <message>
        <source>fontconfig cannot load its configuration</source>
        <translation>fontconfig no puede cargar su configuración</translation>
    </message>
    <message>
        <source>fontconfig cannot read the font name &quot;%1&quot;</source>
        <translation>fontconfig no puede leer el nombre de fuente «%1»</translation>
    </message>
    <message>
        <source>No font matches &quot;%1&quot;</source>
        <translation>Ninguna fuente coincide con «%1»</translation>
    </message>
    <message>
        <source>No font of the family &quot;%1&quot; is installed; fontconfig matched %2 %3 (%4) instead</source>
        <translation>No hay ninguna fuente de la familia «%1» instalada; fontconfig eligió en su lugar %2 %3 (%4)</translation>
    </message>
    <message>
        <source>%1 (FreeType error %2: %3)</source>
        <translation>%1 (error de FreeType %2: %3)</translation>
    </message>
    <message>
        <source>The outline must be %1 to %2, not %3</source>
        <translation>El contorno debe estar entre %1 y %2, no %3</translation>
    </message>
    <message>
        <source>The shadow&apos;s x offset must be %1 to %2, not %3</source>
        <translation>El desplazamiento x de la sombra debe estar entre %1 y %2, no %3</translation>
    </message>
    <message>
        <source>The shadow&apos;s y offset must be %1 to %2, not %3</source>
        <translation>El desplazamiento y de la sombra debe estar entre %1 y %2, no %3</translation>
    </message>
    <message>
        <source>The face index must be 0 or more, not %1</source>
        <translation>El índice de estilo debe ser 0 o mayor, no %1</translation>
    </message>
    <message>
        <source>The line height must be %1 to %2, not %3</source>
        <translation>La altura de línea debe estar entre %1 y %2, no %3</translation>
    </message>
    <message>
        <source>The baseline must be %1 to %2, not %3</source>
        <translation>La línea base debe estar entre %1 y %2, no %3</translation>
    </message>
    <message>
        <source>The first code of the range must be %1 to %2, not %3</source>
        <translation>El primer código del rango debe estar entre %1 y %2, no %3</translation>
    </message>
    <message>
        <source>The last code of the range must be %1 to %2, not %3</source>
        <translation>El último código del rango debe estar entre %1 y %2, no %3</translation>
    </message>
    <message>
        <source>cannot draw character %1</source>
        <translation>no se puede dibujar el carácter %1</translation>
    </message>
    <message>
        <source>At %1 pixels %2 makes glyphs of %3 pixels, more than %4; the largest size that fits is %5</source>
        <translation>A %1 píxeles, %2 genera glifos de %3 píxeles, más de %4; el mayor tamaño que cabe es %5</translation>
    </message>
    <message>
        <source>At %1 pixels %2 makes glyphs of %3 pixels, more than %4; none of its sizes fits</source>
        <translation>A %1 píxeles, %2 genera glifos de %3 píxeles, más de %4; no cabe ninguno de sus tamaños</translation>
    </message>
    <message>
        <source>At %1 pixels %2 makes glyphs of %3 pixels, more than %4; no size from %5 fits</source>
        <translation>A %1 píxeles, %2 genera glifos de %3 píxeles, más de %4; no cabe ningún tamaño a partir de %5</translation>
    </message>
    <message>
        <source>cannot convert a glyph&apos;s picture</source>
        <translation>no se puede convertir la imagen de un glifo</translation>
    </message>
    <message>
        <source>No font of the family &quot;%1&quot; is installed</source>
        <translation>No hay ninguna fuente de la familia «%1» instalada</translation>
    </message>
    <message>
        <source>it ends inside its mark at byte %1</source>
        <translation>termina dentro de su marca, en el byte %1</translation>
    </message>
    <message>
        <source>it ends inside its version at byte %1</source>
        <translation>termina dentro de su versión, en el byte %1</translation>
    </message>
    <message>
        <source>it ends inside the file&apos;s name at byte %1</source>
        <translation>termina dentro del nombre del archivo, en el byte %1</translation>
    </message>
    <message>
        <source>it ends inside the file&apos;s size at byte %1</source>
        <translation>termina dentro del tamaño del archivo, en el byte %1</translation>
    </message>
    <message>
        <source>it ends inside the file&apos;s time at byte %1</source>
        <translation>termina dentro de la fecha del archivo, en el byte %1</translation>
    </message>
    <message>
        <source>it ends inside the point&apos;s time at byte %1</source>
        <translation>termina dentro de la fecha del punto, en el byte %1</translation>
    </message>
    <message>
        <source>it ends inside the point&apos;s number at byte %1</source>
        <translation>termina dentro del número del punto, en el byte %1</translation>
    </message>
    <message>
        <source>it ends inside the glyph count at byte %1</source>
        <translation>termina dentro del número de glifos, en el byte %1</translation>
    </message>
    <message>
        <source>it ends inside the header count at byte %1</source>
        <translation>termina dentro del número de cabeceras, en el byte %1</translation>
    </message>
    <message>
        <source>it ends inside a glyph at byte %1</source>
        <translation>termina dentro de un glifo, en el byte %1</translation>
    </message>
    <message>
        <source>it ends inside a glyph&apos;s pixels at byte %1</source>
        <translation>termina dentro de los píxeles de un glifo, en el byte %1</translation>
    </message>
    <message>
        <source>it ends inside a header at byte %1</source>
        <translation>termina dentro de una cabecera, en el byte %1</translation>
    </message>
    <message>
        <source>it ends inside its check sum at byte %1</source>
        <translation>termina dentro de su suma de comprobación, en el byte %1</translation>
    </message>
    <message>
        <source>a glyph or header record names set %1, index %2</source>
        <translation>un registro de glifo o de cabecera indica el conjunto %1, índice %2</translation>
    </message>
    <message>
        <source>it is no recovery point</source>
        <translation>no es un punto de recuperación</translation>
    </message>
    <message>
        <source>it is of version %1; this editor reads version %2</source>
        <translation>es de la versión %1; este editor lee la versión %2</translation>
    </message>
    <message>
        <source>its check sum does not match its bytes</source>
        <translation>su suma de comprobación no coincide con sus bytes</translation>
    </message>
    <message>
        <source>Cannot copy %1 for recovery: %2</source>
        <translation>No se puede copiar %1 para la recuperación: %2</translation>
    </message>
    <message>
        <source>Cannot copy %1 for recovery: it changed while it was being copied</source>
        <translation>No se puede copiar %1 para la recuperación: cambió mientras se copiaba</translation>
    </message>
    <message>
        <source>Cannot keep a recovery point of %1: the file changed after it was loaded</source>
        <translation>No se puede guardar un punto de recuperación de %1: el archivo cambió después de cargarse</translation>
    </message>
    <message>
        <source>Cannot make a recovery folder in %1</source>
        <translation>No se puede crear una carpeta de recuperación en %1</translation>
    </message>
    <message>
        <source>its copy of the original font file is missing</source>
        <translation>falta su copia del archivo de fuentes original</translation>
    </message>
    <message>
        <source>its recovery data is damaged (%1)</source>
        <translation>sus datos de recuperación están dañados (%1)</translation>
    </message>
    <message>
        <source>Cannot recover %1: %2</source>
        <translation>No se puede recuperar %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>File holds %n bytes of pixel data; its header claims %1 × %2 pixels, which need %3 bytes</source>
        <translation>
            <numerusform>El archivo contiene %n byte de datos de píxeles; su cabecera declara %1 × %2 píxeles, que necesitan %3 bytes</numerusform>
            <numerusform>El archivo contiene %n bytes de datos de píxeles; su cabecera declara %1 × %2 píxeles, que necesitan %3 bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>Picture is %1 × %2 pixels; a sheet can be at most %3 × %4 (16 columns × 14 rows of cells of at most 256 × 256)</source>
        <translation>La imagen mide %1 × %2 píxeles; una hoja puede medir como máximo %3 × %4 (16 columnas × 14 filas de celdas de como máximo 256 × 256)</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Glyph %1 of set %2 holds %n pixels for its size of %3</source>
        <translation>
            <numerusform>El glifo %1 del conjunto %2 contiene %n píxel para su tamaño de %3</numerusform>
            <numerusform>El glifo %1 del conjunto %2 contiene %n píxeles para su tamaño de %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n glyphs cannot fit in the %1 left</source>
        <extracomment>%1 is the bytes left, as &quot;%n bytes&quot; puts it</extracomment>
        <translation>
            <numerusform>%n glifo no cabe en lo que queda (%1)</numerusform>
            <numerusform>%n glifos no caben en lo que queda (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n headers cannot fit in the %1 left</source>
        <extracomment>%1 is the bytes left, as &quot;%n bytes&quot; puts it</extracomment>
        <translation>
            <numerusform>%n cabecera no cabe en lo que queda (%1)</numerusform>
            <numerusform>%n cabeceras no caben en lo que queda (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bytes follow its end</source>
        <translation>
            <numerusform>hay %n byte después de su final</numerusform>
            <numerusform>hay %n bytes después de su final</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>its copy of the original font file is incomplete (%1 of %n bytes)</source>
        <extracomment>%1 is the bytes the copy holds, %n those the original has</extracomment>
        <translation>
            <numerusform>su copia del archivo de fuentes original está incompleta (%1 de %n byte)</numerusform>
            <numerusform>su copia del archivo de fuentes original está incompleta (%1 de %n bytes)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>   Glyvern Alpha2
 
 
special for Orlesk`s project:</source>
        <translation>   Glyvern Alpha2
 
 
especial para el proyecto de Orlesk:</translation>
    </message>
    <message>
        <source>crafted by Vexmoor</source>
        <translation>creado por Vexmoor</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TfrmGlyphEditor</name>
    <message>
        <source>Glyph Editor</source>
        <translation>Editor de glifos</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Lápiz</translation>
    </message>
    <message>
        <source>Pencil (P): the left button draws the primary colour, the right button the secondary</source>
        <translation>Lápiz (P): el botón izquierdo dibuja con el color primario; el derecho, con el secundario</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Borrador</translation>
    </message>
    <message>
        <source>Eraser (E): makes pixels transparent</source>
        <translation>Borrador (E): vuelve transparentes los píxeles</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Line (L): hold Shift to keep it horizontal, vertical or diagonal</source>
        <translation>Línea (L): mantenga Mayús para que sea horizontal, vertical o diagonal</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Rectangle (R): outline, or filled when Filled is ticked</source>
        <translation>Rectángulo (R): contorno, o relleno si Relleno está marcado</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Rellenar</translation>
    </message>
    <message>
        <source>Flood fill (F): replaces the clicked colour where it touches the clicked pixel</source>
        <translation>Rellenar (F): reemplaza el color pulsado allí donde toca el píxel pulsado</translation>
    </message>
    <message>
        <source>Eyedropper</source>
        <translation>Cuentagotas</translation>
    </message>
    <message>
        <source>Eyedropper (I): picks the clicked pixel&apos;s colour; Alt+click does it in any tool</source>
        <translation>Cuentagotas (I): toma el color del píxel pulsado; Alt+clic lo hace con cualquier herramienta</translation>
    </message>
    <message>
        <source>Fi&amp;lled</source>
        <translation>Re&amp;lleno</translation>
    </message>
    <message>
        <source>Draw rectangles filled</source>
        <translation>Dibujar rectángulos rellenos</translation>
    </message>
    <message>
        <source>Glyph</source>
        <translation>Glifo</translation>
    </message>
    <message>
        <source>Resize...</source>
        <translation>Cambiar tamaño...</translation>
    </message>
    <message>
        <source>Change the glyph&apos;s width and height</source>
        <translation>Cambiar el ancho y el alto del glifo</translation>
    </message>
    <message>
        <source>Flip horizontally</source>
        <translation>Voltear horizontalmente</translation>
    </message>
    <message>
        <source>Mirror the glyph left to right</source>
        <translation>Reflejar el glifo de izquierda a derecha</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <translation>Voltear verticalmente</translation>
    </message>
    <message>
        <source>Mirror the glyph top to bottom</source>
        <translation>Reflejar el glifo de arriba abajo</translation>
    </message>
    <message>
        <source>Crop to ink</source>
        <translation>Recortar al contenido</translation>
    </message>
    <message>
        <source>Remove the fully transparent rows and columns at the edges</source>
        <translation>Quitar las filas y columnas totalmente transparentes de los bordes</translation>
    </message>
    <message>
        <source>↑</source>
        <translation>↑</translation>
    </message>
    <message>
        <source>Shift up one pixel (Ctrl+Shift+Up)</source>
        <translation>Desplazar un píxel hacia arriba (Ctrl+Mayús+Arriba)</translation>
    </message>
    <message>
        <source>←</source>
        <translation>←</translation>
    </message>
    <message>
        <source>Shift left one pixel (Ctrl+Shift+Left)</source>
        <translation>Desplazar un píxel a la izquierda (Ctrl+Mayús+Izquierda)</translation>
    </message>
    <message>
        <source>→</source>
        <translation>→</translation>
    </message>
    <message>
        <source>Shift right one pixel (Ctrl+Shift+Right)</source>
        <translation>Desplazar un píxel a la derecha (Ctrl+Mayús+Derecha)</translation>
    </message>
    <message>
        <source>↓</source>
        <translation>↓</translation>
    </message>
    <message>
        <source>Shift down one pixel (Ctrl+Shift+Down)</source>
        <translation>Desplazar un píxel hacia abajo (Ctrl+Mayús+Abajo)</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Magnification (Ctrl+wheel, Ctrl++ and Ctrl+-; Ctrl+0 fits)</source>
        <translation>Ampliación (Ctrl+rueda, Ctrl++ y Ctrl+-; Ctrl+0 ajusta)</translation>
    </message>
    <message>
        <source>1×</source>
        <translation>1×</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Primary colour (left button): click to choose</source>
        <translation>Color primario (botón izquierdo): clic para elegir</translation>
    </message>
    <message>
        <source>Secondary colour (right button): click to choose</source>
        <translation>Color secundario (botón derecho): clic para elegir</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Intercambiar</translation>
    </message>
    <message>
        <source>Swap the primary and secondary colours (X)</source>
        <translation>Intercambiar los colores primario y secundario (X)</translation>
    </message>
    <message>
        <source>Colours of this set</source>
        <translation>Colores de este conjunto</translation>
    </message>
    <message>
        <source>The words this set uses, most used first: click for the primary colour, right-click for the secondary</source>
        <translation>Las palabras de color que usa este conjunto, las más usadas primero: clic para el color primario, clic derecho para el secundario</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>The same glyph in the compared font, at 1×</source>
        <translation>El mismo glifo en la fuente comparada, a 1×</translation>
    </message>
    <message>
        <source>&amp;Glyph</source>
        <translation>&amp;Glifo</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Previous glyph</source>
        <translation>Glifo &amp;anterior</translation>
    </message>
    <message>
        <source>&amp;Next glyph</source>
        <translation>Glifo &amp;siguiente</translation>
    </message>
    <message>
        <source>Re&amp;size...</source>
        <translation>Cambiar &amp;tamaño...</translation>
    </message>
    <message>
        <source>Flip &amp;horizontally</source>
        <translation>Voltear &amp;horizontalmente</translation>
    </message>
    <message>
        <source>Flip &amp;vertically</source>
        <translation>Voltear &amp;verticalmente</translation>
    </message>
    <message>
        <source>&amp;Crop to ink</source>
        <translation>&amp;Recortar al contenido</translation>
    </message>
    <message>
        <source>Shift &amp;left</source>
        <translation>Desplazar a la &amp;izquierda</translation>
    </message>
    <message>
        <source>Shift &amp;right</source>
        <translation>Desplazar a la &amp;derecha</translation>
    </message>
    <message>
        <source>Shift &amp;up</source>
        <translation>Desplazar hacia arri&amp;ba</translation>
    </message>
    <message>
        <source>Shift &amp;down</source>
        <translation>Desplazar hacia aba&amp;jo</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>&amp;Acercar</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>A&amp;lejar</translation>
    </message>
    <message>
        <source>&amp;Fit</source>
        <translation>A&amp;justar</translation>
    </message>
    <message>
        <source>Cancel stroke</source>
        <translation>Cancelar trazo</translation>
    </message>
</context>
<context>
    <name>TfrmLetterEditor</name>
    <message>
        <source>Color Edit</source>
        <translation>Edición de color</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Paleta</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Píxeles</translation>
    </message>
    <message>
        <source>New colour</source>
        <translation>Color nuevo</translation>
    </message>
    <message>
        <source>&amp;Pick...</source>
        <translation>&amp;Elegir...</translation>
    </message>
    <message>
        <source>The new colour as a 5-5-5 word, 0x0000 to 0x7fff</source>
        <translation>El color nuevo como palabra 5-5-5, de 0x0000 a 0x7fff</translation>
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
        <translation>&amp;Conservar</translation>
    </message>
    <message>
        <source>Keep this swatch&apos;s own colour</source>
        <translation>Conservar el color propio de esta muestra</translation>
    </message>
    <message>
        <source>Adjust after the swatches</source>
        <translation>Ajustes tras las muestras</translation>
    </message>
    <message>
        <source>&amp;Hue</source>
        <translation>&amp;Tono</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>&amp;Saturation</source>
        <translation>&amp;Saturación</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>&amp;Brightness</source>
        <translation>&amp;Brillo</translation>
    </message>
    <message>
        <source>Recolour</source>
        <translation>Recolorear</translation>
    </message>
    <message>
        <source>&amp;All ten sets</source>
        <translation>Los &amp;diez conjuntos</translation>
    </message>
    <message>
        <source>Selected &amp;glyphs</source>
        <translation>&amp;Glifos seleccionados</translation>
    </message>
    <message>
        <source>The glyphs selected in the grid, when there are several</source>
        <translation>Los glifos seleccionados en la cuadrícula, cuando hay varios</translation>
    </message>
    <message>
        <source>Preview: before and after, 1× and 2×</source>
        <translation>Vista previa: antes y después, 1× y 2×</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Recolorear conjunto...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Ve&amp;ntana</translation>
    </message>
    <message>
        <source>Open in &amp;New Window...</source>
        <translation>Abrir en ventana &amp;nueva...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+O</source>
        <translation>Ctrl+Shift+O</translation>
    </message>
    <message>
        <source>Co&amp;mpare with...</source>
        <translation>Co&amp;mparar con...</translation>
    </message>
    <message>
        <source>S&amp;top comparing</source>
        <translation>&amp;Dejar de comparar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>C&amp;errar</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Cop&amp;y set</source>
        <translation>Copiar c&amp;onjunto</translation>
    </message>
    <message>
        <source>Paste &amp;set</source>
        <translation>Pegar con&amp;junto</translation>
    </message>
    <message>
        <source>Take from co&amp;mpared file</source>
        <translation>Tomar del archivo co&amp;mparado</translation>
    </message>
    <message>
        <source>&amp;Next difference</source>
        <translation>&amp;Siguiente diferencia</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>Pre&amp;vious difference</source>
        <translation>Diferencia &amp;anterior</translation>
    </message>
    <message>
        <source>Shift+F7</source>
        <translation>Shift+F7</translation>
    </message>
    <message>
        <source>R&amp;ecolour set...</source>
        <translation>Reco&amp;lorear conjunto...</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>S&amp;ave as...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>SaveAs</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>&amp;Save BMP</source>
        <translation>Guardar &amp;BMP</translation>
    </message>
    <message>
        <source>&amp;Load BMP</source>
        <translation>Ca&amp;rgar BMP</translation>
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
        <translation>&amp;Seleccionar todo</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>&amp;Open Recent</source>
        <translation>Abrir &amp;reciente</translation>
    </message>
    <message>
        <source>&amp;Glyphs</source>
        <translation>&amp;Glifos</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>&amp;Fondo</translation>
    </message>
    <message>
        <source>&amp;Code page</source>
        <translation>&amp;Página de códigos</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>Save P&amp;NG</source>
        <translation>Guardar P&amp;NG</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>E&amp;ditar...</translation>
    </message>
    <message>
        <source>E&amp;xport set sheet...</source>
        <translation>E&amp;xportar hoja del conjunto...</translation>
    </message>
    <message>
        <source>&amp;Import set sheet...</source>
        <translation>&amp;Importar hoja del conjunto...</translation>
    </message>
    <message>
        <source>Re&amp;nder set from font...</source>
        <translation>&amp;Generar conjunto desde fuente...</translation>
    </message>
    <message>
        <source>&amp;Shift...</source>
        <translation>&amp;Desplazar...</translation>
    </message>
    <message>
        <source>Flip &amp;horizontally</source>
        <translation>Voltear &amp;horizontalmente</translation>
    </message>
    <message>
        <source>Flip &amp;vertically</source>
        <translation>Voltear &amp;verticalmente</translation>
    </message>
    <message>
        <source>&amp;Crop to ink</source>
        <translation>&amp;Recortar al contenido</translation>
    </message>
    <message>
        <source>&amp;Pad...</source>
        <translation>&amp;Márgenes...</translation>
    </message>
    <message>
        <source>Same h&amp;eight...</source>
        <translation>Misma &amp;altura...</translation>
    </message>
    <message>
        <source>&amp;Outline...</source>
        <translation>&amp;Contorno...</translation>
    </message>
    <message>
        <source>Sha&amp;dow...</source>
        <translation>&amp;Sombra...</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Negrita</translation>
    </message>
    <message>
        <source>&amp;Italic...</source>
        <translation>Curs&amp;iva...</translation>
    </message>
    <message>
        <source>Sc&amp;ale...</source>
        <translation>&amp;Escalar...</translation>
    </message>
    <message>
        <source>Scale se&amp;t...</source>
        <translation>Escalar con&amp;junto...</translation>
    </message>
    <message>
        <source>&amp;White</source>
        <translation>&amp;Blanco</translation>
    </message>
    <message>
        <source>&amp;Black</source>
        <translation>&amp;Negro</translation>
    </message>
    <message>
        <source>&amp;Grey</source>
        <translation>&amp;Gris</translation>
    </message>
    <message>
        <source>C&amp;heckerboard</source>
        <translation>&amp;Tablero de ajedrez</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>&amp;Personalizado...</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Vista previa</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Keep &amp;recovery data</source>
        <translation>Conservar datos de &amp;recuperación</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>&amp;Dismiss</source>
        <translation>&amp;Descartar</translation>
    </message>
    <message>
        <source>Hide this notice</source>
        <translation>Ocultar este aviso</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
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
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>The quick brown fox jumps over the lazy dog.</source>
        <translation>Jovencillo emponzoñado de whisky: ¡qué figurota exhibe!</translation>
    </message>
    <message>
        <source>All sets</source>
        <translation>Todos los conjuntos</translation>
    </message>
    <message>
        <source>Compared file</source>
        <translation>Archivo comparado</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Espaciado</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Bottom edges</source>
        <translation>Bordes inferiores</translation>
    </message>
    <message>
        <source>Top edges</source>
        <translation>Bordes superiores</translation>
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
        <translation>Copiar imagen</translation>
    </message>
    <message>
        <source>Save image...</source>
        <translation>Guardar imagen...</translation>
    </message>
</context>
<context>
    <name>TfrmRecover</name>
    <message>
        <source>Recover unsaved work</source>
        <translation>Recuperar trabajo sin guardar</translation>
    </message>
    <message>
        <source>Glyvern did not end normally last time. Unsaved changes to these font files were kept:</source>
        <translation>Glyvern no se cerró correctamente la última vez. Se conservaron los cambios sin guardar de estos archivos de fuentes:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Kept at</source>
        <translation>Guardado el</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Cambios</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Recover opens the selected files with the changes kept; Discard deletes the changes; Later keeps them until the next start.</source>
        <translation>Recuperar abre los archivos seleccionados con los cambios conservados; Descartar elimina los cambios; Más tarde los conserva hasta el próximo inicio.</translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation>&amp;Recuperar</translation>
    </message>
    <message>
        <source>Open the selected files with the changes kept</source>
        <translation>Abrir los archivos seleccionados con los cambios conservados</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
    <message>
        <source>Delete the changes kept for the selected files</source>
        <translation>Eliminar los cambios conservados de los archivos seleccionados</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>Más &amp;tarde</translation>
    </message>
    <message>
        <source>Keep the changes of the selected files until the next start</source>
        <translation>Conservar los cambios de los archivos seleccionados hasta el próximo inicio</translation>
    </message>
</context>
<context>
    <name>TfrmRenderFont</name>
    <message>
        <source>Render set from font</source>
        <translation>Generar conjunto desde fuente</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Fuente:</translation>
    </message>
    <message>
        <source>family (DejaVu Serif:bold) or font file</source>
        <translation>familia (DejaVu Serif:bold) o archivo de fuente</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Face:</source>
        <translation>Estilo:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>píxeles</translation>
    </message>
    <message>
        <source>Fill:</source>
        <translation>Relleno:</translation>
    </message>
    <message>
        <source>Outline:</source>
        <translation>Contorno:</translation>
    </message>
    <message>
        <source>Shadow:</source>
        <translation>Sombra:</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Sombra</translation>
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
        <translation>Bordes:</translation>
    </message>
    <message>
        <source>Crisp</source>
        <translation>Nítidos</translation>
    </message>
    <message>
        <source>Smoothed</source>
        <translation>Suavizados</translation>
    </message>
    <message>
        <source>towards</source>
        <translation>hacia</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ancho:</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Avance</translation>
    </message>
    <message>
        <source>Ink</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Line:</source>
        <translation>Línea:</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automática</translation>
    </message>
    <message>
        <source>height</source>
        <translation>altura</translation>
    </message>
    <message>
        <source>baseline</source>
        <translation>línea base</translation>
    </message>
    <message>
        <source>Characters:</source>
        <translation>Caracteres:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Only 0 × 0</source>
        <translation>Solo 0 × 0</translation>
    </message>
    <message>
        <source>Codes</source>
        <translation>Códigos</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Sample:</source>
        <translation>Ejemplo:</translation>
    </message>
    <message>
        <source>The quick brown fox jumps over the lazy dog.</source>
        <translation>Jovencillo emponzoñado de whisky: ¡qué figurota exhibe!</translation>
    </message>
</context>
<context>
    <name>TfrmSheetCell</name>
    <message>
        <source>Sheet cell size</source>
        <translation>Tamaño de celda de la hoja</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Ancho:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>A&amp;lto:</translation>
    </message>
</context>
<context>
    <name>TfrmTransform</name>
    <message>
        <source>Transform</source>
        <translation>Transformar</translation>
    </message>
    <message>
        <source>Move by:</source>
        <translation>Desplazar:</translation>
    </message>
    <message>
        <source>&amp;x</source>
        <translation>&amp;x</translation>
    </message>
    <message>
        <source>Pixels to the right (negative: to the left)</source>
        <translation>Píxeles a la derecha (negativo: a la izquierda)</translation>
    </message>
    <message>
        <source>&amp;y</source>
        <translation>&amp;y</translation>
    </message>
    <message>
        <source>Pixels down (negative: up)</source>
        <translation>Píxeles hacia abajo (negativo: hacia arriba)</translation>
    </message>
    <message>
        <source>Add pixels:</source>
        <translation>Añadir píxeles:</translation>
    </message>
    <message>
        <source>Transparent pixels added on each side; a negative number cuts that many</source>
        <translation>Píxeles transparentes añadidos en cada lado; un número negativo recorta esa cantidad</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Izquierda</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translation>&amp;Arriba</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Derecha</translation>
    </message>
    <message>
        <source>&amp;Bottom</source>
        <translation>A&amp;bajo</translation>
    </message>
    <message>
        <source>Keep the rows at the:</source>
        <translation>Alinear filas:</translation>
    </message>
    <message>
        <source>Rows are added above each shorter glyph</source>
        <translation>Se añaden filas encima de cada glifo más bajo</translation>
    </message>
    <message>
        <source>Rows are added below each shorter glyph</source>
        <translation>Se añaden filas debajo de cada glifo más bajo</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Cantidad:</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>&amp;Color:</translation>
    </message>
    <message>
        <source>Choose the colour</source>
        <translation>Elegir el color</translation>
    </message>
    <message>
        <source>&amp;Method:</source>
        <translation>&amp;Método:</translation>
    </message>
    <message>
        <source>2× blocks</source>
        <translation>Bloques 2×</translation>
    </message>
    <message>
        <source>3× blocks</source>
        <translation>Bloques 3×</translation>
    </message>
    <message>
        <source>4× blocks</source>
        <translation>Bloques 4×</translation>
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
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Después</translation>
    </message>
</context>
<context>
    <name>glyvern</name>
    <message>
        <source>An editor for the bitmap fonts of a game client&apos;s font file.</source>
        <translation>Un editor para las fuentes de mapa de bits del archivo de fuentes de un cliente de juego.</translation>
    </message>
    <message>
        <source>The font files to open, each in its own window.</source>
        <translation>Los archivos de fuentes que se abrirán, cada uno en su propia ventana.</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>code %1</source>
        <comment>a glyph without a character</comment>
        <translation>código %1</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <comment>a code page&apos;s number and script</comment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos;</source>
        <extracomment>The quotation marks around a glyph&apos;s character wherever the editor names one: in undo steps (&quot;Cut &apos;A&apos;&quot;), window titles and the Glyph Editor&apos;s status line. %1 is the character.</extracomment>
        <translation>«%1»</translation>
    </message>
</context>
<context>
    <name>glyvern::FontWindows</name>
    <message>
        <source>%1: its recovery point cannot be read</source>
        <translation>%1: no se puede leer su punto de recuperación</translation>
    </message>
</context>
<context>
    <name>glyvern::Guide</name>
    <message>
        <source>The user guide is not installed with this copy of Glyvern. It was looked for in:
%1</source>
        <translation>La guía del usuario no está instalada con esta copia de Glyvern. Se buscó en:
%1</translation>
    </message>
    <message>
        <source>No web browser could be started to show the user guide. Open this file in your browser:
%1</source>
        <translation>No se pudo iniciar ningún navegador web para mostrar la guía del usuario. Abra este archivo en su navegador:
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
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Primary Colour</source>
        <translation>Color primario</translation>
    </message>
    <message>
        <source>Secondary Colour</source>
        <translation>Color secundario</translation>
    </message>
    <message>
        <source>(%1, %2)  %3    </source>
        <translation>(%1, %2)  %3    </translation>
    </message>
    <message>
        <source>Fit (%1×)</source>
        <translation>Ajustar (%1×)</translation>
    </message>
    <message>
        <source>Code %1, %2 × %3</source>
        <translation>Código %1, %2 × %3</translation>
    </message>
    <message>
        <source>%1 (code %2)</source>
        <comment>a glyph&apos;s character in quotes, then its character code</comment>
        <translation>%1 (código %2)</translation>
    </message>
    <message>
        <source>%1 in %2 — %3</source>
        <comment>the glyph, its font file, then this window&apos;s name</comment>
        <translation>%1 en %2 — %3</translation>
    </message>
    <message>
        <source>%1 (differs)</source>
        <extracomment>%1 is the compared font&apos;s file name</extracomment>
        <translation>%1 (distinto)</translation>
    </message>
    <message>
        <source>Pencil on %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>Lápiz en %1</translation>
    </message>
    <message>
        <source>Eraser on %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>Borrador en %1</translation>
    </message>
    <message>
        <source>Line on %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>Línea en %1</translation>
    </message>
    <message>
        <source>Rectangle on %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>Rectángulo en %1</translation>
    </message>
    <message>
        <source>Fill on %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>Relleno en %1</translation>
    </message>
    <message>
        <source>Resize on %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>Cambiar tamaño de %1</translation>
    </message>
    <message>
        <source>Flip horizontally on %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>Voltear %1 horizontalmente</translation>
    </message>
    <message>
        <source>Flip vertically on %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>Voltear %1 verticalmente</translation>
    </message>
    <message>
        <source>Crop on %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>Recortar %1 al contenido</translation>
    </message>
    <message>
        <source>Shift on %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>Desplazar %1</translation>
    </message>
    <message>
        <source>Code %1 %2, %3 × %4</source>
        <extracomment>The code, its character in quotes (as the text for a quoted character puts it), the glyph&apos;s width and height</extracomment>
        <translation>Código %1 %2, %3 × %4</translation>
    </message>
</context>
<context>
    <name>glyvern::TfrmLetterEditor</name>
    <message>
        <source>Selected &amp;glyphs</source>
        <translation>&amp;Glifos seleccionados</translation>
    </message>
    <message>
        <source>&amp;Current set (%1)</source>
        <translation>Conjunto &amp;actual (%1)</translation>
    </message>
    <message>
        <source>Recolour all sets</source>
        <translation>Recolorear todos los conjuntos</translation>
    </message>
    <message>
        <source>Recolour set %1</source>
        <translation>Recolorear conjunto %1</translation>
    </message>
    <message>
        <source>A colour of glyph &apos;A&apos;</source>
        <translation>Un color del glifo «A»</translation>
    </message>
    <message>
        <source>No colours: every pixel is transparent.</source>
        <translation>Sin colores: todos los píxeles son transparentes.</translation>
    </message>
    <message>
        <source>%1 (kept)</source>
        <translation>%1 (conservado)</translation>
    </message>
    <message>
        <source>New colour for %1</source>
        <translation>Color nuevo para %1</translation>
    </message>
    <message numerus="yes">
        <source>Selected &amp;glyphs (%n)</source>
        <translation>
            <numerusform>&amp;Glifo seleccionado (%n)</numerusform>
            <numerusform>&amp;Glifos seleccionados (%n)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Recolour %n glyphs of set %1</source>
        <translation>
            <numerusform>Recolorear %n glifo del conjunto %1</numerusform>
            <numerusform>Recolorear %n glifos del conjunto %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %1 most used colours; %n more are not listed.</source>
        <translation>
            <numerusform>Los %1 colores más usados; hay %n más sin listar.</numerusform>
            <numerusform>Los %1 colores más usados; hay %n más sin listar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n colours, by pixels.</source>
        <translation>
            <numerusform>%n color, por número de píxeles.</numerusform>
            <numerusform>%n colores, por número de píxeles.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n colours; glyph &apos;A&apos; first, then by pixels.</source>
        <translation>
            <numerusform>%n color; primero el glifo «A», luego por número de píxeles.</numerusform>
            <numerusform>%n colores; primero los del glifo «A», luego por número de píxeles.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pixels would become 0x0000 and so transparent; they become 0x0421 (red, green and blue 1) instead.</source>
        <translation>
            <numerusform>%n píxel quedaría en 0x0000 y, por tanto, transparente; en su lugar pasa a 0x0421 (rojo, verde y azul 1).</numerusform>
            <numerusform>%n píxeles quedarían en 0x0000 y, por tanto, transparentes; en su lugar pasan a 0x0421 (rojo, verde y azul 1).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>glyvern::TfrmMain</name>
    <message>
        <source>Recovered changes</source>
        <extracomment>An undo step&apos;s name, which &quot;&amp;Undo %1&quot; and &quot;&amp;Redo %1&quot; put in</extracomment>
        <translation>Cambios recuperados</translation>
    </message>
    <message>
        <source>Render set from font</source>
        <extracomment>An undo step&apos;s name, which &quot;&amp;Undo %1&quot; and &quot;&amp;Redo %1&quot; put in</extracomment>
        <translation>Generar conjunto desde fuente</translation>
    </message>
    <message>
        <source>Paste set into set %1</source>
        <extracomment>An undo step&apos;s name, which &quot;&amp;Undo %1&quot; and &quot;&amp;Redo %1&quot; put in</extracomment>
        <translation>Pegar conjunto en el conjunto %1</translation>
    </message>
    <message>
        <source>A font file...</source>
        <translation>Un archivo de fuentes...</translation>
    </message>
    <message>
        <source>Compare with</source>
        <translation>Comparar con</translation>
    </message>
    <message>
        <source>Compare %1 with:</source>
        <translation>Comparar %1 con:</translation>
    </message>
    <message>
        <source>Compared with %1: no differences</source>
        <translation>Comparado con %1: sin diferencias</translation>
    </message>
    <message>
        <source>Set %1 differs from the compared file</source>
        <translation>El conjunto %1 difiere del archivo comparado</translation>
    </message>
    <message>
        <source>Take %1 from compared file</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>Tomar %1 del archivo comparado</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Glyvern opens one font file at a time; these were not opened:
%1</source>
        <translation>Glyvern abre un solo archivo de fuentes a la vez; estos no se abrieron:
%1</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Borrar lista</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Would you like to save changes?</source>
        <translation>¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Load BMP into %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>Cargar BMP en %1</translation>
    </message>
    <message>
        <source>Cut %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>Cortar %1</translation>
    </message>
    <message>
        <source>Paste into %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>Pegar en %1</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>Eliminar %1</translation>
    </message>
    <message>
        <source>Drop into %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>Soltar en %1</translation>
    </message>
    <message>
        <source>Swap %1 and %2</source>
        <extracomment>The glyphs dragged from and dropped on, in quotes (&apos;A&apos;)</extracomment>
        <translation>Intercambiar %1 y %2</translation>
    </message>
    <message>
        <source>Copy %1 to %2</source>
        <extracomment>The glyph dragged and the one it is dropped on, in quotes (&apos;A&apos;)</extracomment>
        <translation>Copiar %1 a %2</translation>
    </message>
    <message>
        <source>Copy %1 of %2 to %3</source>
        <extracomment>The glyph dragged, in quotes (&apos;A&apos;), the file of the window it came from, and the glyph it is dropped on</extracomment>
        <translation>Copiar %1 de %2 a %3</translation>
    </message>
    <message>
        <source>Drop %1 into %2</source>
        <extracomment>The picture&apos;s file name, then the glyph it went into, in quotes (&apos;A&apos;)</extracomment>
        <translation>Soltar %1 en %2</translation>
    </message>
    <message>
        <source>Save pictures into</source>
        <translation>Guardar imágenes en</translation>
    </message>
    <message>
        <source>Import set sheet into set %1</source>
        <extracomment>An undo step&apos;s name, which &quot;&amp;Undo %1&quot; and &quot;&amp;Redo %1&quot; put in</extracomment>
        <translation>Importar hoja del conjunto en el conjunto %1</translation>
    </message>
    <message>
        <source>%1 and %2: the files are the same file</source>
        <translation>%1 y %2: son el mismo archivo</translation>
    </message>
    <message numerus="yes">
        <source>Compared with %1: only the headers of %n sets differ</source>
        <translation>
            <numerusform>Comparado con %1: solo difiere la cabecera de %n conjunto</numerusform>
            <numerusform>Comparado con %1: solo difieren las cabeceras de %n conjuntos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Compared with %1: %n glyphs in %2 differ</source>
        <translation>
            <numerusform>Comparado con %1: difiere %n glifo en %2</numerusform>
            <numerusform>Comparado con %1: difieren %n glifos en %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sets</source>
        <comment>in &apos;Compared with ...: N glyphs in &lt;N sets&gt; differ&apos;</comment>
        <translation>
            <numerusform>%n conjunto</numerusform>
            <numerusform>%n conjuntos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 no longer exists; it was removed from the recent files</source>
        <translation>%1 ya no existe; se quitó de los archivos recientes</translation>
    </message>
    <message>
        <source>%1 is the open font file; choose another name for the picture</source>
        <translation>%1 es el archivo de fuentes abierto; elija otro nombre para la imagen</translation>
    </message>
    <message numerus="yes">
        <source>%n glyphs from %1</source>
        <extracomment>The glyphs an undo step works on, from the first selected one, which %1 names in quotes (&apos;A&apos;); the undo steps&apos; texts put this where they have the glyphs</extracomment>
        <translation>
            <numerusform>%n glifo a partir de %1</numerusform>
            <numerusform>%n glifos a partir de %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The window the glyph was dragged from has closed or holds another font file now; nothing was dropped</source>
        <translation>La ventana desde la que se arrastró el glifo se cerró o ahora contiene otro archivo de fuentes; no se soltó nada</translation>
    </message>
    <message numerus="yes">
        <source>Drop %n glyphs into %1</source>
        <extracomment>%1 is the glyph of the cell they are dropped on, in quotes (&apos;A&apos;)</extracomment>
        <translation>
            <numerusform>Soltar %n glifo en %1</numerusform>
            <numerusform>Soltar %n glifos en %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy %n glyphs to %1</source>
        <extracomment>%1 is the glyph of the cell they are dropped on, in quotes (&apos;A&apos;)</extracomment>
        <translation>
            <numerusform>Copiar %n glifo a %1</numerusform>
            <numerusform>Copiar %n glifos a %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n glyphs dropped at code %1 would run to code %2: code %3 does not fit (codes run to 255); nothing was dropped</source>
        <translation>
            <numerusform>%n glifo soltado en el código %1 llegaría al código %2: el código %3 no cabe (los códigos llegan hasta 255); no se soltó nada</numerusform>
            <numerusform>%n glifos soltados en el código %1 llegarían al código %2: el código %3 no cabe (los códigos llegan hasta 255); no se soltó nada</numerusform>
        </translation>
    </message>
    <message>
        <source>%1[*] (%2) - %3</source>
        <comment>the file, its code page and the program</comment>
        <translation>%1[*] (%2) - %3</translation>
    </message>
    <message>
        <source>%1 has changes that are not saved.</source>
        <translation>%1 tiene cambios sin guardar.</translation>
    </message>
    <message>
        <source>Recolour selection...</source>
        <translation>Recolorear selección...</translation>
    </message>
    <message>
        <source>Recolour set...</source>
        <translation>Recolorear conjunto...</translation>
    </message>
    <message>
        <source>R&amp;ecolour selection...</source>
        <translation>Reco&amp;lorear selección...</translation>
    </message>
    <message>
        <source>R&amp;ecolour set...</source>
        <translation>Reco&amp;lorear conjunto...</translation>
    </message>
    <message numerus="yes">
        <source>%1 is not a whole font file: it holds %Ln bytes, fewer than the %2 its ten sets need. What is missing shows as empty glyphs, and saving writes every set whole.</source>
        <extracomment>%1 is the file&apos;s name, %Ln the bytes it holds, %2 the bytes its ten sets need</extracomment>
        <translation>
            <numerusform>%1 no es un archivo de fuentes completo: contiene %Ln byte, menos que los %2 que necesitan sus diez conjuntos. Lo que falta se muestra como glifos vacíos y al guardar se escribe cada conjunto completo.</numerusform>
            <numerusform>%1 no es un archivo de fuentes completo: contiene %Ln bytes, menos que los %2 que necesitan sus diez conjuntos. Lo que falta se muestra como glifos vacíos y al guardar se escribe cada conjunto completo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is not a font file: it holds %Ln bytes, fewer than the %2 the ten sets of a font file need. It is shown as empty glyphs, and saving writes it as a whole font file.</source>
        <extracomment>%1 is the file&apos;s name, %Ln the bytes it holds, %2 the bytes ten sets need</extracomment>
        <translation>
            <numerusform>%1 no es un archivo de fuentes: contiene %Ln byte, menos que los %2 que necesitan los diez conjuntos de un archivo de fuentes. Se muestra como glifos vacíos y al guardarlo se escribe como un archivo de fuentes completo.</numerusform>
            <numerusform>%1 no es un archivo de fuentes: contiene %Ln bytes, menos que los %2 que necesitan los diez conjuntos de un archivo de fuentes. Se muestra como glifos vacíos y al guardarlo se escribe como un archivo de fuentes completo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is not a complete font file: its sets take %n bytes, but it holds %2. It may be cut short, or not a font file at all; nothing was compared</source>
        <extracomment>%n is the bytes the file&apos;s sets need, %1 the file, %2 the bytes it holds</extracomment>
        <translation>
            <numerusform>%1 no es un archivo de fuentes completo: sus conjuntos ocupan %n byte, pero contiene %2. Puede estar truncado o no ser un archivo de fuentes; no se comparó nada</numerusform>
            <numerusform>%1 no es un archivo de fuentes completo: sus conjuntos ocupan %n bytes, pero contiene %2. Puede estar truncado o no ser un archivo de fuentes; no se comparó nada</numerusform>
        </translation>
    </message>
    <message>
        <source>Shift on %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>Desplazar %1</translation>
    </message>
    <message>
        <source>Flip horizontally on %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>Voltear %1 horizontalmente</translation>
    </message>
    <message>
        <source>Flip vertically on %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>Voltear %1 verticalmente</translation>
    </message>
    <message>
        <source>Crop to ink on %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>Recortar %1 al contenido</translation>
    </message>
    <message>
        <source>Pad on %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>Añadir márgenes a %1</translation>
    </message>
    <message>
        <source>Same height on %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>Igualar la altura de %1</translation>
    </message>
    <message>
        <source>Outline on %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>Añadir contorno a %1</translation>
    </message>
    <message>
        <source>Shadow on %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>Añadir sombra a %1</translation>
    </message>
    <message>
        <source>Bold on %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>Poner %1 en negrita</translation>
    </message>
    <message>
        <source>Italic on %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>Poner %1 en cursiva</translation>
    </message>
    <message>
        <source>Scale on %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>Escalar %1</translation>
    </message>
    <message numerus="yes">
        <source>Drop %n pictures into %1 to %2</source>
        <extracomment>The first and the last glyph the pictures went into, in quotes (&apos;A&apos;)</extracomment>
        <translation>
            <numerusform>Soltar %n imagen en %1 hasta %2</numerusform>
            <numerusform>Soltar %n imágenes en %1 hasta %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>glyvern::TfrmPreview</name>
    <message>
        <source>Under each set&apos;s line, the same set of %1</source>
        <translation>Bajo la línea de cada conjunto, el mismo conjunto de %1</translation>
    </message>
    <message>
        <source>Compare the font with another (File &gt; Compare with...) to see the other font&apos;s line under each set&apos;s</source>
        <translation>Compare la fuente con otra (Archivo &gt; Comparar con...) para ver la línea de la otra fuente bajo la de cada conjunto</translation>
    </message>
    <message>
        <source>No font loaded.</source>
        <translation>No hay ninguna fuente cargada.</translation>
    </message>
    <message>
        <source>Type a text to see it in the font.</source>
        <translation>Escriba un texto para verlo en la fuente.</translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <translation>%1 × %2 píxeles</translation>
    </message>
    <message>
        <source>  vs: %1</source>
        <translation>  frente a: %1</translation>
    </message>
    <message>
        <source>the compared font</source>
        <translation>la fuente comparada</translation>
    </message>
    <message>
        <source>  No glyph for: %1</source>
        <translation>  Sin glifo para: %1</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>Save image writes .png or .bmp pictures, not .%1</source>
        <translation>Guardar imagen escribe imágenes .png o .bmp, no .%1</translation>
    </message>
    <message>
        <source>%1 is the open font file; choose another name</source>
        <translation>%1 es el archivo de fuentes abierto; elija otro nombre</translation>
    </message>
    <message>
        <source>%1 is the compared font file; choose another name</source>
        <translation>%1 es el archivo de fuentes comparado; elija otro nombre</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>%1 - Preview</source>
        <comment>the font file, then this window</comment>
        <translation>%1 - Vista previa</translation>
    </message>
</context>
<context>
    <name>glyvern::TfrmRecover</name>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>The original file has changed since</source>
        <translation>El archivo original ha cambiado desde entonces</translation>
    </message>
    <message>
        <source>Over 30 days old: Later keeps it only until the next start</source>
        <translation>Más de 30 días: Más tarde solo lo conserva hasta el próximo inicio</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message numerus="yes">
        <source>%n glyphs</source>
        <translation>
            <numerusform>%n glifo</numerusform>
            <numerusform>%n glifos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n header bytes</source>
        <translation>
            <numerusform>%n byte de cabecera</numerusform>
            <numerusform>%n bytes de cabecera</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>glyvern::TfrmRenderFont</name>
    <message>
        <source>; the font lacks %1, left as they are</source>
        <translation>; a la fuente le faltan %1, se dejan como están</translation>
    </message>
    <message>
        <source>Font file</source>
        <translation>Archivo de fuente</translation>
    </message>
    <message>
        <source>Fonts (*.ttf *.otf *.ttc *.otc *.bdf *.pcf *.pcf.gz *.fon *.fnt *.otb)</source>
        <translation>Fuentes (*.ttf *.otf *.ttc *.otc *.bdf *.pcf *.pcf.gz *.fon *.fnt *.otb)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n glyphs, line %2, baseline %3</source>
        <translation>
            <numerusform>%1: %n glifo, línea %2, línea base %3</numerusform>
            <numerusform>%1: %n glifos, línea %2, línea base %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Render set %1 from font</source>
        <translation>Generar el conjunto %1 desde una fuente</translation>
    </message>
</context>
<context>
    <name>glyvern::TfrmResizeGlyph</name>
    <message>
        <source>Resize Glyph</source>
        <translation>Cambiar tamaño del glifo</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Ancho:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>A&amp;lto:</translation>
    </message>
    <message>
        <source>Anchor:</source>
        <translation>Anclaje:</translation>
    </message>
    <message>
        <source>Keep the contents at the top left</source>
        <translation>Mantener el contenido arriba a la izquierda</translation>
    </message>
    <message>
        <source>Keep the contents at the top</source>
        <translation>Mantener el contenido arriba</translation>
    </message>
    <message>
        <source>Keep the contents at the top right</source>
        <translation>Mantener el contenido arriba a la derecha</translation>
    </message>
    <message>
        <source>Keep the contents at the left</source>
        <translation>Mantener el contenido a la izquierda</translation>
    </message>
    <message>
        <source>Keep the contents in the middle</source>
        <translation>Mantener el contenido en el centro</translation>
    </message>
    <message>
        <source>Keep the contents at the right</source>
        <translation>Mantener el contenido a la derecha</translation>
    </message>
    <message>
        <source>Keep the contents at the bottom left</source>
        <translation>Mantener el contenido abajo a la izquierda</translation>
    </message>
    <message>
        <source>Keep the contents at the bottom</source>
        <translation>Mantener el contenido abajo</translation>
    </message>
    <message>
        <source>Keep the contents at the bottom right</source>
        <translation>Mantener el contenido abajo a la derecha</translation>
    </message>
</context>
<context>
    <name>glyvern::TfrmSheetCell</name>
    <message>
        <source>At least %1 × %2 pixels: one more than the widest and the tallest glyph of this set.</source>
        <translation>Al menos %1 × %2 píxeles: uno más que el glifo más ancho y el más alto de este conjunto.</translation>
    </message>
</context>
<context>
    <name>glyvern::TfrmTransform</name>
    <message>
        <source>Shift</source>
        <translation>Desplazar</translation>
    </message>
    <message>
        <source>Flip horizontally</source>
        <translation>Voltear horizontalmente</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <translation>Voltear verticalmente</translation>
    </message>
    <message>
        <source>Crop to ink</source>
        <translation>Recortar al contenido</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>Márgenes</translation>
    </message>
    <message>
        <source>Same height</source>
        <translation>Misma altura</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Sombra</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Scale set</source>
        <translation>Escalar conjunto</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Desplazamiento:</translation>
    </message>
    <message>
        <source>&amp;Thickness:</source>
        <translation>&amp;Grosor:</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>píxeles</translation>
    </message>
    <message>
        <source>&amp;Slant: one pixel right every</source>
        <translation>I&amp;nclinación: un píxel a la derecha cada</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>filas</translation>
    </message>
    <message>
        <source>%1 colour</source>
        <translation>Color de %1</translation>
    </message>
    <message>
        <source>%1: choose another colour</source>
        <translation>%1: elegir otro color</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escalar</translation>
    </message>
</context>
<context>
    <name>glyvern::UndoActions</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>%1 is the name of the step it undoes, as the texts naming undo steps put it (&quot;Cut &apos;A&apos;&quot;, &quot;Bold on 3 glyphs from &apos;A&apos;&quot;, &quot;Render set from font&quot;): with those it makes one phrase, by a colon here or by names in the form this verb takes</extracomment>
        <translation>&amp;Deshacer: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>%1 is the name of the step it redoes, as the texts naming undo steps put it (&quot;Cut &apos;A&apos;&quot;, &quot;Bold on 3 glyphs from &apos;A&apos;&quot;, &quot;Render set from font&quot;): with those it makes one phrase, by a colon here or by names in the form this verb takes</extracomment>
        <translation>&amp;Rehacer: %1</translation>
    </message>
</context>
</TS>
