<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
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
</context>
<context>
    <name>TfrmPreview</name>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>The quick brown fox jumps over the lazy dog.</source>
        <translation>Pchnac w te lodz jeza lub osm skrzyn fig.</translation>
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
        <translation>Pchnac w te lodz jeza lub osm skrzyn fig.</translation>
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
</context>
<context>
    <name>glyvern::FontWindows</name>
    <message>
        <source>%1: its recovery point cannot be read</source>
        <translation>%1: nie można odczytać punktu odzyskiwania</translation>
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
        <source>Pencil</source>
        <translation>Ołówek</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gumka</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linia</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Wypełnienie</translation>
    </message>
    <message>
        <source>Eyedropper</source>
        <translation>Pipeta</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Dopasuj</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Zmiana rozmiaru</translation>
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
        <source>Crop</source>
        <translation>Przycięcie</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Przesunięcie</translation>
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
        <source>Code %1 &apos;%2&apos;, %3 × %4</source>
        <translation>Kod %1 &apos;%2&apos;, %3 × %4</translation>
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
        <translation>Zmiana kolorów wszystkich zestawów</translation>
    </message>
    <message>
        <source>Recolour set %1</source>
        <translation>Zmiana kolorów zestawu %1</translation>
    </message>
    <message>
        <source>A colour of glyph &apos;A&apos;</source>
        <translation>Kolor z glifu &apos;A&apos;</translation>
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
            <numerusform>Zmiana kolorów %n glifu zestawu %1</numerusform>
            <numerusform>Zmiana kolorów %n glifów zestawu %1</numerusform>
            <numerusform>Zmiana kolorów %n glifów zestawu %1</numerusform>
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
            <numerusform>%n kolor; najpierw z glifu &apos;A&apos;, potem według liczby pikseli.</numerusform>
            <numerusform>%n kolory; najpierw z glifu &apos;A&apos;, potem według liczby pikseli.</numerusform>
            <numerusform>%n kolorów; najpierw z glifu &apos;A&apos;, potem według liczby pikseli.</numerusform>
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
        <source>Recovered changes</source>
        <translation>Odzyskane zmiany</translation>
    </message>
    <message>
        <source>Render set from font</source>
        <translation>Renderowanie zestawu z czcionki</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>Paste set into set %1</source>
        <translation>Wklejenie zestawu do zestawu %1</translation>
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
        <translation>Przejęcie %1 z porównywanego pliku</translation>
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
        <source>&amp;Open Recent</source>
        <translation>Ostatnie &amp;pliki</translation>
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
        <source>&amp;Glyphs</source>
        <translation>&amp;Glify</translation>
    </message>
    <message>
        <source>Scale se&amp;t...</source>
        <translation>Skaluj &amp;zestaw...</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Load BMP into %1</source>
        <translation>Wczytanie BMP do %1</translation>
    </message>
    <message>
        <source>Cut %1</source>
        <translation>Wycięcie %1</translation>
    </message>
    <message>
        <source>Paste into %1</source>
        <translation>Wklejenie do %1</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Usunięcie %1</translation>
    </message>
    <message>
        <source>Drop into %1</source>
        <translation>Upuszczenie na %1</translation>
    </message>
    <message>
        <source>Swap %1 and %2</source>
        <translation>Zamiana %1 i %2</translation>
    </message>
    <message>
        <source>Copy %1 to %2</source>
        <translation>Kopiowanie %1 do %2</translation>
    </message>
    <message>
        <source>Copy %1 of %2 to %3</source>
        <translation>Kopiowanie %1 z %2 do %3</translation>
    </message>
    <message>
        <source>Drop %1 into %2</source>
        <translation>Upuszczenie %1 na %2</translation>
    </message>
    <message>
        <source>Drop %1 pictures into %2 to %3</source>
        <translation>Upuszczenie obrazów (%1) na %2–%3</translation>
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
        <source>Keep &amp;recovery data</source>
        <translation>Zachowuj dane do od&amp;zyskania</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>Re&amp;nder set from font...</source>
        <translation>&amp;Renderuj zestaw z czcionki...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Edytuj...</translation>
    </message>
    <message>
        <source>Save P&amp;NG</source>
        <translation>Zapisz P&amp;NG</translation>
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
        <source>Save pictures into</source>
        <translation>Zapisz obrazy w folderze</translation>
    </message>
    <message>
        <source>Import set sheet into set %1</source>
        <translation>Import arkusza do zestawu %1</translation>
    </message>
    <message>
        <source>%1 and %2: the files are the same file</source>
        <translation>%1 i %2: to ten sam plik</translation>
    </message>
    <message>
        <source>%1 is not a complete font file: its sets take %2 bytes, but it holds %3. It may be cut short, or not a font file at all; nothing was compared</source>
        <translation>%1 nie jest kompletnym plikiem czcionek: jego zestawy zajmują %2 B, a plik ma %3 B. Może być ucięty albo w ogóle nie być plikiem czcionek; niczego nie porównano</translation>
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
        <translation>
            <numerusform>%n glifu od %1</numerusform>
            <numerusform>%n glifów od %1</numerusform>
            <numerusform>%n glifów od %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The window the glyph was dragged from has closed or holds another font file now; nothing was dropped</source>
        <translation>Okno, z którego przeciągnięto glif, zostało zamknięte lub zawiera teraz inny plik czcionek; nic nie upuszczono</translation>
    </message>
    <message numerus="yes">
        <source>Drop %n glyphs into %1</source>
        <translation>
            <numerusform>Upuszczenie %n glifu na %1</numerusform>
            <numerusform>Upuszczenie %n glifów na %1</numerusform>
            <numerusform>Upuszczenie %n glifów na %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy %n glyphs to %1</source>
        <translation>
            <numerusform>Kopiowanie %n glifu do %1</numerusform>
            <numerusform>Kopiowanie %n glifów do %1</numerusform>
            <numerusform>Kopiowanie %n glifów do %1</numerusform>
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
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Język</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Cofnij: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Ponów: %1</translation>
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
</context>
</TS>
