<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>FileDialogs</name>
    <message>
        <source>Fonts.mul|Fonts.mul|All files (*.*)|*.*</source>
        <translation>Fonts.mul|Fonts.mul|Todos os arquivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>BMP picture (*.bmp)|*.bmp</source>
        <translation>Imagem BMP (*.bmp)|*.bmp</translation>
    </message>
    <message>
        <source>PNG picture (*.png)|*.png</source>
        <translation>Imagem PNG (*.png)|*.png</translation>
    </message>
    <message>
        <source>Pictures (*.bmp *.png)|*.bmp;*.png|BMP picture (*.bmp)|*.bmp|PNG picture (*.png)|*.png</source>
        <translation>Imagens (*.bmp *.png)|*.bmp;*.png|Imagem BMP (*.bmp)|*.bmp|Imagem PNG (*.png)|*.png</translation>
    </message>
    <message>
        <source>PNG picture (*.png)|*.png|BMP picture (*.bmp)|*.bmp</source>
        <translation>Imagem PNG (*.png)|*.png|Imagem BMP (*.bmp)|*.bmp</translation>
    </message>
</context>
<context>
    <name>GlyphClipboard</name>
    <message>
        <source>The glyphs on the clipboard are damaged; nothing was pasted</source>
        <translation>Os glifos na área de transferência estão danificados; nada foi colado</translation>
    </message>
    <message>
        <source>The clipboard holds no picture that can be pasted</source>
        <translation>A área de transferência não contém nenhuma imagem que possa ser colada</translation>
    </message>
    <message>
        <source>The clipboard holds no glyph or picture to paste</source>
        <translation>A área de transferência não contém glifo nem imagem para colar</translation>
    </message>
    <message>
        <source>The clipboard holds no font set to paste</source>
        <translation>A área de transferência não contém conjunto de fonte para colar</translation>
    </message>
    <message>
        <source>The font set on the clipboard is damaged; nothing was pasted</source>
        <translation>O conjunto de fonte na área de transferência está danificado; nada foi colado</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>   Glyvern Alpha2
 
 
special for Orlesk`s project:</source>
        <translation>   Glyvern Alpha2
 
 
especial para o projeto de Orlesk:</translation>
    </message>
    <message>
        <source>crafted by Vexmoor</source>
        <translation>criado por Vexmoor</translation>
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
        <translation>Editor de glifos</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Lápis</translation>
    </message>
    <message>
        <source>Pencil (P): the left button draws the primary colour, the right button the secondary</source>
        <translation>Lápis (P): o botão esquerdo desenha com a cor primária, o direito com a secundária</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Borracha</translation>
    </message>
    <message>
        <source>Eraser (E): makes pixels transparent</source>
        <translation>Borracha (E): torna os pixels transparentes</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Line (L): hold Shift to keep it horizontal, vertical or diagonal</source>
        <translation>Linha (L): segure Shift para mantê-la horizontal, vertical ou diagonal</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Retângulo</translation>
    </message>
    <message>
        <source>Rectangle (R): outline, or filled when Filled is ticked</source>
        <translation>Retângulo (R): contorno, ou preenchido quando Preenchido estiver marcado</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Preencher</translation>
    </message>
    <message>
        <source>Flood fill (F): replaces the clicked colour where it touches the clicked pixel</source>
        <translation>Preencher (F): substitui a cor clicada na área contígua ao pixel clicado</translation>
    </message>
    <message>
        <source>Eyedropper</source>
        <translation>Conta-gotas</translation>
    </message>
    <message>
        <source>Eyedropper (I): picks the clicked pixel&apos;s colour; Alt+click does it in any tool</source>
        <translation>Conta-gotas (I): pega a cor do pixel clicado; Alt+clique faz isso em qualquer ferramenta</translation>
    </message>
    <message>
        <source>Fi&amp;lled</source>
        <translation>&amp;Preenchido</translation>
    </message>
    <message>
        <source>Draw rectangles filled</source>
        <translation>Desenhar retângulos preenchidos</translation>
    </message>
    <message>
        <source>Glyph</source>
        <translation>Glifo</translation>
    </message>
    <message>
        <source>Resize...</source>
        <translation>Redimensionar...</translation>
    </message>
    <message>
        <source>Change the glyph&apos;s width and height</source>
        <translation>Alterar a largura e a altura do glifo</translation>
    </message>
    <message>
        <source>Flip horizontally</source>
        <translation>Espelhar horizontalmente</translation>
    </message>
    <message>
        <source>Mirror the glyph left to right</source>
        <translation>Espelhar o glifo da esquerda para a direita</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <translation>Espelhar verticalmente</translation>
    </message>
    <message>
        <source>Mirror the glyph top to bottom</source>
        <translation>Espelhar o glifo de cima para baixo</translation>
    </message>
    <message>
        <source>Crop to ink</source>
        <translation>Cortar ao conteúdo</translation>
    </message>
    <message>
        <source>Remove the fully transparent rows and columns at the edges</source>
        <translation>Remover as linhas e colunas totalmente transparentes das bordas</translation>
    </message>
    <message>
        <source>↑</source>
        <translation>↑</translation>
    </message>
    <message>
        <source>Shift up one pixel (Ctrl+Shift+Up)</source>
        <translation>Deslocar um pixel para cima (Ctrl+Shift+Up)</translation>
    </message>
    <message>
        <source>←</source>
        <translation>←</translation>
    </message>
    <message>
        <source>Shift left one pixel (Ctrl+Shift+Left)</source>
        <translation>Deslocar um pixel para a esquerda (Ctrl+Shift+Left)</translation>
    </message>
    <message>
        <source>→</source>
        <translation>→</translation>
    </message>
    <message>
        <source>Shift right one pixel (Ctrl+Shift+Right)</source>
        <translation>Deslocar um pixel para a direita (Ctrl+Shift+Right)</translation>
    </message>
    <message>
        <source>↓</source>
        <translation>↓</translation>
    </message>
    <message>
        <source>Shift down one pixel (Ctrl+Shift+Down)</source>
        <translation>Deslocar um pixel para baixo (Ctrl+Shift+Down)</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Magnification (Ctrl+wheel, Ctrl++ and Ctrl+-; Ctrl+0 fits)</source>
        <translation>Ampliação (Ctrl+roda, Ctrl++ e Ctrl+-; Ctrl+0 ajusta)</translation>
    </message>
    <message>
        <source>1×</source>
        <translation>1×</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Cores</translation>
    </message>
    <message>
        <source>Primary colour (left button): click to choose</source>
        <translation>Cor primária (botão esquerdo): clique para escolher</translation>
    </message>
    <message>
        <source>Secondary colour (right button): click to choose</source>
        <translation>Cor secundária (botão direito): clique para escolher</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Trocar</translation>
    </message>
    <message>
        <source>Swap the primary and secondary colours (X)</source>
        <translation>Trocar as cores primária e secundária (X)</translation>
    </message>
    <message>
        <source>Colours of this set</source>
        <translation>Cores deste conjunto</translation>
    </message>
    <message>
        <source>The words this set uses, most used first: click for the primary colour, right-click for the secondary</source>
        <translation>Os valores de cor (5-5-5) que este conjunto usa, os mais usados primeiro: clique para a cor primária, clique com o botão direito para a secundária</translation>
    </message>
</context>
<context>
    <name>TfrmLetterEditor</name>
    <message>
        <source>Color Edit</source>
        <translation>Editar cores</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Paleta</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixels</translation>
    </message>
    <message>
        <source>New colour</source>
        <translation>Nova cor</translation>
    </message>
    <message>
        <source>&amp;Pick...</source>
        <translation>&amp;Escolher...</translation>
    </message>
    <message>
        <source>The new colour as a 5-5-5 word, 0x0000 to 0x7fff</source>
        <translation>A nova cor como palavra 5-5-5, de 0x0000 a 0x7fff</translation>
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
        <translation>Ma&amp;nter</translation>
    </message>
    <message>
        <source>Keep this swatch&apos;s own colour</source>
        <translation>Manter a cor original desta amostra</translation>
    </message>
    <message>
        <source>Adjust after the swatches</source>
        <translation>Ajustar após as amostras</translation>
    </message>
    <message>
        <source>&amp;Hue</source>
        <translation>&amp;Matiz</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>&amp;Saturation</source>
        <translation>&amp;Saturação</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>&amp;Brightness</source>
        <translation>&amp;Brilho</translation>
    </message>
    <message>
        <source>Recolour</source>
        <translation>Recolorir</translation>
    </message>
    <message>
        <source>&amp;All ten sets</source>
        <translation>&amp;Todos os dez conjuntos</translation>
    </message>
    <message>
        <source>Selected &amp;glyphs</source>
        <translation>&amp;Glifos selecionados</translation>
    </message>
    <message>
        <source>The glyphs selected in the grid, when there are several</source>
        <translation>Os glifos selecionados na grade, quando há vários</translation>
    </message>
    <message>
        <source>Preview: before and after, 1× and 2×</source>
        <translation>Pré-visualização: antes e depois, 1× e 2×</translation>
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
        <translation>Recolorir conjunto...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Janela</translation>
    </message>
    <message>
        <source>Open in &amp;New Window...</source>
        <translation>Abrir em &amp;nova janela...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+O</source>
        <translation>Ctrl+Shift+O</translation>
    </message>
    <message>
        <source>Co&amp;mpare with...</source>
        <translation>Co&amp;mparar com...</translation>
    </message>
    <message>
        <source>S&amp;top comparing</source>
        <translation>&amp;Parar de comparar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Cop&amp;y set</source>
        <translation>Copiar co&amp;njunto</translation>
    </message>
    <message>
        <source>Paste &amp;set</source>
        <translation>Colar con&amp;junto</translation>
    </message>
    <message>
        <source>Take from co&amp;mpared file</source>
        <translation>Trazer do arquivo co&amp;mparado</translation>
    </message>
    <message>
        <source>&amp;Next difference</source>
        <translation>&amp;Próxima diferença</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>Pre&amp;vious difference</source>
        <translation>Diferença &amp;anterior</translation>
    </message>
    <message>
        <source>Shift+F7</source>
        <translation>Shift+F7</translation>
    </message>
    <message>
        <source>R&amp;ecolour set...</source>
        <translation>R&amp;ecolorir conjunto...</translation>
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
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>S&amp;ave as...</source>
        <translation>Salvar &amp;como...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Recor&amp;tar</translation>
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
        <translation>Co&amp;lar</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>SaveAs</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>&amp;Save BMP</source>
        <translation>&amp;Salvar BMP</translation>
    </message>
    <message>
        <source>&amp;Load BMP</source>
        <translation>Carregar &amp;BMP</translation>
    </message>
</context>
<context>
    <name>TfrmPreview</name>
    <message>
        <source>Preview</source>
        <translation>Pré-visualização</translation>
    </message>
    <message>
        <source>The quick brown fox jumps over the lazy dog.</source>
        <translation>Um pequeno jabuti xereta viu dez cegonhas felizes.</translation>
    </message>
    <message>
        <source>All sets</source>
        <translation>Todos os conjuntos</translation>
    </message>
    <message>
        <source>Compared file</source>
        <translation>Arquivo comparado</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Espaçamento</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Bottom edges</source>
        <translation>Bordas inferiores</translation>
    </message>
    <message>
        <source>Top edges</source>
        <translation>Bordas superiores</translation>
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
        <translation>Copiar imagem</translation>
    </message>
    <message>
        <source>Save image...</source>
        <translation>Salvar imagem...</translation>
    </message>
</context>
<context>
    <name>TfrmRecover</name>
    <message>
        <source>Recover unsaved work</source>
        <translation>Recuperar trabalho não salvo</translation>
    </message>
    <message>
        <source>Glyvern did not end normally last time. Unsaved changes to these font files were kept:</source>
        <translation>O Glyvern não foi encerrado normalmente da última vez. As alterações não salvas destes arquivos de fonte foram guardadas:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Kept at</source>
        <translation>Guardado em</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Alterações</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Observação</translation>
    </message>
    <message>
        <source>Recover opens the selected files with the changes kept; Discard deletes the changes; Later keeps them until the next start.</source>
        <translation>Recuperar abre os arquivos selecionados com as alterações guardadas; Descartar exclui as alterações; Mais tarde as guarda até a próxima inicialização.</translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation>&amp;Recuperar</translation>
    </message>
    <message>
        <source>Open the selected files with the changes kept</source>
        <translation>Abrir os arquivos selecionados com as alterações guardadas</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
    <message>
        <source>Delete the changes kept for the selected files</source>
        <translation>Excluir as alterações guardadas dos arquivos selecionados</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>Mais &amp;tarde</translation>
    </message>
    <message>
        <source>Keep the changes of the selected files until the next start</source>
        <translation>Guardar as alterações dos arquivos selecionados até a próxima inicialização</translation>
    </message>
</context>
<context>
    <name>TfrmRenderFont</name>
    <message>
        <source>Render set from font</source>
        <translation>Renderizar conjunto de uma fonte</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Fonte:</translation>
    </message>
    <message>
        <source>family (DejaVu Serif:bold) or font file</source>
        <translation>família (DejaVu Serif:bold) ou arquivo de fonte</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procurar...</translation>
    </message>
    <message>
        <source>Face:</source>
        <translation>Face:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamanho:</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>Fill:</source>
        <translation>Preenchimento:</translation>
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
        <translation>Bordas:</translation>
    </message>
    <message>
        <source>Crisp</source>
        <translation>Nítidas</translation>
    </message>
    <message>
        <source>Smoothed</source>
        <translation>Suavizadas</translation>
    </message>
    <message>
        <source>towards</source>
        <translation>sobre</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largura:</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Avanço</translation>
    </message>
    <message>
        <source>Ink</source>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <source>Line:</source>
        <translation>Linha:</translation>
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
        <translation>linha de base</translation>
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
        <translation>Só os 0 × 0</translation>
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
        <translation>Exemplo:</translation>
    </message>
    <message>
        <source>The quick brown fox jumps over the lazy dog.</source>
        <translation>Um pequeno jabuti xereta viu dez cegonhas felizes.</translation>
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
        <translation>Deslocar:</translation>
    </message>
    <message>
        <source>&amp;x</source>
        <translation>&amp;x</translation>
    </message>
    <message>
        <source>Pixels to the right (negative: to the left)</source>
        <translation>Pixels para a direita (negativo: para a esquerda)</translation>
    </message>
    <message>
        <source>&amp;y</source>
        <translation>&amp;y</translation>
    </message>
    <message>
        <source>Pixels down (negative: up)</source>
        <translation>Pixels para baixo (negativo: para cima)</translation>
    </message>
    <message>
        <source>Add pixels:</source>
        <translation>Adicionar pixels:</translation>
    </message>
    <message>
        <source>Transparent pixels added on each side; a negative number cuts that many</source>
        <translation>Pixels transparentes adicionados em cada lado; um número negativo corta essa quantidade</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Esquerda</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translation>&amp;Topo</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Direita</translation>
    </message>
    <message>
        <source>&amp;Bottom</source>
        <translation>&amp;Base</translation>
    </message>
    <message>
        <source>Keep the rows at the:</source>
        <translation>Alinhar por:</translation>
    </message>
    <message>
        <source>Rows are added above each shorter glyph</source>
        <translation>As linhas são adicionadas acima de cada glifo mais baixo</translation>
    </message>
    <message>
        <source>Rows are added below each shorter glyph</source>
        <translation>As linhas são adicionadas abaixo de cada glifo mais baixo</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Quantidade:</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>&amp;Cor:</translation>
    </message>
    <message>
        <source>Choose the colour</source>
        <translation>Escolher a cor</translation>
    </message>
    <message>
        <source>&amp;Method:</source>
        <translation>&amp;Método:</translation>
    </message>
    <message>
        <source>2× blocks</source>
        <translation>Blocos 2×</translation>
    </message>
    <message>
        <source>3× blocks</source>
        <translation>Blocos 3×</translation>
    </message>
    <message>
        <source>4× blocks</source>
        <translation>Blocos 4×</translation>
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
        <translation>Pré-visualização</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Depois</translation>
    </message>
</context>
<context>
    <name>glyvern</name>
    <message>
        <source>An editor for the bitmap fonts of a game client&apos;s font file.</source>
        <translation>Um editor das fontes bitmap do arquivo de fontes de um cliente de jogo.</translation>
    </message>
    <message>
        <source>The font files to open, each in its own window.</source>
        <translation>Os arquivos de fonte a abrir, cada um em sua própria janela.</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memória insuficiente</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
</context>
<context>
    <name>glyvern::FontWindows</name>
    <message>
        <source>%1: its recovery point cannot be read</source>
        <translation>%1: não é possível ler o ponto de recuperação</translation>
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
        <source>Pencil</source>
        <translation>Lápis</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Borracha</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Retângulo</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Preencher</translation>
    </message>
    <message>
        <source>Eyedropper</source>
        <translation>Conta-gotas</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 em %2</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Redimensionar</translation>
    </message>
    <message>
        <source>Flip horizontally</source>
        <translation>Espelhar horizontalmente</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <translation>Espelhar verticalmente</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Deslocar</translation>
    </message>
    <message>
        <source>Primary Colour</source>
        <translation>Cor primária</translation>
    </message>
    <message>
        <source>Secondary Colour</source>
        <translation>Cor secundária</translation>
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
        <source>Code %1 &apos;%2&apos;, %3 × %4</source>
        <translation>Código %1 &apos;%2&apos;, %3 × %4</translation>
    </message>
</context>
<context>
    <name>glyvern::TfrmLetterEditor</name>
    <message>
        <source>Selected &amp;glyphs</source>
        <translation>&amp;Glifos selecionados</translation>
    </message>
    <message>
        <source>&amp;Current set (%1)</source>
        <translation>&amp;Conjunto atual (%1)</translation>
    </message>
    <message>
        <source>Recolour all sets</source>
        <translation>Recolorir todos os conjuntos</translation>
    </message>
    <message>
        <source>Recolour set %1</source>
        <translation>Recolorir conjunto %1</translation>
    </message>
    <message>
        <source>A colour of glyph &apos;A&apos;</source>
        <translation>Uma cor do glifo &apos;A&apos;</translation>
    </message>
    <message>
        <source>No colours: every pixel is transparent.</source>
        <translation>Nenhuma cor: todos os pixels são transparentes.</translation>
    </message>
    <message>
        <source>%1 (kept)</source>
        <translation>%1 (mantida)</translation>
    </message>
    <message>
        <source>New colour for %1</source>
        <translation>Nova cor para %1</translation>
    </message>
    <message numerus="yes">
        <source>Selected &amp;glyphs (%n)</source>
        <translation>
            <numerusform>&amp;Glifo selecionado (%n)</numerusform>
            <numerusform>&amp;Glifos selecionados (%n)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Recolour %n glyphs of set %1</source>
        <translation>
            <numerusform>Recolorir %n glifo do conjunto %1</numerusform>
            <numerusform>Recolorir %n glifos do conjunto %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %1 most used colours; %n more are not listed.</source>
        <translation>
            <numerusform>As %1 cores mais usadas; %n outra não está listada.</numerusform>
            <numerusform>As %1 cores mais usadas; %n outras não estão listadas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n colours, by pixels.</source>
        <translation>
            <numerusform>%n cor, por número de pixels.</numerusform>
            <numerusform>%n cores, por número de pixels.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n colours; glyph &apos;A&apos; first, then by pixels.</source>
        <translation>
            <numerusform>%n cor; glifo &apos;A&apos; primeiro, depois por número de pixels.</numerusform>
            <numerusform>%n cores; glifo &apos;A&apos; primeiro, depois por número de pixels.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pixels would become 0x0000 and so transparent; they become 0x0421 (red, green and blue 1) instead.</source>
        <translation>
            <numerusform>%n pixel ficaria 0x0000, ou seja, transparente; em vez disso, fica 0x0421 (vermelho, verde e azul 1).</numerusform>
            <numerusform>%n pixels ficariam 0x0000, ou seja, transparentes; em vez disso, ficam 0x0421 (vermelho, verde e azul 1).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>glyvern::TfrmMain</name>
    <message>
        <source>&amp;Shift...</source>
        <translation>&amp;Deslocar...</translation>
    </message>
    <message>
        <source>Flip &amp;horizontally</source>
        <translation>Espelhar &amp;horizontalmente</translation>
    </message>
    <message>
        <source>Flip &amp;vertically</source>
        <translation>Espelhar &amp;verticalmente</translation>
    </message>
    <message>
        <source>&amp;Crop to ink</source>
        <translation>&amp;Cortar ao conteúdo</translation>
    </message>
    <message>
        <source>&amp;Pad...</source>
        <translation>&amp;Margens...</translation>
    </message>
    <message>
        <source>Same h&amp;eight...</source>
        <translation>Mesma &amp;altura...</translation>
    </message>
    <message>
        <source>&amp;Outline...</source>
        <translation>C&amp;ontorno...</translation>
    </message>
    <message>
        <source>Sha&amp;dow...</source>
        <translation>&amp;Sombra...</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Negrito</translation>
    </message>
    <message>
        <source>&amp;Italic...</source>
        <translation>&amp;Itálico...</translation>
    </message>
    <message>
        <source>Sc&amp;ale...</source>
        <translation>&amp;Escalar...</translation>
    </message>
    <message>
        <source>Recovered changes</source>
        <translation>Alterações recuperadas</translation>
    </message>
    <message>
        <source>Render set from font</source>
        <translation>Renderizar conjunto de uma fonte</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>Paste set into set %1</source>
        <translation>Colar conjunto no conjunto %1</translation>
    </message>
    <message>
        <source>A font file...</source>
        <translation>Um arquivo de fonte...</translation>
    </message>
    <message>
        <source>Compare with</source>
        <translation>Comparar com</translation>
    </message>
    <message>
        <source>Compare %1 with:</source>
        <translation>Comparar %1 com:</translation>
    </message>
    <message>
        <source>Compared with %1: no differences</source>
        <translation>Comparado com %1: nenhuma diferença</translation>
    </message>
    <message>
        <source>Set %1 differs from the compared file</source>
        <translation>O conjunto %1 difere do arquivo comparado</translation>
    </message>
    <message>
        <source>Take %1 from compared file</source>
        <translation>Trazer %1 do arquivo comparado</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>Glyvern opens one font file at a time; these were not opened:
%1</source>
        <translation>O Glyvern abre um arquivo de fonte por vez; estes não foram abertos:
%1</translation>
    </message>
    <message>
        <source>&amp;Open Recent</source>
        <translation>Abrir r&amp;ecente</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Limpar</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Would you like to save changes?</source>
        <translation>Deseja salvar as alterações?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Glyphs</source>
        <translation>&amp;Glifos</translation>
    </message>
    <message>
        <source>Scale se&amp;t...</source>
        <translation>Escalar conjun&amp;to...</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 em %2</translation>
    </message>
    <message>
        <source>Load BMP into %1</source>
        <translation>Carregar BMP em %1</translation>
    </message>
    <message>
        <source>Cut %1</source>
        <translation>Recortar %1</translation>
    </message>
    <message>
        <source>Paste into %1</source>
        <translation>Colar em %1</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Excluir %1</translation>
    </message>
    <message>
        <source>Drop into %1</source>
        <translation>Soltar em %1</translation>
    </message>
    <message>
        <source>Swap %1 and %2</source>
        <translation>Trocar %1 e %2</translation>
    </message>
    <message>
        <source>Copy %1 to %2</source>
        <translation>Copiar %1 para %2</translation>
    </message>
    <message>
        <source>Copy %1 of %2 to %3</source>
        <translation>Copiar %1 de %2 para %3</translation>
    </message>
    <message>
        <source>Drop %1 into %2</source>
        <translation>Soltar %1 em %2</translation>
    </message>
    <message>
        <source>Drop %1 pictures into %2 to %3</source>
        <translation>Soltar %1 imagens em %2 a %3</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>&amp;Fundo</translation>
    </message>
    <message>
        <source>&amp;White</source>
        <translation>&amp;Branco</translation>
    </message>
    <message>
        <source>&amp;Black</source>
        <translation>&amp;Preto</translation>
    </message>
    <message>
        <source>&amp;Grey</source>
        <translation>&amp;Cinza</translation>
    </message>
    <message>
        <source>C&amp;heckerboard</source>
        <translation>&amp;Xadrez</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>Pe&amp;rsonalizado...</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>Pré-&amp;visualização</translation>
    </message>
    <message>
        <source>Keep &amp;recovery data</source>
        <translation>Manter dados de &amp;recuperação</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Re&amp;nder set from font...</source>
        <translation>Renderi&amp;zar conjunto de uma fonte...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Editar...</translation>
    </message>
    <message>
        <source>Save P&amp;NG</source>
        <translation>Salvar P&amp;NG</translation>
    </message>
    <message>
        <source>E&amp;xport set sheet...</source>
        <translation>E&amp;xportar folha do conjunto...</translation>
    </message>
    <message>
        <source>&amp;Import set sheet...</source>
        <translation>&amp;Importar folha do conjunto...</translation>
    </message>
    <message>
        <source>Save pictures into</source>
        <translation>Salvar imagens em</translation>
    </message>
    <message>
        <source>Import set sheet into set %1</source>
        <translation>Importar folha no conjunto %1</translation>
    </message>
    <message>
        <source>%1 and %2: the files are the same file</source>
        <translation>%1 e %2: são o mesmo arquivo</translation>
    </message>
    <message>
        <source>%1 is not a complete font file: its sets take %2 bytes, but it holds %3. It may be cut short, or not a font file at all; nothing was compared</source>
        <translation>%1 não é um arquivo de fonte completo: seus conjuntos ocupam %2 bytes, mas ele contém %3. Pode estar truncado ou nem ser um arquivo de fonte; nada foi comparado</translation>
    </message>
    <message numerus="yes">
        <source>Compared with %1: only the headers of %n sets differ</source>
        <translation>
            <numerusform>Comparado com %1: só o cabeçalho de %n conjunto difere</numerusform>
            <numerusform>Comparado com %1: só os cabeçalhos de %n conjuntos diferem</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Compared with %1: %n glyphs in %2 differ</source>
        <translation>
            <numerusform>Comparado com %1: %n glifo em %2 difere</numerusform>
            <numerusform>Comparado com %1: %n glifos em %2 diferem</numerusform>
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
        <translation>%1 não existe mais; foi removido dos arquivos recentes</translation>
    </message>
    <message>
        <source>%1 is the open font file; choose another name for the picture</source>
        <translation>%1 é o arquivo de fonte aberto; escolha outro nome para a imagem</translation>
    </message>
    <message numerus="yes">
        <source>%n glyphs from %1</source>
        <translation>
            <numerusform>%n glifo a partir de %1</numerusform>
            <numerusform>%n glifos a partir de %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The window the glyph was dragged from has closed or holds another font file now; nothing was dropped</source>
        <translation>A janela de onde o glifo foi arrastado foi fechada ou agora contém outro arquivo de fonte; nada foi solto</translation>
    </message>
    <message numerus="yes">
        <source>Drop %n glyphs into %1</source>
        <translation>
            <numerusform>Soltar %n glifo em %1</numerusform>
            <numerusform>Soltar %n glifos em %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy %n glyphs to %1</source>
        <translation>
            <numerusform>Copiar %n glifo para %1</numerusform>
            <numerusform>Copiar %n glifos para %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n glyphs dropped at code %1 would run to code %2: code %3 does not fit (codes run to 255); nothing was dropped</source>
        <translation>
            <numerusform>%n glifo solto no código %1 iria até o código %2: o código %3 não cabe (os códigos vão até 255); nada foi solto</numerusform>
            <numerusform>%n glifos soltos no código %1 iriam até o código %2: o código %3 não cabe (os códigos vão até 255); nada foi solto</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Desfazer %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Refazer %1</translation>
    </message>
</context>
<context>
    <name>glyvern::TfrmPreview</name>
    <message>
        <source>Under each set&apos;s line, the same set of %1</source>
        <translation>Sob a linha de cada conjunto, o mesmo conjunto de %1</translation>
    </message>
    <message>
        <source>Compare the font with another (File &gt; Compare with...) to see the other font&apos;s line under each set&apos;s</source>
        <translation>Compare a fonte com outra (Arquivo &gt; Comparar com...) para ver a linha da outra fonte sob a de cada conjunto</translation>
    </message>
    <message>
        <source>No font loaded.</source>
        <translation>Nenhuma fonte carregada.</translation>
    </message>
    <message>
        <source>Type a text to see it in the font.</source>
        <translation>Digite um texto para vê-lo na fonte.</translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <translation>%1 × %2 pixels</translation>
    </message>
    <message>
        <source>  vs: %1</source>
        <translation>  comparado a: %1</translation>
    </message>
    <message>
        <source>the compared font</source>
        <translation>a fonte comparada</translation>
    </message>
    <message>
        <source>  No glyph for: %1</source>
        <translation>  Sem glifo para: %1</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Salvar imagem</translation>
    </message>
    <message>
        <source>Save image writes .png or .bmp pictures, not .%1</source>
        <translation>Salvar imagem grava imagens .png ou .bmp, não .%1</translation>
    </message>
    <message>
        <source>%1 is the open font file; choose another name</source>
        <translation>%1 é o arquivo de fonte aberto; escolha outro nome</translation>
    </message>
    <message>
        <source>%1 is the compared font file; choose another name</source>
        <translation>%1 é o arquivo de fonte comparado; escolha outro nome</translation>
    </message>
</context>
<context>
    <name>glyvern::TfrmRecover</name>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>The original file has changed since</source>
        <translation>O arquivo original mudou desde então</translation>
    </message>
    <message>
        <source>Over 30 days old: Later keeps it only until the next start</source>
        <translation>Mais de 30 dias: Mais tarde só guarda até a próxima inicialização</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconhecido</translation>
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
            <numerusform>%n byte de cabeçalho</numerusform>
            <numerusform>%n bytes de cabeçalho</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>glyvern::TfrmRenderFont</name>
    <message>
        <source>; the font lacks %1, left as they are</source>
        <translation>; a fonte não tem %1, mantidos como estão</translation>
    </message>
    <message>
        <source>Font file</source>
        <translation>Arquivo de fonte</translation>
    </message>
    <message>
        <source>Fonts (*.ttf *.otf *.ttc *.otc *.bdf *.pcf *.pcf.gz *.fon *.fnt *.otb)</source>
        <translation>Fontes (*.ttf *.otf *.ttc *.otc *.bdf *.pcf *.pcf.gz *.fon *.fnt *.otb)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n glyphs, line %2, baseline %3</source>
        <translation>
            <numerusform>%1: %n glifo, linha %2, linha de base %3</numerusform>
            <numerusform>%1: %n glifos, linha %2, linha de base %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>glyvern::TfrmResizeGlyph</name>
    <message>
        <source>Resize Glyph</source>
        <translation>Redimensionar glifo</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Largura:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Altura:</translation>
    </message>
    <message>
        <source>Anchor:</source>
        <translation>Âncora:</translation>
    </message>
    <message>
        <source>Keep the contents at the top left</source>
        <translation>Manter o conteúdo no canto superior esquerdo</translation>
    </message>
    <message>
        <source>Keep the contents at the top</source>
        <translation>Manter o conteúdo em cima</translation>
    </message>
    <message>
        <source>Keep the contents at the top right</source>
        <translation>Manter o conteúdo no canto superior direito</translation>
    </message>
    <message>
        <source>Keep the contents at the left</source>
        <translation>Manter o conteúdo à esquerda</translation>
    </message>
    <message>
        <source>Keep the contents in the middle</source>
        <translation>Manter o conteúdo no centro</translation>
    </message>
    <message>
        <source>Keep the contents at the right</source>
        <translation>Manter o conteúdo à direita</translation>
    </message>
    <message>
        <source>Keep the contents at the bottom left</source>
        <translation>Manter o conteúdo no canto inferior esquerdo</translation>
    </message>
    <message>
        <source>Keep the contents at the bottom</source>
        <translation>Manter o conteúdo embaixo</translation>
    </message>
    <message>
        <source>Keep the contents at the bottom right</source>
        <translation>Manter o conteúdo no canto inferior direito</translation>
    </message>
</context>
<context>
    <name>glyvern::TfrmTransform</name>
    <message>
        <source>Shift</source>
        <translation>Deslocar</translation>
    </message>
    <message>
        <source>Flip horizontally</source>
        <translation>Espelhar horizontalmente</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <translation>Espelhar verticalmente</translation>
    </message>
    <message>
        <source>Crop to ink</source>
        <translation>Cortar ao conteúdo</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>Margens</translation>
    </message>
    <message>
        <source>Same height</source>
        <translation>Mesma altura</translation>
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
        <translation>Negrito</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Itálico</translation>
    </message>
    <message>
        <source>Scale set</source>
        <translation>Escalar conjunto</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Deslocamento:</translation>
    </message>
    <message>
        <source>&amp;Thickness:</source>
        <translation>Es&amp;pessura:</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>&amp;Slant: one pixel right every</source>
        <translation>&amp;Inclinação: um pixel à direita a cada</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>linhas</translation>
    </message>
    <message>
        <source>%1 colour</source>
        <translation>%1 – cor</translation>
    </message>
    <message>
        <source>%1: choose another colour</source>
        <translation>%1: escolha outra cor</translation>
    </message>
</context>
</TS>
