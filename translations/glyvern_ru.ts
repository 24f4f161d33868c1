<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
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
</context>
<context>
    <name>TfrmPreview</name>
    <message>
        <source>Preview</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>The quick brown fox jumps over the lazy dog.</source>
        <translation>The quick brown fox jumps over the lazy dog.</translation>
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
        <translation>The quick brown fox jumps over the lazy dog.</translation>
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
</context>
<context>
    <name>glyvern::FontWindows</name>
    <message>
        <source>%1: its recovery point cannot be read</source>
        <translation>%1: не удаётся прочитать точку восстановления</translation>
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
        <source>Pencil</source>
        <translation>карандаш</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>ластик</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>линию</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>прямоугольник</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>заливку</translation>
    </message>
    <message>
        <source>Eyedropper</source>
        <translation>пипетку</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>По размеру</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>изменение размера</translation>
    </message>
    <message>
        <source>Flip horizontally</source>
        <translation>отражение по горизонтали</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <translation>отражение по вертикали</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>обрезку</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>сдвиг</translation>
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
        <source>Code %1 &apos;%2&apos;, %3 × %4</source>
        <translation>Код %1 &apos;%2&apos;, %3 × %4</translation>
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
        <translation>Цвет глифа &apos;A&apos;</translation>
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
            <numerusform>%n цвет; сначала цвета глифа &apos;A&apos;, затем по числу пикселей.</numerusform>
            <numerusform>%n цвета; сначала цвета глифа &apos;A&apos;, затем по числу пикселей.</numerusform>
            <numerusform>%n цветов; сначала цвета глифа &apos;A&apos;, затем по числу пикселей.</numerusform>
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
        <source>Recovered changes</source>
        <translation>восстановленные изменения</translation>
    </message>
    <message>
        <source>Render set from font</source>
        <translation>создание набора из шрифта</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>Paste set into set %1</source>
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
        <translation>перенос %1 из сравниваемого файла</translation>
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
        <source>&amp;Open Recent</source>
        <translation>Недавние &amp;файлы</translation>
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
        <source>&amp;Glyphs</source>
        <translation>&amp;Глифы</translation>
    </message>
    <message>
        <source>Scale se&amp;t...</source>
        <translation>Масштаб &amp;набора...</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Load BMP into %1</source>
        <translation>загрузку BMP в %1</translation>
    </message>
    <message>
        <source>Cut %1</source>
        <translation>вырезание %1</translation>
    </message>
    <message>
        <source>Paste into %1</source>
        <translation>вставку в %1</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>удаление %1</translation>
    </message>
    <message>
        <source>Drop into %1</source>
        <translation>перетаскивание в %1</translation>
    </message>
    <message>
        <source>Swap %1 and %2</source>
        <translation>обмен %1 и %2</translation>
    </message>
    <message>
        <source>Copy %1 to %2</source>
        <translation>копирование %1 в %2</translation>
    </message>
    <message>
        <source>Copy %1 of %2 to %3</source>
        <translation>копирование %1 из %2 в %3</translation>
    </message>
    <message>
        <source>Drop %1 into %2</source>
        <translation>перетаскивание %1 в %2</translation>
    </message>
    <message>
        <source>Drop %1 pictures into %2 to %3</source>
        <translation>перетаскивание изображений (%1) в %2–%3</translation>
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
        <source>Keep &amp;recovery data</source>
        <translation>&amp;Хранить данные восстановления</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>Re&amp;nder set from font...</source>
        <translation>Создать набор из &amp;шрифта...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Изменить...</translation>
    </message>
    <message>
        <source>Save P&amp;NG</source>
        <translation>Сохранить P&amp;NG</translation>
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
        <source>Save pictures into</source>
        <translation>Сохранить изображения в</translation>
    </message>
    <message>
        <source>Import set sheet into set %1</source>
        <translation>импорт листа в набор %1</translation>
    </message>
    <message>
        <source>%1 and %2: the files are the same file</source>
        <translation>%1 и %2 — это один и тот же файл</translation>
    </message>
    <message>
        <source>%1 is not a complete font file: its sets take %2 bytes, but it holds %3. It may be cut short, or not a font file at all; nothing was compared</source>
        <translation>%1 — неполный файл шрифтов: его наборы занимают %2 байт, а в нём только %3. Возможно, он обрезан или вовсе не файл шрифтов; сравнение не выполнено</translation>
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
        <translation>
            <numerusform>%n глифа начиная с %1</numerusform>
            <numerusform>%n глифов начиная с %1</numerusform>
            <numerusform>%n глифов начиная с %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The window the glyph was dragged from has closed or holds another font file now; nothing was dropped</source>
        <translation>Окно, из которого перетащен глиф, закрыто или в нём открыт другой файл шрифтов; ничего не вставлено</translation>
    </message>
    <message numerus="yes">
        <source>Drop %n glyphs into %1</source>
        <translation>
            <numerusform>перетаскивание %n глифа в %1</numerusform>
            <numerusform>перетаскивание %n глифов в %1</numerusform>
            <numerusform>перетаскивание %n глифов в %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy %n glyphs to %1</source>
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
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Язык</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Отменить %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Повторить %1</translation>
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
</context>
</TS>
