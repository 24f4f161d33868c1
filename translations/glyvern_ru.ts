<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CodePages</name>
    <message>
        <source>Thai</source>
        <translation>Тайская</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Центральноевропейская</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Кириллица</translation>
    </message>
    <message>
        <source>Western European</source>
        <translation>Западноевропейская</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Греческая</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Турецкая</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Иврит</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Арабская</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>Балтийская</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Вьетнамская</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Fonts.mul|Fonts.mul|All files (*.*)|*.*</source>
        <translation>Fonts.mul|Fonts.mul|Все файлы (*.*)|*.*</translation>
    </message>
    <message>
        <source>BMP picture (*.bmp)|*.bmp</source>
        <translation>Изображение BMP (*.bmp)|*.bmp</translation>
    </message>
    <message>
        <source>PNG picture (*.png)|*.png</source>
        <translation>Изображение PNG (*.png)|*.png</translation>
    </message>
    <message>
        <source>Pictures (*.bmp *.png)|*.bmp;*.png|BMP picture (*.bmp)|*.bmp|PNG picture (*.png)|*.png</source>
        <translation>Изображения (*.bmp *.png)|*.bmp;*.png|Изображение BMP (*.bmp)|*.bmp|Изображение PNG (*.png)|*.png</translation>
    </message>
    <message>
        <source>PNG picture (*.png)|*.png|BMP picture (*.bmp)|*.bmp</source>
        <translation>Изображение PNG (*.png)|*.png|Изображение BMP (*.bmp)|*.bmp</translation>
    </message>
</context>
<context>
    <name>GlyphClipboard</name>
    <message>
        <source>The glyphs on the clipboard are damaged; nothing was pasted</source>
        <translation>Глифы в буфере обмена повреждены; ничего не вставлено</translation>
    </message>
    <message>
        <source>The clipboard holds no picture that can be pasted</source>
        <translation>В буфере обмена нет изображения, которое можно вставить</translation>
    </message>
    <message>
        <source>The clipboard holds no glyph or picture to paste</source>
        <translation>В буфере обмена нет глифа или изображения для вставки</translation>
    </message>
    <message>
        <source>The clipboard holds no font set to paste</source>
        <translation>В буфере обмена нет набора для вставки</translation>
    </message>
    <message>
        <source>The font set on the clipboard is damaged; nothing was pasted</source>
        <translation>Набор в буфере обмена повреждён; ничего не вставлено</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Invalid picture size: %1 × %2 pixels</source>
        <translation>Недопустимый размер изображения: %1 × %2 пикс.</translation>
    </message>
    <message>
        <source>Picture is %1 × %2 pixels; pictures needing more than 256 MiB of memory are not supported</source>
        <translation>Изображение размером %1 × %2 пикс.; изображения, требующие более 256 МиБ памяти, не поддерживаются</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>bit fields</source>
        <translation>битовые поля</translation>
    </message>
    <message>
        <source>alpha bit fields</source>
        <translation>битовые поля с альфа-каналом</translation>
    </message>
    <message>
        <source>type %1</source>
        <translation>тип %1</translation>
    </message>
    <message numerus="yes">
        <source>%n bits per pixel</source>
        <translation>
            <numerusform>%n бит на пиксель</numerusform>
            <numerusform>%n бита на пиксель</numerusform>
            <numerusform>%n бит на пиксель</numerusform>
        </translation>
    </message>
    <message>
        <source>Unsupported bitmap compression: %1</source>
        <translation>Неподдерживаемое сжатие BMP: %1</translation>
    </message>
    <message>
        <source>Unsupported bitmap depth: %1</source>
        <translation>Неподдерживаемая глубина цвета BMP: %1</translation>
    </message>
    <message>
        <source>Unsupported bitmap: %1 compression at %2</source>
        <translation>Неподдерживаемый BMP: сжатие %1 при %2</translation>
    </message>
    <message>
        <source>Unsupported bitmap header size: %1 bytes</source>
        <translation>Неподдерживаемый размер заголовка BMP (в байтах): %1</translation>
    </message>
    <message>
        <source>Picture is too large for a BMP file</source>
        <translation>Изображение слишком велико для файла BMP</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>не обычный файл</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Не удаётся открыть файл %1</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>Не удаётся открыть файл %1: %2</translation>
    </message>
    <message>
        <source>Cannot create file %1: %2</source>
        <translation>Не удаётся создать файл %1: %2</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Не удаётся создать файл %1</translation>
    </message>
    <message>
        <source>Cannot read file %1: %2</source>
        <translation>Не удаётся прочитать файл %1: %2</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2</source>
        <translation>Не удаётся записать файл %1: %2</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2; the file may now be incomplete</source>
        <translation>Не удаётся записать файл %1: %2; файл может оказаться неполным</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Ошибка чтения потока</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Недопустимое изображение BMP</translation>
    </message>
    <message>
        <source>PNG image is not valid: %1</source>
        <translation>Недопустимое изображение PNG: %1</translation>
    </message>
    <message>
        <source>PNG picture is too large: pictures needing more than 256 MiB of memory are not supported</source>
        <translation>Изображение PNG слишком велико: изображения, требующие более 256 МиБ памяти, не поддерживаются</translation>
    </message>
    <message>
        <source>PNG file has a chunk larger than %1 MiB, which is not supported</source>
        <translation>В файле PNG есть блок больше %1 МиБ; такие блоки не поддерживаются</translation>
    </message>
    <message>
        <source>The picture cannot be written as PNG: %1</source>
        <translation>Не удаётся записать изображение в PNG: %1</translation>
    </message>
    <message>
        <source>A picture of %1 × %2 pixels cannot be written as PNG</source>
        <translation>Изображение размером %1 × %2 пикс. нельзя записать в PNG</translation>
    </message>
    <message>
        <source>Picture is %1 × %2 pixels; a glyph can be at most %3 × %4</source>
        <translation>Изображение размером %1 × %2 пикс.; глиф может быть не больше %3 × %4</translation>
    </message>
    <message>
        <source>A sheet cell can be at most %1 × %2 pixels, not %3 × %4</source>
        <translation>Ячейка листа может быть не больше %1 × %2 пикс., а не %3 × %4</translation>
    </message>
    <message>
        <source>A sheet cell of this set must be at least %1 × %2 pixels, not %3 × %4</source>
        <translation>Ячейка листа этого набора должна быть не меньше %1 × %2 пикс., а не %3 × %4</translation>
    </message>
    <message>
        <source>This set uses every colour, so a sheet has none left for outside its glyphs</source>
        <translation>Этот набор использует все цвета, и для фона листа вне глифов не остаётся свободного цвета</translation>
    </message>
    <message>
        <source>%1: the glyph of code %2 would be %3 × %4 pixels; a glyph can be at most %5 × %6</source>
        <translation>%1: глиф с кодом %2 получился бы размером %3 × %4 пикс.; глиф может быть не больше %5 × %6</translation>
    </message>
    <message>
        <source>%1 is %2 × %3 pixels; a sheet must be 16 columns × 14 rows of equal cells of at most %4 × %5 pixels (a multiple of 16 wide and of 14 high)</source>
        <translation>Размер %1 — %2 × %3 пикс.; лист должен состоять из 16 столбцов × 14 строк одинаковых ячеек не больше %4 × %5 пикс. (ширина кратна 16, высота кратна 14)</translation>
    </message>
    <message>
        <source>%1: the bottom-right pixel (in the cell of code %2), which gives the colour outside the glyphs, is transparent or black, which glyphs use too; it must be a colour of its own</source>
        <translation>%1: правый нижний пиксель (в ячейке кода %2), задающий цвет фона вне глифов, прозрачный или чёрный, а эти цвета используются и в глифах; он должен быть отдельного цвета</translation>
    </message>
    <message>
        <source>The recolouring needs a FROM=TO pair</source>
        <translation>Для перекраски нужна пара FROM=TO</translation>
    </message>
    <message>
        <source>A recolouring&apos;s FROM must be 0x0000 to 0x7fff, not %1</source>
        <translation>FROM в перекраске должно быть от 0x0000 до 0x7fff, а не %1</translation>
    </message>
    <message>
        <source>A recolouring&apos;s TO must be 0x0000 to 0x7fff, not %1</source>
        <translation>TO в перекраске должно быть от 0x0000 до 0x7fff, а не %1</translation>
    </message>
    <message>
        <source>The recolouring cannot recolour 0x0000, which is transparent and stays so</source>
        <translation>Перекраска не может изменить 0x0000: этот цвет прозрачный и остаётся таким</translation>
    </message>
    <message>
        <source>The recolouring recolours %1 twice</source>
        <translation>Перекраска меняет цвет %1 дважды</translation>
    </message>
    <message>
        <source>%1 needs %2, as %1 %3</source>
        <translation>%1 требует %2, например: %1 %3</translation>
    </message>
    <message>
        <source>%1 takes %2, as %1 %3, not &apos;%4&apos;</source>
        <translation>%1 принимает %2, например: %1 %3, а не «%4»</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a colour; write #RRGGBB or a 5-5-5 word as 0x7FFF</source>
        <translation>%1: «%2» — не цвет; укажите #RRGGBB или слово 5-5-5 вида 0x7FFF</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an operation; the operations are shift, flip, crop, pad, same-height, outline, shadow, bold, italic, scale, scale2x, scale3x and recolour</source>
        <translation>«%1» — не операция; доступные операции: shift, flip, crop, pad, same-height, outline, shadow, bold, italic, scale, scale2x, scale3x и recolour</translation>
    </message>
    <message>
        <source>Code %1 would be %2x%3 pixels after %4, more than the 255 a glyph&apos;s side can be</source>
        <translation>После %4 код %1 получился бы размером %2x%3 пикс., а сторона глифа может быть не больше 255</translation>
    </message>
    <message>
        <source>The shift&apos;s DX must be %1 to %2, not %3</source>
        <translation>DX сдвига должно быть от %1 до %2, а не %3</translation>
    </message>
    <message>
        <source>The shift&apos;s DY must be %1 to %2, not %3</source>
        <translation>DY сдвига должно быть от %1 до %2, а не %3</translation>
    </message>
    <message>
        <source>The padding&apos;s left must be %1 to %2, not %3</source>
        <translation>Поле слева должно быть от %1 до %2, а не %3</translation>
    </message>
    <message>
        <source>The padding&apos;s top must be %1 to %2, not %3</source>
        <translation>Поле сверху должно быть от %1 до %2, а не %3</translation>
    </message>
    <message>
        <source>The padding&apos;s right must be %1 to %2, not %3</source>
        <translation>Поле справа должно быть от %1 до %2, а не %3</translation>
    </message>
    <message>
        <source>The padding&apos;s bottom must be %1 to %2, not %3</source>
        <translation>Поле снизу должно быть от %1 до %2, а не %3</translation>
    </message>
    <message>
        <source>The outline&apos;s width must be %1 to %2, not %3</source>
        <translation>Ширина обводки должна быть от %1 до %2, а не %3</translation>
    </message>
    <message>
        <source>The outline&apos;s colour must be 0x0000 to 0x7fff, not %1</source>
        <translation>Цвет обводки должен быть от 0x0000 до 0x7fff, а не %1</translation>
    </message>
    <message>
        <source>The shadow&apos;s DX must be %1 to %2, not %3</source>
        <translation>DX тени должно быть от %1 до %2, а не %3</translation>
    </message>
    <message>
        <source>The shadow&apos;s DY must be %1 to %2, not %3</source>
        <translation>DY тени должно быть от %1 до %2, а не %3</translation>
    </message>
    <message>
        <source>The shadow&apos;s colour must be 0x0000 to 0x7fff, not %1</source>
        <translation>Цвет тени должен быть от 0x0000 до 0x7fff, а не %1</translation>
    </message>
    <message>
        <source>The italic&apos;s K must be %1 to %2, not %3</source>
        <translation>K курсива должно быть от %1 до %2, а не %3</translation>
    </message>
    <message>
        <source>The scale must be %1 to %2, not %3</source>
        <translation>Масштаб должен быть от %1 до %2, а не %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a colour: colours are 0x0000 to 0x7fff, and each pixel keeps its own bit 15</source>
        <translation>«%1» — не цвет: цвета задаются от 0x0000 до 0x7fff, а бит 15 каждого пикселя сохраняется</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a colour written as 0x7fff or #rrggbb</source>
        <translation>«%1» — не цвет в записи 0x7fff или #rrggbb</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a FROM=TO pair such as 0x7fff=0x7c00 or #ffffff=#ffd700</source>
        <translation>«%1» — не пара FROM=TO вида 0x7fff=0x7c00 или #ffffff=#ffd700</translation>
    </message>
    <message>
        <source>&apos;%1&apos; recolours 0x0000, which is transparent and stays so</source>
        <translation>«%1» перекрашивает 0x0000, а этот цвет прозрачный и остаётся таким</translation>
    </message>
    <message>
        <source>colour %1 is recoloured twice (&apos;%2&apos; and &apos;%3&apos;)</source>
        <translation>цвет %1 перекрашивается дважды («%2» и «%3»)</translation>
    </message>
    <message>
        <source>the font cannot be drawn at %1 pixels</source>
        <translation>шрифт нельзя отрисовать размером %1 пикс.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>cannot start FreeType</source>
        <translation>не удаётся запустить FreeType</translation>
    </message>
    <message>
        <source>%1 has no face %2</source>
        <translation>в %1 нет начертания %2</translation>
    </message>
    <message>
        <source>%1 is not a font FreeType can read</source>
        <translation>%1 — не шрифт, который может прочитать FreeType</translation>
    </message>
    <message>
        <source>%1 is a bitmap font without a size FreeType can select</source>
        <translation>%1 — растровый шрифт без размера, который FreeType может выбрать</translation>
    </message>
    <message>
        <source>%1 has no Unicode character map</source>
        <translation>в %1 нет таблицы символов Unicode</translation>
    </message>
    <message>
        <source>The pixel size must be %1 to %2, not %3</source>
        <translation>Размер в пикселях должен быть от %1 до %2, а не %3</translation>
    </message>
    <message>
        <source>%1 has bitmaps at %2 pixels only, not at %3</source>
        <translation>В %1 есть растры только размером %2 пикс., а не %3</translation>
    </message>
    <message>
        <source>fontconfig cannot load its configuration</source>
        <translation>fontconfig не может загрузить свою конфигурацию</translation>
    </message>
    <message>
        <source>fontconfig cannot read the font name &quot;%1&quot;</source>
        <translation>fontconfig не может разобрать имя шрифта «%1»</translation>
    </message>
    <message>
        <source>No font matches &quot;%1&quot;</source>
        <translation>Нет шрифта, соответствующего «%1»</translation>
    </message>
    <message>
        <source>No font of the family &quot;%1&quot; is installed; fontconfig matched %2 %3 (%4) instead</source>
        <translation>Шрифт семейства «%1» не установлен; fontconfig подобрал вместо него %2 %3 (%4)</translation>
    </message>
    <message>
        <source>%1 (FreeType error %2: %3)</source>
        <translation>%1 (ошибка FreeType %2: %3)</translation>
    </message>
    <message>
        <source>The outline must be %1 to %2, not %3</source>
        <translation>Обводка должна быть от %1 до %2, а не %3</translation>
    </message>
    <message>
        <source>The shadow&apos;s x offset must be %1 to %2, not %3</source>
        <translation>Смещение тени по x должно быть от %1 до %2, а не %3</translation>
    </message>
    <message>
        <source>The shadow&apos;s y offset must be %1 to %2, not %3</source>
        <translation>Смещение тени по y должно быть от %1 до %2, а не %3</translation>
    </message>
    <message>
        <source>The face index must be 0 or more, not %1</source>
        <translation>Номер начертания должен быть не меньше 0, а не %1</translation>
    </message>
    <message>
        <source>The line height must be %1 to %2, not %3</source>
        <translation>Высота строки должна быть от %1 до %2, а не %3</translation>
    </message>
    <message>
        <source>The baseline must be %1 to %2, not %3</source>
        <translation>Базовая линия должна быть от %1 до %2, а не %3</translation>
    </message>
    <message>
        <source>The first code of the range must be %1 to %2, not %3</source>
        <translation>Первый код диапазона должен быть от %1 до %2, а не %3</translation>
    </message>
    <message>
        <source>The last code of the range must be %1 to %2, not %3</source>
        <translation>Последний код диапазона должен быть от %1 до %2, а не %3</translation>
    </message>
    <message>
        <source>cannot draw character %1</source>
        <translation>не удаётся отрисовать символ %1</translation>
    </message>
    <message>
        <source>At %1 pixels %2 makes glyphs of %3 pixels, more than %4; the largest size that fits is %5</source>
        <translation>При размере %1 пикс. %2 даёт глифы в %3 пикс., больше %4; наибольший подходящий размер — %5</translation>
    </message>
    <message>
        <source>At %1 pixels %2 makes glyphs of %3 pixels, more than %4; none of its sizes fits</source>
        <translation>При размере %1 пикс. %2 даёт глифы в %3 пикс., больше %4; ни один из его размеров не подходит</translation>
    </message>
    <message>
        <source>At %1 pixels %2 makes glyphs of %3 pixels, more than %4; no size from %5 fits</source>
        <translation>При размере %1 пикс. %2 даёт глифы в %3 пикс., больше %4; не подходит ни один размер от %5</translation>
    </message>
    <message>
        <source>cannot convert a glyph&apos;s picture</source>
        <translation>не удаётся преобразовать изображение глифа</translation>
    </message>
    <message>
        <source>No font of the family &quot;%1&quot; is installed</source>
        <translation>Шрифт семейства «%1» не установлен</translation>
    </message>
    <message>
        <source>it ends inside its mark at byte %1</source>
        <translation>данные обрываются внутри метки на байте %1</translation>
    </message>
    <message>
        <source>it ends inside its version at byte %1</source>
        <translation>данные обрываются внутри номера версии на байте %1</translation>
    </message>
    <message>
        <source>it ends inside the file&apos;s name at byte %1</source>
        <translation>данные обрываются внутри имени файла на байте %1</translation>
    </message>
    <message>
        <source>it ends inside the file&apos;s size at byte %1</source>
        <translation>данные обрываются внутри размера файла на байте %1</translation>
    </message>
    <message>
        <source>it ends inside the file&apos;s time at byte %1</source>
        <translation>данные обрываются внутри времени файла на байте %1</translation>
    </message>
    <message>
        <source>it ends inside the point&apos;s time at byte %1</source>
        <translation>данные обрываются внутри времени точки на байте %1</translation>
    </message>
    <message>
        <source>it ends inside the point&apos;s number at byte %1</source>
        <translation>данные обрываются внутри номера точки на байте %1</translation>
    </message>
    <message>
        <source>it ends inside the glyph count at byte %1</source>
        <translation>данные обрываются внутри числа глифов на байте %1</translation>
    </message>
    <message>
        <source>it ends inside the header count at byte %1</source>
        <translation>данные обрываются внутри числа заголовков на байте %1</translation>
    </message>
    <message>
        <source>it ends inside a glyph at byte %1</source>
        <translation>данные обрываются внутри глифа на байте %1</translation>
    </message>
    <message>
        <source>it ends inside a glyph&apos;s pixels at byte %1</source>
        <translation>данные обрываются внутри пикселей глифа на байте %1</translation>
    </message>
    <message>
        <source>it ends inside a header at byte %1</source>
        <translation>данные обрываются внутри заголовка на байте %1</translation>
    </message>
    <message>
        <source>it ends inside its check sum at byte %1</source>
        <translation>данные обрываются внутри контрольной суммы на байте %1</translation>
    </message>
    <message>
        <source>a glyph or header record names set %1, index %2</source>
        <translation>запись глифа или заголовка указывает на набор %1, индекс %2</translation>
    </message>
    <message>
        <source>it is no recovery point</source>
        <translation>это не точка восстановления</translation>
    </message>
    <message>
        <source>it is of version %1; this editor reads version %2</source>
        <translation>у неё версия %1, а этот редактор читает версию %2</translation>
    </message>
    <message>
        <source>its check sum does not match its bytes</source>
        <translation>контрольная сумма не совпадает с данными</translation>
    </message>
    <message>
        <source>Cannot copy %1 for recovery: %2</source>
        <translation>Не удаётся скопировать %1 для восстановления: %2</translation>
    </message>
    <message>
        <source>Cannot copy %1 for recovery: it changed while it was being copied</source>
        <translation>Не удаётся скопировать %1 для восстановления: файл изменился во время копирования</translation>
    </message>
    <message>
        <source>Cannot keep a recovery point of %1: the file changed after it was loaded</source>
        <translation>Не удаётся сохранить точку восстановления для %1: файл изменился после загрузки</translation>
    </message>
    <message>
        <source>Cannot make a recovery folder in %1</source>
        <translation>Не удаётся создать папку восстановления в %1</translation>
    </message>
    <message>
        <source>its copy of the original font file is missing</source>
        <translation>отсутствует её копия исходного файла шрифтов</translation>
    </message>
    <message>
        <source>its recovery data is damaged (%1)</source>
        <translation>её данные восстановления повреждены (%1)</translation>
    </message>
    <message>
        <source>Cannot recover %1: %2</source>
        <translation>Не удаётся восстановить %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>File holds %n bytes of pixel data; its header claims %1 × %2 pixels, which need %3 bytes</source>
        <translation>
            <numerusform>Файл содержит %n байт пиксельных данных; его заголовок указывает размер %1 × %2, для которого нужно %3 Б</numerusform>
            <numerusform>Файл содержит %n байта пиксельных данных; его заголовок указывает размер %1 × %2, для которого нужно %3 Б</numerusform>
            <numerusform>Файл содержит %n байт пиксельных данных; его заголовок указывает размер %1 × %2, для которого нужно %3 Б</numerusform>
        </translation>
    </message>
    <message>
        <source>Picture is %1 × %2 pixels; a sheet can be at most %3 × %4 (16 columns × 14 rows of cells of at most 256 × 256)</source>
        <translation>Размер изображения %1 × %2; лист может быть не больше %3 × %4 (16 столбцов × 14 строк ячеек не больше 256 × 256)</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n байт</numerusform>
            <numerusform>%n байта</numerusform>
            <numerusform>%n байт</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Glyph %1 of set %2 holds %n pixels for its size of %3</source>
        <translation>
            <numerusform>Глиф %1 набора %2 содержит %n пиксель, а его размер требует %3</numerusform>
            <numerusform>Глиф %1 набора %2 содержит %n пикселя, а его размер требует %3</numerusform>
            <numerusform>Глиф %1 набора %2 содержит %n пикселей, а его размер требует %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n glyphs cannot fit in the %1 left</source>
        <extracomment>%1 is the bytes left, as &quot;%n bytes&quot; puts it</extracomment>
        <translation>
            <numerusform>%n глиф не помещается в оставшиеся данные (%1)</numerusform>
            <numerusform>%n глифа не помещаются в оставшиеся данные (%1)</numerusform>
            <numerusform>%n глифов не помещаются в оставшиеся данные (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n headers cannot fit in the %1 left</source>
        <extracomment>%1 is the bytes left, as &quot;%n bytes&quot; puts it</extracomment>
        <translation>
            <numerusform>%n заголовок не помещается в оставшиеся данные (%1)</numerusform>
            <numerusform>%n заголовка не помещаются в оставшиеся данные (%1)</numerusform>
            <numerusform>%n заголовков не помещаются в оставшиеся данные (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bytes follow its end</source>
        <translation>
            <numerusform>после конца данных идёт лишний %n байт</numerusform>
            <numerusform>после конца данных идут лишние %n байта</numerusform>
            <numerusform>после конца данных идут лишние %n байт</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>its copy of the original font file is incomplete (%1 of %n bytes)</source>
        <extracomment>%1 is the bytes the copy holds, %n those the original has</extracomment>
        <translation>
            <numerusform>её копия исходного файла шрифтов неполная (%1 из %n байта)</numerusform>
            <numerusform>её копия исходного файла шрифтов неполная (%1 из %n байт)</numerusform>
            <numerusform>её копия исходного файла шрифтов неполная (%1 из %n байт)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>   Glyvern Alpha2
 
 
special for Orlesk`s project:</source>
        <translation>   Glyvern Alpha2
 
 
специально для проекта Orlesk:</translation>
    </message>
    <message>
        <source>crafted by Vexmoor</source>
        <translation>автор: Vexmoor</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>TfrmGlyphEditor</name>
    <message>
        <source>Glyph Editor</source>
        <translation>Редактор глифа</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Карандаш</translation>
    </message>
    <message>
        <source>Pencil (P): the left button draws the primary colour, the right button the secondary</source>
        <translation>Карандаш (P): левая кнопка рисует основным цветом, правая — дополнительным</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Ластик</translation>
    </message>
    <message>
        <source>Eraser (E): makes pixels transparent</source>
        <translation>Ластик (E): делает пиксели прозрачными</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Line (L): hold Shift to keep it horizontal, vertical or diagonal</source>
        <translation>Линия (L): с Shift — только по горизонтали, вертикали или диагонали</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Rectangle (R): outline, or filled when Filled is ticked</source>
        <translation>Прямоугольник (R): контур или залитый, если отмечено «С заливкой»</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Заливка</translation>
    </message>
    <message>
        <source>Flood fill (F): replaces the clicked colour where it touches the clicked pixel</source>
        <translation>Заливка (F): заменяет цвет под щелчком во всей связанной с пикселем области</translation>
    </message>
    <message>
        <source>Eyedropper</source>
        <translation>Пипетка</translation>
    </message>
    <message>
        <source>Eyedropper (I): picks the clicked pixel&apos;s colour; Alt+click does it in any tool</source>
        <translation>Пипетка (I): берёт цвет пикселя под щелчком; Alt+щелчок — в любом инструменте</translation>
    </message>
    <message>
        <source>Fi&amp;lled</source>
        <translation>С &amp;заливкой</translation>
    </message>
    <message>
        <source>Draw rectangles filled</source>
        <translation>Рисовать залитые прямоугольники</translation>
    </message>
    <message>
        <source>Glyph</source>
        <translation>Глиф</translation>
    </message>
    <message>
        <source>Resize...</source>
        <translation>Размер...</translation>
    </message>
    <message>
        <source>Change the glyph&apos;s width and height</source>
        <translation>Изменить ширину и высоту глифа</translation>
    </message>
    <message>
        <source>Flip horizontally</source>
        <translation>Отразить по горизонтали</translation>
    </message>
    <message>
        <source>Mirror the glyph left to right</source>
        <translation>Зеркально отразить глиф слева направо</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <translation>Отразить по вертикали</translation>
    </message>
    <message>
        <source>Mirror the glyph top to bottom</source>
        <translation>Зеркально отразить глиф сверху вниз</translation>
    </message>
    <message>
        <source>Crop to ink</source>
        <translation>Обрезать пустые края</translation>
    </message>
    <message>
        <source>Remove the fully transparent rows and columns at the edges</source>
        <translation>Удалить полностью прозрачные строки и столбцы по краям</translation>
    </message>
    <message>
        <source>↑</source>
        <translation>↑</translation>
    </message>
    <message>
        <source>Shift up one pixel (Ctrl+Shift+Up)</source>
        <translation>Сдвинуть на пиксель вверх (Ctrl+Shift+Up)</translation>
    </message>
    <message>
        <source>←</source>
        <translation>←</translation>
    </message>
    <message>
        <source>Shift left one pixel (Ctrl+Shift+Left)</source>
        <translation>Сдвинуть на пиксель влево (Ctrl+Shift+Left)</translation>
    </message>
    <message>
        <source>→</source>
        <translation>→</translation>
    </message>
    <message>
        <source>Shift right one pixel (Ctrl+Shift+Right)</source>
        <translation>Сдвинуть на пиксель вправо (Ctrl+Shift+Right)</translation>
    </message>
    <message>
        <source>↓</source>
        <translation>↓</translation>
    </message>
    <message>
        <source>Shift down one pixel (Ctrl+Shift+Down)</source>
        <translation>Сдвинуть на пиксель вниз (Ctrl+Shift+Down)</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Magnification (Ctrl+wheel, Ctrl++ and Ctrl+-; Ctrl+0 fits)</source>
        <translation>Увеличение (Ctrl+колесо, Ctrl++ и Ctrl+-; Ctrl+0 — по размеру)</translation>
    </message>
    <message>
        <source>1×</source>
        <translation>1×</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Цвета</translation>
    </message>
    <message>
        <source>Primary colour (left button): click to choose</source>
        <translation>Основной цвет (левая кнопка): щёлкните, чтобы выбрать</translation>
    </message>
    <message>
        <source>Secondary colour (right button): click to choose</source>
        <translation>Дополнительный цвет (правая кнопка): щёлкните, чтобы выбрать</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Поменять</translation>
    </message>
    <message>
        <source>Swap the primary and secondary colours (X)</source>
        <translation>Поменять местами основной и дополнительный цвета (X)</translation>
    </message>
    <message>
        <source>Colours of this set</source>
        <translation>Цвета этого набора</translation>
    </message>
    <message>
        <source>The words this set uses, most used first: click for the primary colour, right-click for the secondary</source>
        <translation>Значения цвета этого набора, частые первыми: щелчок — основной цвет, правый щелчок — дополнительный</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>The same glyph in the compared font, at 1×</source>
        <translation>Тот же глиф в сравниваемом шрифте, в масштабе 1×</translation>
    </message>
    <message>
        <source>&amp;Glyph</source>
        <translation>&amp;Глиф</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Previous glyph</source>
        <translation>&amp;Предыдущий глиф</translation>
    </message>
    <message>
        <source>&amp;Next glyph</source>
        <translation>&amp;Следующий глиф</translation>
    </message>
    <message>
        <source>Re&amp;size...</source>
        <translation>&amp;Размер...</translation>
    </message>
    <message>
        <source>Flip &amp;horizontally</source>
        <translation>Отразить по &amp;горизонтали</translation>
    </message>
    <message>
        <source>Flip &amp;vertically</source>
        <translation>Отразить по &amp;вертикали</translation>
    </message>
    <message>
        <source>&amp;Crop to ink</source>
        <translation>&amp;Обрезать пустые края</translation>
    </message>
    <message>
        <source>Shift &amp;left</source>
        <translation>Сдвинуть в&amp;лево</translation>
    </message>
    <message>
        <source>Shift &amp;right</source>
        <translation>Сдвинуть впр&amp;аво</translation>
    </message>
    <message>
        <source>Shift &amp;up</source>
        <translation>Сдвинуть вв&amp;ерх</translation>
    </message>
    <message>
        <source>Shift &amp;down</source>
        <translation>Сдвинуть вн&amp;из</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>У&amp;величить</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>У&amp;меньшить</translation>
    </message>
    <message>
        <source>&amp;Fit</source>
        <translation>По &amp;размеру</translation>
    </message>
    <message>
        <source>Cancel stroke</source>
        <translation>Отменить штрих</translation>
    </message>
</context>
<context>
    <name>TfrmLetterEditor</name>
    <message>
        <source>Color Edit</source>
        <translation>Правка цветов</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Палитра</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Пиксели</translation>
    </message>
    <message>
        <source>New colour</source>
        <translation>Новый цвет</translation>
    </message>
    <message>
        <source>&amp;Pick...</source>
        <translation>&amp;Выбрать...</translation>
    </message>
    <message>
        <source>The new colour as a 5-5-5 word, 0x0000 to 0x7fff</source>
        <translation>Новый цвет как слово 5-5-5, от 0x0000 до 0x7fff</translation>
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
        <translation>&amp;Оставить</translation>
    </message>
    <message>
        <source>Keep this swatch&apos;s own colour</source>
        <translation>Оставить исходный цвет образца</translation>
    </message>
    <message>
        <source>Adjust after the swatches</source>
        <translation>Коррекция после образцов</translation>
    </message>
    <message>
        <source>&amp;Hue</source>
        <translation>&amp;Тон</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>&amp;Saturation</source>
        <translation>&amp;Насыщенность</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>&amp;Brightness</source>
        <translation>&amp;Яркость</translation>
    </message>
    <message>
        <source>Recolour</source>
        <translation>Перекрасить</translation>
    </message>
    <message>
        <source>&amp;All ten sets</source>
        <translation>Все &amp;десять наборов</translation>
    </message>
    <message>
        <source>Selected &amp;glyphs</source>
        <translation>Выбранные &amp;глифы</translation>
    </message>
    <message>
        <source>The glyphs selected in the grid, when there are several</source>
        <translation>Глифы, выбранные в сетке, если их несколько</translation>
    </message>
    <message>
        <source>Preview: before and after, 1× and 2×</source>
        <translation>Предпросмотр: до и после, 1× и 2×</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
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
        <translation>Перекрасить набор...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Окно</translation>
    </message>
    <message>
        <source>Open in &amp;New Window...</source>
        <translation>Открыть в &amp;новом окне...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+O</source>
        <translation>Ctrl+Shift+O</translation>
    </message>
    <message>
        <source>Co&amp;mpare with...</source>
        <translation>Сра&amp;внить с...</translation>
    </message>
    <message>
        <source>S&amp;top comparing</source>
        <translation>&amp;Прекратить сравнение</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Cop&amp;y set</source>
        <translation>Копировать &amp;набор</translation>
    </message>
    <message>
        <source>Paste &amp;set</source>
        <translation>Вставить на&amp;бор</translation>
    </message>
    <message>
        <source>Take from co&amp;mpared file</source>
        <translation>Взять из &amp;сравниваемого файла</translation>
    </message>
    <message>
        <source>&amp;Next difference</source>
        <translation>&amp;Следующее отличие</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>Pre&amp;vious difference</source>
        <translation>П&amp;редыдущее отличие</translation>
    </message>
    <message>
        <source>Shift+F7</source>
        <translation>Shift+F7</translation>
    </message>
    <message>
        <source>R&amp;ecolour set...</source>
        <translation>П&amp;ерекрасить набор...</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Открыть...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>S&amp;ave as...</source>
        <translation>Сохранить &amp;как...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Вырезать</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Вст&amp;авить</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>О п&amp;рограмме</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>SaveAs</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>&amp;Save BMP</source>
        <translation>&amp;Сохранить BMP</translation>
    </message>
    <message>
        <source>&amp;Load BMP</source>
        <translation>&amp;Загрузить BMP</translation>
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
        <translation>Вы&amp;делить всё</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>&amp;Open Recent</source>
        <translation>Недавние &amp;файлы</translation>
    </message>
    <message>
        <source>&amp;Glyphs</source>
        <translation>&amp;Глифы</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>&amp;Фон</translation>
    </message>
    <message>
        <source>&amp;Code page</source>
        <translation>&amp;Кодовая страница</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Язык</translation>
    </message>
    <message>
        <source>Save P&amp;NG</source>
        <translation>Сохранить P&amp;NG</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Изменить...</translation>
    </message>
    <message>
        <source>E&amp;xport set sheet...</source>
        <translation>&amp;Экспорт листа набора...</translation>
    </message>
    <message>
        <source>&amp;Import set sheet...</source>
        <translation>&amp;Импорт листа набора...</translation>
    </message>
    <message>
        <source>Re&amp;nder set from font...</source>
        <translation>Создать набор из &amp;шрифта...</translation>
    </message>
    <message>
        <source>&amp;Shift...</source>
        <translation>&amp;Сдвиг...</translation>
    </message>
    <message>
        <source>Flip &amp;horizontally</source>
        <translation>Отразить по &amp;горизонтали</translation>
    </message>
    <message>
        <source>Flip &amp;vertically</source>
        <translation>Отразить по &amp;вертикали</translation>
    </message>
    <message>
        <source>&amp;Crop to ink</source>
        <translation>&amp;Обрезать пустые края</translation>
    </message>
    <message>
        <source>&amp;Pad...</source>
        <translation>&amp;Добавить поля...</translation>
    </message>
    <message>
        <source>Same h&amp;eight...</source>
        <translation>Одинаковая в&amp;ысота...</translation>
    </message>
    <message>
        <source>&amp;Outline...</source>
        <translation>О&amp;бводка...</translation>
    </message>
    <message>
        <source>Sha&amp;dow...</source>
        <translation>&amp;Тень...</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Жирный</translation>
    </message>
    <message>
        <source>&amp;Italic...</source>
        <translation>&amp;Курсив...</translation>
    </message>
    <message>
        <source>Sc&amp;ale...</source>
        <translation>&amp;Масштаб...</translation>
    </message>
    <message>
        <source>Scale se&amp;t...</source>
        <translation>Масштаб &amp;набора...</translation>
    </message>
    <message>
        <source>&amp;White</source>
        <translation>&amp;Белый</translation>
    </message>
    <message>
        <source>&amp;Black</source>
        <translation>&amp;Чёрный</translation>
    </message>
    <message>
        <source>&amp;Grey</source>
        <translation>&amp;Серый</translation>
    </message>
    <message>
        <source>C&amp;heckerboard</source>
        <translation>&amp;Шахматный</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>&amp;Другой...</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Предпросмотр</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Keep &amp;recovery data</source>
        <translation>&amp;Хранить данные восстановления</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Уведомление</translation>
    </message>
    <message>
        <source>&amp;Dismiss</source>
        <translation>&amp;Скрыть</translation>
    </message>
    <message>
        <source>Hide this notice</source>
        <translation>Скрыть это уведомление</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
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
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>The quick brown fox jumps over the lazy dog.</source>
        <translation>Съешь же ещё этих мягких французских булок, да выпей чаю.</translation>
    </message>
    <message>
        <source>All sets</source>
        <translation>Все наборы</translation>
    </message>
    <message>
        <source>Compared file</source>
        <translation>Сравниваемый файл</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <source> px</source>
        <translation> пикс.</translation>
    </message>
    <message>
        <source>Bottom edges</source>
        <translation>По нижнему краю</translation>
    </message>
    <message>
        <source>Top edges</source>
        <translation>По верхнему краю</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>×</source>
        <translation>×</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>Копировать изображение</translation>
    </message>
    <message>
        <source>Save image...</source>
        <translation>Сохранить изображение...</translation>
    </message>
</context>
<context>
    <name>TfrmRecover</name>
    <message>
        <source>Recover unsaved work</source>
        <translation>Восстановление несохранённых изменений</translation>
    </message>
    <message>
        <source>Glyvern did not end normally last time. Unsaved changes to these font files were kept:</source>
        <translation>Прошлый сеанс Glyvern завершился некорректно. Для этих файлов шрифтов остались несохранённые изменения:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Kept at</source>
        <translation>Сохранено</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Изменения</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>Recover opens the selected files with the changes kept; Discard deletes the changes; Later keeps them until the next start.</source>
        <translation>«Восстановить» открывает выбранные файлы с сохранёнными изменениями; «Отбросить» удаляет изменения; «Позже» хранит их до следующего запуска.</translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation>&amp;Восстановить</translation>
    </message>
    <message>
        <source>Open the selected files with the changes kept</source>
        <translation>Открыть выбранные файлы с сохранёнными изменениями</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Отбросить</translation>
    </message>
    <message>
        <source>Delete the changes kept for the selected files</source>
        <translation>Удалить сохранённые изменения выбранных файлов</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Позже</translation>
    </message>
    <message>
        <source>Keep the changes of the selected files until the next start</source>
        <translation>Хранить изменения выбранных файлов до следующего запуска</translation>
    </message>
</context>
<context>
    <name>TfrmRenderFont</name>
    <message>
        <source>Render set from font</source>
        <translation>Создание набора из шрифта</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Шрифт:</translation>
    </message>
    <message>
        <source>family (DejaVu Serif:bold) or font file</source>
        <translation>семейство (DejaVu Serif:bold) или файл шрифта</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Обзор...</translation>
    </message>
    <message>
        <source>Face:</source>
        <translation>Начертание:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Размер:</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>пикс.</translation>
    </message>
    <message>
        <source>Fill:</source>
        <translation>Заливка:</translation>
    </message>
    <message>
        <source>Outline:</source>
        <translation>Обводка:</translation>
    </message>
    <message>
        <source>Shadow:</source>
        <translation>Тень:</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Тень</translation>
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
        <translation>Края:</translation>
    </message>
    <message>
        <source>Crisp</source>
        <translation>Чёткие</translation>
    </message>
    <message>
        <source>Smoothed</source>
        <translation>Сглаженные</translation>
    </message>
    <message>
        <source>towards</source>
        <translation>на фоне</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ширина:</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>С отступами</translation>
    </message>
    <message>
        <source>Ink</source>
        <translation>По рисунку</translation>
    </message>
    <message>
        <source>Line:</source>
        <translation>Строка:</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>height</source>
        <translation>высота</translation>
    </message>
    <message>
        <source>baseline</source>
        <translation>базовая линия</translation>
    </message>
    <message>
        <source>Characters:</source>
        <translation>Символы:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Only 0 × 0</source>
        <translation>Только 0 × 0</translation>
    </message>
    <message>
        <source>Codes</source>
        <translation>Коды с</translation>
    </message>
    <message>
        <source>to</source>
        <translation>по</translation>
    </message>
    <message>
        <source>Sample:</source>
        <translation>Пример:</translation>
    </message>
    <message>
        <source>The quick brown fox jumps over the lazy dog.</source>
        <translation>Съешь же ещё этих мягких французских булок, да выпей чаю.</translation>
    </message>
</context>
<context>
    <name>TfrmSheetCell</name>
    <message>
        <source>Sheet cell size</source>
        <translation>Размер ячейки листа</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Ширина:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Высота:</translation>
    </message>
</context>
<context>
    <name>TfrmTransform</name>
    <message>
        <source>Transform</source>
        <translation>Преобразование</translation>
    </message>
    <message>
        <source>Move by:</source>
        <translation>Сдвиг на:</translation>
    </message>
    <message>
        <source>&amp;x</source>
        <translation>&amp;x</translation>
    </message>
    <message>
        <source>Pixels to the right (negative: to the left)</source>
        <translation>Пикселей вправо (отрицательное — влево)</translation>
    </message>
    <message>
        <source>&amp;y</source>
        <translation>&amp;y</translation>
    </message>
    <message>
        <source>Pixels down (negative: up)</source>
        <translation>Пикселей вниз (отрицательное — вверх)</translation>
    </message>
    <message>
        <source>Add pixels:</source>
        <translation>Добавить пиксели:</translation>
    </message>
    <message>
        <source>Transparent pixels added on each side; a negative number cuts that many</source>
        <translation>Прозрачные пиксели с каждой стороны; отрицательное число обрезает столько же</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>С&amp;лева</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translation>Св&amp;ерху</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>Спр&amp;ава</translation>
    </message>
    <message>
        <source>&amp;Bottom</source>
        <translation>Сн&amp;изу</translation>
    </message>
    <message>
        <source>Keep the rows at the:</source>
        <translation>Прижать строки:</translation>
    </message>
    <message>
        <source>Rows are added above each shorter glyph</source>
        <translation>Строки добавляются над каждым более низким глифом</translation>
    </message>
    <message>
        <source>Rows are added below each shorter glyph</source>
        <translation>Строки добавляются под каждым более низким глифом</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Величина:</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>&amp;Цвет:</translation>
    </message>
    <message>
        <source>Choose the colour</source>
        <translation>Выбрать цвет</translation>
    </message>
    <message>
        <source>&amp;Method:</source>
        <translation>&amp;Метод:</translation>
    </message>
    <message>
        <source>2× blocks</source>
        <translation>Блоки 2×</translation>
    </message>
    <message>
        <source>3× blocks</source>
        <translation>Блоки 3×</translation>
    </message>
    <message>
        <source>4× blocks</source>
        <translation>Блоки 4×</translation>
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
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>До</translation>
    </message>
    <message>
        <source>After</source>
        <translation>После</translation>
    </message>
</context>
<context>
    <name>glyvern</name>
    <message>
        <source>An editor for the bitmap fonts of a game client&apos;s font file.</source>
        <translation>Редактор растровых шрифтов из файла шрифтов игрового клиента.</translation>
    </message>
    <message>
        <source>The font files to open, each in its own window.</source>
        <translation>Файлы шрифтов для открытия, каждый в своём окне.</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Недостаточно памяти</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>code %1</source>
        <comment>a glyph without a character</comment>
        <translation>код %1</translation>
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
        <translation>%1: не удаётся прочитать точку восстановления</translation>
    </message>
</context>
<context>
    <name>glyvern::Guide</name>
    <message>
        <source>The user guide is not installed with this copy of Glyvern. It was looked for in:
%1</source>
        <translation>Руководство пользователя не установлено с этой копией Glyvern. Его искали в папках:
%1</translation>
    </message>
    <message>
        <source>No web browser could be started to show the user guide. Open this file in your browser:
%1</source>
        <translation>Не удалось запустить веб-браузер, чтобы показать руководство пользователя. Откройте этот файл в браузере:
%1</translation>
    </message>
</context>
<context>
    <name>glyvern::PreviewCanvas</name>
    <message>
        <source>%1 vs  %2</source>
        <comment>a set&apos;s line in the compared file</comment>
        <translation>%1 (сравн.)  %2</translation>
    </message>
    <message>
        <source>%1 px</source>
        <comment>a line&apos;s width in pixels</comment>
        <translation>%1 пикс.</translation>
    </message>
</context>
<context>
    <name>glyvern::TfrmGlyphEditor</name>
    <message>
        <source>Fit</source>
        <translation>По размеру</translation>
    </message>
    <message>
        <source>Primary Colour</source>
        <translation>Основной цвет</translation>
    </message>
    <message>
        <source>Secondary Colour</source>
        <translation>Дополнительный цвет</translation>
    </message>
    <message>
        <source>(%1, %2)  %3    </source>
        <translation>(%1, %2)  %3    </translation>
    </message>
    <message>
        <source>Fit (%1×)</source>
        <translation>По размеру (%1×)</translation>
    </message>
    <message>
        <source>Code %1, %2 × %3</source>
        <translation>Код %1, %2 × %3</translation>
    </message>
    <message>
        <source>%1 (code %2)</source>
        <comment>a glyph&apos;s character in quotes, then its character code</comment>
        <translation>%1 (код %2)</translation>
    </message>
    <message>
        <source>%1 in %2 — %3</source>
        <comment>the glyph, its font file, then this window&apos;s name</comment>
        <translation>%1 в %2 — %3</translation>
    </message>
    <message>
        <source>%1 (differs)</source>
        <extracomment>%1 is the compared font&apos;s file name</extracomment>
        <translation>%1 (отличается)</translation>
    </message>
    <message>
        <source>Pencil on %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>рисование карандашом: %1</translation>
    </message>
    <message>
        <source>Eraser on %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>стирание ластиком: %1</translation>
    </message>
    <message>
        <source>Line on %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>рисование линии: %1</translation>
    </message>
    <message>
        <source>Rectangle on %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>рисование прямоугольника: %1</translation>
    </message>
    <message>
        <source>Fill on %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>заливку: %1</translation>
    </message>
    <message>
        <source>Resize on %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>изменение размера: %1</translation>
    </message>
    <message>
        <source>Flip horizontally on %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>отражение по горизонтали: %1</translation>
    </message>
    <message>
        <source>Flip vertically on %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>отражение по вертикали: %1</translation>
    </message>
    <message>
        <source>Crop on %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>обрезку пустых краёв: %1</translation>
    </message>
    <message>
        <source>Shift on %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>сдвиг: %1</translation>
    </message>
    <message>
        <source>Code %1 %2, %3 × %4</source>
        <extracomment>The code, its character in quotes (as the text for a quoted character puts it), the glyph&apos;s width and height</extracomment>
        <translation>Код %1 %2, %3 × %4</translation>
    </message>
</context>
<context>
    <name>glyvern::TfrmLetterEditor</name>
    <message>
        <source>Selected &amp;glyphs</source>
        <translation>Выбранные &amp;глифы</translation>
    </message>
    <message>
        <source>&amp;Current set (%1)</source>
        <translation>Т&amp;екущий набор (%1)</translation>
    </message>
    <message>
        <source>Recolour all sets</source>
        <translation>перекраску всех наборов</translation>
    </message>
    <message>
        <source>Recolour set %1</source>
        <translation>перекраску набора %1</translation>
    </message>
    <message>
        <source>A colour of glyph &apos;A&apos;</source>
        <translation>Цвет глифа «A»</translation>
    </message>
    <message>
        <source>No colours: every pixel is transparent.</source>
        <translation>Нет цветов: все пиксели прозрачные.</translation>
    </message>
    <message>
        <source>%1 (kept)</source>
        <translation>%1 (прежний)</translation>
    </message>
    <message>
        <source>New colour for %1</source>
        <translation>Новый цвет для %1</translation>
    </message>
    <message numerus="yes">
        <source>Selected &amp;glyphs (%n)</source>
        <translation>
            <numerusform>Выбранные &amp;глифы (%n)</numerusform>
            <numerusform>Выбранные &amp;глифы (%n)</numerusform>
            <numerusform>Выбранные &amp;глифы (%n)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Recolour %n glyphs of set %1</source>
        <translation>
            <numerusform>перекраску %n глифа набора %1</numerusform>
            <numerusform>перекраску %n глифов набора %1</numerusform>
            <numerusform>перекраску %n глифов набора %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %1 most used colours; %n more are not listed.</source>
        <translation>
            <numerusform>Самые частые цвета: %1; ещё %n цвет не показан.</numerusform>
            <numerusform>Самые частые цвета: %1; ещё %n цвета не показаны.</numerusform>
            <numerusform>Самые частые цвета: %1; ещё %n цветов не показаны.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n colours, by pixels.</source>
        <translation>
            <numerusform>%n цвет, по числу пикселей.</numerusform>
            <numerusform>%n цвета, по числу пикселей.</numerusform>
            <numerusform>%n цветов, по числу пикселей.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n colours; glyph &apos;A&apos; first, then by pixels.</source>
        <translation>
            <numerusform>%n цвет; сначала цвета глифа «A», затем по числу пикселей.</numerusform>
            <numerusform>%n цвета; сначала цвета глифа «A», затем по числу пикселей.</numerusform>
            <numerusform>%n цветов; сначала цвета глифа «A», затем по числу пикселей.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pixels would become 0x0000 and so transparent; they become 0x0421 (red, green and blue 1) instead.</source>
        <translation>
            <numerusform>%n пиксель стал бы 0x0000, то есть прозрачным; вместо этого он станет 0x0421 (красный, зелёный и синий — 1).</numerusform>
            <numerusform>%n пикселя стали бы 0x0000, то есть прозрачными; вместо этого они станут 0x0421 (красный, зелёный и синий — 1).</numerusform>
            <numerusform>%n пикселей стали бы 0x0000, то есть прозрачными; вместо этого они станут 0x0421 (красный, зелёный и синий — 1).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>glyvern::TfrmMain</name>
    <message>
        <source>Recovered changes</source>
        <extracomment>An undo step&apos;s name, which &quot;&amp;Undo %1&quot; and &quot;&amp;Redo %1&quot; put in</extracomment>
        <translation>восстановленные изменения</translation>
    </message>
    <message>
        <source>Render set from font</source>
        <extracomment>An undo step&apos;s name, which &quot;&amp;Undo %1&quot; and &quot;&amp;Redo %1&quot; put in</extracomment>
        <translation>создание набора из шрифта</translation>
    </message>
    <message>
        <source>Paste set into set %1</source>
        <extracomment>An undo step&apos;s name, which &quot;&amp;Undo %1&quot; and &quot;&amp;Redo %1&quot; put in</extracomment>
        <translation>вставку набора в набор %1</translation>
    </message>
    <message>
        <source>A font file...</source>
        <translation>Файл шрифтов...</translation>
    </message>
    <message>
        <source>Compare with</source>
        <translation>Сравнить с</translation>
    </message>
    <message>
        <source>Compare %1 with:</source>
        <translation>Сравнить %1 с:</translation>
    </message>
    <message>
        <source>Compared with %1: no differences</source>
        <translation>Сравнение с %1: отличий нет</translation>
    </message>
    <message>
        <source>Set %1 differs from the compared file</source>
        <translation>Набор %1 отличается от сравниваемого файла</translation>
    </message>
    <message>
        <source>Take %1 from compared file</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>перенос из сравниваемого файла: %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Glyvern opens one font file at a time; these were not opened:
%1</source>
        <translation>Glyvern открывает по одному файлу шрифтов за раз; не открыты:
%1</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Очистить</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>Would you like to save changes?</source>
        <translation>Сохранить изменения?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Load BMP into %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>загрузку BMP в %1</translation>
    </message>
    <message>
        <source>Cut %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>вырезание: %1</translation>
    </message>
    <message>
        <source>Paste into %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>вставку в %1</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>удаление: %1</translation>
    </message>
    <message>
        <source>Drop into %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>перетаскивание в %1</translation>
    </message>
    <message>
        <source>Swap %1 and %2</source>
        <extracomment>The glyphs dragged from and dropped on, in quotes (&apos;A&apos;)</extracomment>
        <translation>обмен местами: %1 и %2</translation>
    </message>
    <message>
        <source>Copy %1 to %2</source>
        <extracomment>The glyph dragged and the one it is dropped on, in quotes (&apos;A&apos;)</extracomment>
        <translation>копирование: %1 в %2</translation>
    </message>
    <message>
        <source>Copy %1 of %2 to %3</source>
        <extracomment>The glyph dragged, in quotes (&apos;A&apos;), the file of the window it came from, and the glyph it is dropped on</extracomment>
        <translation>копирование из %2: %1 в %3</translation>
    </message>
    <message>
        <source>Drop %1 into %2</source>
        <extracomment>The picture&apos;s file name, then the glyph it went into, in quotes (&apos;A&apos;)</extracomment>
        <translation>перетаскивание %1 в %2</translation>
    </message>
    <message>
        <source>Save pictures into</source>
        <translation>Сохранить изображения в</translation>
    </message>
    <message>
        <source>Import set sheet into set %1</source>
        <extracomment>An undo step&apos;s name, which &quot;&amp;Undo %1&quot; and &quot;&amp;Redo %1&quot; put in</extracomment>
        <translation>импорт листа в набор %1</translation>
    </message>
    <message>
        <source>%1 and %2: the files are the same file</source>
        <translation>%1 и %2 — это один и тот же файл</translation>
    </message>
    <message numerus="yes">
        <source>Compared with %1: only the headers of %n sets differ</source>
        <translation>
            <numerusform>Сравнение с %1: различаются только заголовки %n набора</numerusform>
            <numerusform>Сравнение с %1: различаются только заголовки %n наборов</numerusform>
            <numerusform>Сравнение с %1: различаются только заголовки %n наборов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Compared with %1: %n glyphs in %2 differ</source>
        <translation>
            <numerusform>Сравнение с %1: отличается %n глиф в %2</numerusform>
            <numerusform>Сравнение с %1: отличаются %n глифа в %2</numerusform>
            <numerusform>Сравнение с %1: отличаются %n глифов в %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sets</source>
        <comment>in &apos;Compared with ...: N glyphs in &lt;N sets&gt; differ&apos;</comment>
        <translation>
            <numerusform>%n наборе</numerusform>
            <numerusform>%n наборах</numerusform>
            <numerusform>%n наборах</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 no longer exists; it was removed from the recent files</source>
        <translation>%1 больше не существует; файл удалён из списка недавних</translation>
    </message>
    <message>
        <source>%1 is the open font file; choose another name for the picture</source>
        <translation>%1 — открытый файл шрифтов; выберите для изображения другое имя</translation>
    </message>
    <message numerus="yes">
        <source>%n glyphs from %1</source>
        <extracomment>The glyphs an undo step works on, from the first selected one, which %1 names in quotes (&apos;A&apos;); the undo steps&apos; texts put this where they have the glyphs</extracomment>
        <translation>
            <numerusform>%n глиф начиная с %1</numerusform>
            <numerusform>%n глифа начиная с %1</numerusform>
            <numerusform>%n глифов начиная с %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The window the glyph was dragged from has closed or holds another font file now; nothing was dropped</source>
        <translation>Окно, из которого перетащен глиф, закрыто или в нём открыт другой файл шрифтов; ничего не вставлено</translation>
    </message>
    <message numerus="yes">
        <source>Drop %n glyphs into %1</source>
        <extracomment>%1 is the glyph of the cell they are dropped on, in quotes (&apos;A&apos;)</extracomment>
        <translation>
            <numerusform>перетаскивание %n глифа в %1</numerusform>
            <numerusform>перетаскивание %n глифов в %1</numerusform>
            <numerusform>перетаскивание %n глифов в %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy %n glyphs to %1</source>
        <extracomment>%1 is the glyph of the cell they are dropped on, in quotes (&apos;A&apos;)</extracomment>
        <translation>
            <numerusform>копирование %n глифа в %1</numerusform>
            <numerusform>копирование %n глифов в %1</numerusform>
            <numerusform>копирование %n глифов в %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n glyphs dropped at code %1 would run to code %2: code %3 does not fit (codes run to 255); nothing was dropped</source>
        <translation>
            <numerusform>%n глиф, вставленный с кода %1, занял бы коды до %2: кода %3 нет (коды идут до 255); ничего не вставлено</numerusform>
            <numerusform>%n глифа, вставленные с кода %1, заняли бы коды до %2: кода %3 нет (коды идут до 255); ничего не вставлено</numerusform>
            <numerusform>%n глифов, вставленных с кода %1, заняли бы коды до %2: кода %3 нет (коды идут до 255); ничего не вставлено</numerusform>
        </translation>
    </message>
    <message>
        <source>%1[*] (%2) - %3</source>
        <comment>the file, its code page and the program</comment>
        <translation>%1[*] (%2) - %3</translation>
    </message>
    <message>
        <source>%1 has changes that are not saved.</source>
        <translation>В файле %1 есть несохранённые изменения.</translation>
    </message>
    <message>
        <source>Recolour selection...</source>
        <translation>Перекрасить выделенное...</translation>
    </message>
    <message>
        <source>Recolour set...</source>
        <translation>Перекрасить набор...</translation>
    </message>
    <message>
        <source>R&amp;ecolour selection...</source>
        <translation>П&amp;ерекрасить выделенное...</translation>
    </message>
    <message>
        <source>R&amp;ecolour set...</source>
        <translation>П&amp;ерекрасить набор...</translation>
    </message>
    <message numerus="yes">
        <source>%1 is not a whole font file: it holds %Ln bytes, fewer than the %2 its ten sets need. What is missing shows as empty glyphs, and saving writes every set whole.</source>
        <extracomment>%1 is the file&apos;s name, %Ln the bytes it holds, %2 the bytes its ten sets need</extracomment>
        <translation>
            <numerusform>%1 — неполный файл шрифтов: в нём %Ln байт, меньше, чем %2, нужных его десяти наборам. Недостающее показано пустыми глифами, а при сохранении каждый набор записывается целиком.</numerusform>
            <numerusform>%1 — неполный файл шрифтов: в нём %Ln байта, меньше, чем %2, нужных его десяти наборам. Недостающее показано пустыми глифами, а при сохранении каждый набор записывается целиком.</numerusform>
            <numerusform>%1 — неполный файл шрифтов: в нём %Ln байт, меньше, чем %2, нужных его десяти наборам. Недостающее показано пустыми глифами, а при сохранении каждый набор записывается целиком.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is not a font file: it holds %Ln bytes, fewer than the %2 the ten sets of a font file need. It is shown as empty glyphs, and saving writes it as a whole font file.</source>
        <extracomment>%1 is the file&apos;s name, %Ln the bytes it holds, %2 the bytes ten sets need</extracomment>
        <translation>
            <numerusform>%1 — не файл шрифтов: в нём %Ln байт, меньше, чем %2, нужных десяти наборам файла шрифтов. Он показан пустыми глифами, а при сохранении будет записан как полный файл шрифтов.</numerusform>
            <numerusform>%1 — не файл шрифтов: в нём %Ln байта, меньше, чем %2, нужных десяти наборам файла шрифтов. Он показан пустыми глифами, а при сохранении будет записан как полный файл шрифтов.</numerusform>
            <numerusform>%1 — не файл шрифтов: в нём %Ln байт, меньше, чем %2, нужных десяти наборам файла шрифтов. Он показан пустыми глифами, а при сохранении будет записан как полный файл шрифтов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is not a complete font file: its sets take %n bytes, but it holds %2. It may be cut short, or not a font file at all; nothing was compared</source>
        <extracomment>%n is the bytes the file&apos;s sets need, %1 the file, %2 the bytes it holds</extracomment>
        <translation>
            <numerusform>%1 — неполный файл шрифтов: его наборы занимают %n байт, а в нём только %2. Возможно, он обрезан или вовсе не файл шрифтов; сравнение не выполнено</numerusform>
            <numerusform>%1 — неполный файл шрифтов: его наборы занимают %n байта, а в нём только %2. Возможно, он обрезан или вовсе не файл шрифтов; сравнение не выполнено</numerusform>
            <numerusform>%1 — неполный файл шрифтов: его наборы занимают %n байт, а в нём только %2. Возможно, он обрезан или вовсе не файл шрифтов; сравнение не выполнено</numerusform>
        </translation>
    </message>
    <message>
        <source>Shift on %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>сдвиг: %1</translation>
    </message>
    <message>
        <source>Flip horizontally on %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>отражение по горизонтали: %1</translation>
    </message>
    <message>
        <source>Flip vertically on %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>отражение по вертикали: %1</translation>
    </message>
    <message>
        <source>Crop to ink on %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>обрезку пустых краёв: %1</translation>
    </message>
    <message>
        <source>Pad on %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>добавление полей: %1</translation>
    </message>
    <message>
        <source>Same height on %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>выравнивание высоты: %1</translation>
    </message>
    <message>
        <source>Outline on %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>обводку: %1</translation>
    </message>
    <message>
        <source>Shadow on %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>добавление тени: %1</translation>
    </message>
    <message>
        <source>Bold on %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>утолщение: %1</translation>
    </message>
    <message>
        <source>Italic on %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>наклон: %1</translation>
    </message>
    <message>
        <source>Scale on %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>масштабирование: %1</translation>
    </message>
    <message numerus="yes">
        <source>Drop %n pictures into %1 to %2</source>
        <extracomment>The first and the last glyph the pictures went into, in quotes (&apos;A&apos;)</extracomment>
        <translation>
            <numerusform>перетаскивание %n изображения в %1–%2</numerusform>
            <numerusform>перетаскивание %n изображений в %1–%2</numerusform>
            <numerusform>перетаскивание %n изображений в %1–%2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>glyvern::TfrmPreview</name>
    <message>
        <source>Under each set&apos;s line, the same set of %1</source>
        <translation>Под строкой каждого набора — тот же набор из %1</translation>
    </message>
    <message>
        <source>Compare the font with another (File &gt; Compare with...) to see the other font&apos;s line under each set&apos;s</source>
        <translation>Сравните шрифт с другим (Файл &gt; Сравнить с...), чтобы видеть строку другого шрифта под строкой каждого набора</translation>
    </message>
    <message>
        <source>No font loaded.</source>
        <translation>Шрифт не загружен.</translation>
    </message>
    <message>
        <source>Type a text to see it in the font.</source>
        <translation>Введите текст, чтобы увидеть его этим шрифтом.</translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <translation>%1 × %2 пикс.</translation>
    </message>
    <message>
        <source>  vs: %1</source>
        <translation>  сравнение: %1</translation>
    </message>
    <message>
        <source>the compared font</source>
        <translation>сравниваемый шрифт</translation>
    </message>
    <message>
        <source>  No glyph for: %1</source>
        <translation>  Нет глифа для: %1</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Сохранить изображение</translation>
    </message>
    <message>
        <source>Save image writes .png or .bmp pictures, not .%1</source>
        <translation>«Сохранить изображение» записывает файлы .png или .bmp, но не .%1</translation>
    </message>
    <message>
        <source>%1 is the open font file; choose another name</source>
        <translation>%1 — открытый файл шрифтов; выберите другое имя</translation>
    </message>
    <message>
        <source>%1 is the compared font file; choose another name</source>
        <translation>%1 — сравниваемый файл шрифтов; выберите другое имя</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>%1 - Preview</source>
        <comment>the font file, then this window</comment>
        <translation>%1 - Предпросмотр</translation>
    </message>
</context>
<context>
    <name>glyvern::TfrmRecover</name>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>The original file has changed since</source>
        <translation>Исходный файл с тех пор изменился</translation>
    </message>
    <message>
        <source>Over 30 days old: Later keeps it only until the next start</source>
        <translation>Старше 30 дней: «Позже» сохранит их только до следующего запуска</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>неизвестно</translation>
    </message>
    <message numerus="yes">
        <source>%n glyphs</source>
        <translation>
            <numerusform>%n глиф</numerusform>
            <numerusform>%n глифа</numerusform>
            <numerusform>%n глифов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n header bytes</source>
        <translation>
            <numerusform>%n байт заголовков</numerusform>
            <numerusform>%n байта заголовков</numerusform>
            <numerusform>%n байт заголовков</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>glyvern::TfrmRenderFont</name>
    <message>
        <source>; the font lacks %1, left as they are</source>
        <translation>; в шрифте нет %1, оставлены как есть</translation>
    </message>
    <message>
        <source>Font file</source>
        <translation>Файл шрифта</translation>
    </message>
    <message>
        <source>Fonts (*.ttf *.otf *.ttc *.otc *.bdf *.pcf *.pcf.gz *.fon *.fnt *.otb)</source>
        <translation>Шрифты (*.ttf *.otf *.ttc *.otc *.bdf *.pcf *.pcf.gz *.fon *.fnt *.otb)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n glyphs, line %2, baseline %3</source>
        <translation>
            <numerusform>%1: %n глиф, строка %2, базовая линия %3</numerusform>
            <numerusform>%1: %n глифа, строка %2, базовая линия %3</numerusform>
            <numerusform>%1: %n глифов, строка %2, базовая линия %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Render set %1 from font</source>
        <translation>Создание набора %1 из шрифта</translation>
    </message>
</context>
<context>
    <name>glyvern::TfrmResizeGlyph</name>
    <message>
        <source>Resize Glyph</source>
        <translation>Размер глифа</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Ширина:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Высота:</translation>
    </message>
    <message>
        <source>Anchor:</source>
        <translation>Привязка:</translation>
    </message>
    <message>
        <source>Keep the contents at the top left</source>
        <translation>Прижать содержимое к левому верхнему углу</translation>
    </message>
    <message>
        <source>Keep the contents at the top</source>
        <translation>Прижать содержимое к верхнему краю</translation>
    </message>
    <message>
        <source>Keep the contents at the top right</source>
        <translation>Прижать содержимое к правому верхнему углу</translation>
    </message>
    <message>
        <source>Keep the contents at the left</source>
        <translation>Прижать содержимое к левому краю</translation>
    </message>
    <message>
        <source>Keep the contents in the middle</source>
        <translation>Оставить содержимое по центру</translation>
    </message>
    <message>
        <source>Keep the contents at the right</source>
        <translation>Прижать содержимое к правому краю</translation>
    </message>
    <message>
        <source>Keep the contents at the bottom left</source>
        <translation>Прижать содержимое к левому нижнему углу</translation>
    </message>
    <message>
        <source>Keep the contents at the bottom</source>
        <translation>Прижать содержимое к нижнему краю</translation>
    </message>
    <message>
        <source>Keep the contents at the bottom right</source>
        <translation>Прижать содержимое к правому нижнему углу</translation>
    </message>
</context>
<context>
    <name>glyvern::TfrmSheetCell</name>
    <message>
        <source>At least %1 × %2 pixels: one more than the widest and the tallest glyph of this set.</source>
        <translation>Не меньше %1 × %2 пикс.: на один больше самого широкого и самого высокого глифа этого набора.</translation>
    </message>
</context>
<context>
    <name>glyvern::TfrmTransform</name>
    <message>
        <source>Shift</source>
        <translation>Сдвиг</translation>
    </message>
    <message>
        <source>Flip horizontally</source>
        <translation>Отразить по горизонтали</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <translation>Отразить по вертикали</translation>
    </message>
    <message>
        <source>Crop to ink</source>
        <translation>Обрезать пустые края</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>Добавить поля</translation>
    </message>
    <message>
        <source>Same height</source>
        <translation>Одинаковая высота</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Обводка</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Тень</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Жирный</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Курсив</translation>
    </message>
    <message>
        <source>Scale set</source>
        <translation>Масштаб набора</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Смещение:</translation>
    </message>
    <message>
        <source>&amp;Thickness:</source>
        <translation>&amp;Толщина:</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>пикс.</translation>
    </message>
    <message>
        <source>&amp;Slant: one pixel right every</source>
        <translation>&amp;Наклон: 1 пиксель вправо каждые</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>стр.</translation>
    </message>
    <message>
        <source>%1 colour</source>
        <translation>%1: цвет</translation>
    </message>
    <message>
        <source>%1: choose another colour</source>
        <translation>%1: выбрать другой цвет</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Масштаб</translation>
    </message>
</context>
<context>
    <name>glyvern::UndoActions</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>%1 is the name of the step it undoes, as the texts naming undo steps put it (&quot;Cut &apos;A&apos;&quot;, &quot;Bold on 3 glyphs from &apos;A&apos;&quot;, &quot;Render set from font&quot;): with those it makes one phrase, by a colon here or by names in the form this verb takes</extracomment>
        <translation>&amp;Отменить %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>%1 is the name of the step it redoes, as the texts naming undo steps put it (&quot;Cut &apos;A&apos;&quot;, &quot;Bold on 3 glyphs from &apos;A&apos;&quot;, &quot;Render set from font&quot;): with those it makes one phrase, by a colon here or by names in the form this verb takes</extracomment>
        <translation>&amp;Повторить %1</translation>
    </message>
</context>
</TS>
