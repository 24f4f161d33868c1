<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CodePages</name>
    <message>
        <source>Thai</source>
        <translation>Tailandês</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Europeu central</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Cirílico</translation>
    </message>
    <message>
        <source>Western European</source>
        <translation>Europeu ocidental</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grego</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebraico</translation>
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
    <name>Messages</name>
    <message>
        <source>Invalid picture size: %1 × %2 pixels</source>
        <translation>Tamanho de imagem inválido: %1 × %2 pixels</translation>
    </message>
    <message>
        <source>Picture is %1 × %2 pixels; pictures needing more than 256 MiB of memory are not supported</source>
        <translation>A imagem tem %1 × %2 pixels; imagens que precisam de mais de 256 MiB de memória não são suportadas</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>bit fields</source>
        <translation>campos de bits</translation>
    </message>
    <message>
        <source>alpha bit fields</source>
        <translation>campos de bits alfa</translation>
    </message>
    <message>
        <source>type %1</source>
        <translation>tipo %1</translation>
    </message>
    <message numerus="yes">
        <source>%n bits per pixel</source>
        <translation>
            <numerusform>%n bit por pixel</numerusform>
            <numerusform>%n bits por pixel</numerusform>
        </translation>
    </message>
    <message>
        <source>Unsupported bitmap compression: %1</source>
        <translation>Compressão de bitmap não suportada: %1</translation>
    </message>
    <message>
        <source>Unsupported bitmap depth: %1</source>
        <translation>Profundidade de bitmap não suportada: %1</translation>
    </message>
    <message>
        <source>Unsupported bitmap: %1 compression at %2</source>
        <translation>Bitmap não suportado: compressão %1 em %2</translation>
    </message>
    <message>
        <source>Unsupported bitmap header size: %1 bytes</source>
        <translation>Tamanho de cabeçalho de bitmap não suportado (em bytes): %1</translation>
    </message>
    <message>
        <source>Picture is too large for a BMP file</source>
        <translation>A imagem é grande demais para um arquivo BMP</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Não é possível abrir o arquivo %1</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>Não é possível abrir o arquivo %1: %2</translation>
    </message>
    <message>
        <source>Cannot create file %1: %2</source>
        <translation>Não é possível criar o arquivo %1: %2</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Não é possível criar o arquivo %1</translation>
    </message>
    <message>
        <source>Cannot read file %1: %2</source>
        <translation>Não é possível ler o arquivo %1: %2</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2</source>
        <translation>Não é possível gravar o arquivo %1: %2</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2; the file may now be incomplete</source>
        <translation>Não é possível gravar o arquivo %1: %2; o arquivo pode ter ficado incompleto</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Erro de leitura do fluxo</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>A imagem bitmap não é válida</translation>
    </message>
    <message>
        <source>PNG image is not valid: %1</source>
        <translation>A imagem PNG não é válida: %1</translation>
    </message>
    <message>
        <source>PNG picture is too large: pictures needing more than 256 MiB of memory are not supported</source>
        <translation>A imagem PNG é grande demais: imagens que precisam de mais de 256 MiB de memória não são suportadas</translation>
    </message>
    <message>
        <source>PNG file has a chunk larger than %1 MiB, which is not supported</source>
        <translation>O arquivo PNG tem um bloco maior que %1 MiB, o que não é suportado</translation>
    </message>
    <message>
        <source>The picture cannot be written as PNG: %1</source>
        <translation>Não é possível gravar a imagem como PNG: %1</translation>
    </message>
    <message>
        <source>A picture of %1 × %2 pixels cannot be written as PNG</source>
        <translation>Uma imagem de %1 × %2 pixels não pode ser gravada como PNG</translation>
    </message>
    <message>
        <source>Picture is %1 × %2 pixels; a glyph can be at most %3 × %4</source>
        <translation>A imagem tem %1 × %2 pixels; um glifo pode ter no máximo %3 × %4</translation>
    </message>
    <message>
        <source>A sheet cell can be at most %1 × %2 pixels, not %3 × %4</source>
        <translation>Uma célula da folha pode ter no máximo %1 × %2 pixels, não %3 × %4</translation>
    </message>
    <message>
        <source>A sheet cell of this set must be at least %1 × %2 pixels, not %3 × %4</source>
        <translation>Uma célula da folha deste conjunto deve ter pelo menos %1 × %2 pixels, não %3 × %4</translation>
    </message>
    <message>
        <source>This set uses every colour, so a sheet has none left for outside its glyphs</source>
        <translation>Este conjunto usa todas as cores, então não sobra nenhuma para a folha fora dos glifos</translation>
    </message>
    <message>
        <source>%1: the glyph of code %2 would be %3 × %4 pixels; a glyph can be at most %5 × %6</source>
        <translation>%1: o glifo do código %2 teria %3 × %4 pixels; um glifo pode ter no máximo %5 × %6</translation>
    </message>
    <message>
        <source>%1 is %2 × %3 pixels; a sheet must be 16 columns × 14 rows of equal cells of at most %4 × %5 pixels (a multiple of 16 wide and of 14 high)</source>
        <translation>%1 tem %2 × %3 pixels; uma folha deve ter 16 colunas × 14 linhas de células iguais de no máximo %4 × %5 pixels (largura múltipla de 16 e altura múltipla de 14)</translation>
    </message>
    <message>
        <source>%1: the bottom-right pixel (in the cell of code %2), which gives the colour outside the glyphs, is transparent or black, which glyphs use too; it must be a colour of its own</source>
        <translation>%1: o pixel inferior direito (na célula do código %2), que dá a cor fora dos glifos, é transparente ou preto, cores que os glifos também usam; ele deve ter uma cor exclusiva</translation>
    </message>
    <message>
        <source>The recolouring needs a FROM=TO pair</source>
        <translation>A recoloração precisa de um par FROM=TO</translation>
    </message>
    <message>
        <source>A recolouring&apos;s FROM must be 0x0000 to 0x7fff, not %1</source>
        <translation>O FROM de uma recoloração deve ser de 0x0000 a 0x7fff, não %1</translation>
    </message>
    <message>
        <source>A recolouring&apos;s TO must be 0x0000 to 0x7fff, not %1</source>
        <translation>O TO de uma recoloração deve ser de 0x0000 a 0x7fff, não %1</translation>
    </message>
    <message>
        <source>The recolouring cannot recolour 0x0000, which is transparent and stays so</source>
        <translation>A recoloração não pode recolorir 0x0000, que é transparente e continua assim</translation>
    </message>
    <message>
        <source>The recolouring recolours %1 twice</source>
        <translation>A recoloração recolore %1 duas vezes</translation>
    </message>
    <message>
        <source>%1 needs %2, as %1 %3</source>
        <translation>%1 precisa de %2, como em %1 %3</translation>
    </message>
    <message>
        <source>%1 takes %2, as %1 %3, not &apos;%4&apos;</source>
        <translation>%1 recebe %2, como em %1 %3, não “%4”</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a colour; write #RRGGBB or a 5-5-5 word as 0x7FFF</source>
        <translation>%1: “%2” não é uma cor; escreva #RRGGBB ou uma palavra 5-5-5 como 0x7FFF</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an operation; the operations are shift, flip, crop, pad, same-height, outline, shadow, bold, italic, scale, scale2x, scale3x and recolour</source>
        <translation>“%1” não é uma operação; as operações são shift, flip, crop, pad, same-height, outline, shadow, bold, italic, scale, scale2x, scale3x e recolour</translation>
    </message>
    <message>
        <source>Code %1 would be %2x%3 pixels after %4, more than the 255 a glyph&apos;s side can be</source>
        <translation>O código %1 teria %2x%3 pixels após %4, mais que os 255 que o lado de um glifo pode ter</translation>
    </message>
    <message>
        <source>The shift&apos;s DX must be %1 to %2, not %3</source>
        <translation>O DX do deslocamento deve ser de %1 a %2, não %3</translation>
    </message>
    <message>
        <source>The shift&apos;s DY must be %1 to %2, not %3</source>
        <translation>O DY do deslocamento deve ser de %1 a %2, não %3</translation>
    </message>
    <message>
        <source>The padding&apos;s left must be %1 to %2, not %3</source>
        <translation>A margem esquerda deve ser de %1 a %2, não %3</translation>
    </message>
    <message>
        <source>The padding&apos;s top must be %1 to %2, not %3</source>
        <translation>A margem superior deve ser de %1 a %2, não %3</translation>
    </message>
    <message>
        <source>The padding&apos;s right must be %1 to %2, not %3</source>
        <translation>A margem direita deve ser de %1 a %2, não %3</translation>
    </message>
    <message>
        <source>The padding&apos;s bottom must be %1 to %2, not %3</source>
        <translation>A margem inferior deve ser de %1 a %2, não %3</translation>
    </message>
    <message>
        <source>The outline&apos;s width must be %1 to %2, not %3</source>
        <translation>A largura do contorno deve ser de %1 a %2, não %3</translation>
    </message>
    <message>
        <source>The outline&apos;s colour must be 0x0000 to 0x7fff, not %1</source>
        <translation>A cor do contorno deve ser de 0x0000 a 0x7fff, não %1</translation>
    </message>
    <message>
        <source>The shadow&apos;s DX must be %1 to %2, not %3</source>
        <translation>O DX da sombra deve ser de %1 a %2, não %3</translation>
    </message>
    <message>
        <source>The shadow&apos;s DY must be %1 to %2, not %3</source>
        <translation>O DY da sombra deve ser de %1 a %2, não %3</translation>
    </message>
    <message>
        <source>The shadow&apos;s colour must be 0x0000 to 0x7fff, not %1</source>
        <translation>A cor da sombra deve ser de 0x0000 a 0x7fff, não %1</translation>
    </message>
    <message>
        <source>The italic&apos;s K must be %1 to %2, not %3</source>
        <translation>O K do itálico deve ser de %1 a %2, não %3</translation>
    </message>
    <message>
        <source>The scale must be %1 to %2, not %3</source>
        <translation>A escala deve ser de %1 a %2, não %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a colour: colours are 0x0000 to 0x7fff, and each pixel keeps its own bit 15</source>
        <translation>“%1” não é uma cor: as cores vão de 0x0000 a 0x7fff, e cada pixel mantém seu próprio bit 15</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a colour written as 0x7fff or #rrggbb</source>
        <translation>“%1” não é uma cor escrita como 0x7fff ou #rrggbb</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a FROM=TO pair such as 0x7fff=0x7c00 or #ffffff=#ffd700</source>
        <translation>“%1” não é um par FROM=TO como 0x7fff=0x7c00 ou #ffffff=#ffd700</translation>
    </message>
    <message>
        <source>&apos;%1&apos; recolours 0x0000, which is transparent and stays so</source>
        <translation>“%1” recolore 0x0000, que é transparente e continua assim</translation>
    </message>
    <message>
        <source>colour %1 is recoloured twice (&apos;%2&apos; and &apos;%3&apos;)</source>
        <translation>a cor %1 é recolorida duas vezes (“%2” e “%3”)</translation>
    </message>
    <message>
        <source>the font cannot be drawn at %1 pixels</source>
        <translation>a fonte não pode ser desenhada em %1 pixels</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>cannot start FreeType</source>
        <translation>não é possível iniciar o FreeType</translation>
    </message>
    <message>
        <source>%1 has no face %2</source>
        <translation>%1 não tem o estilo %2</translation>
    </message>
    <message>
        <source>%1 is not a font FreeType can read</source>
        <translation>%1 não é uma fonte que o FreeType consiga ler</translation>
    </message>
    <message>
        <source>%1 is a bitmap font without a size FreeType can select</source>
        <translation>%1 é uma fonte bitmap sem um tamanho que o FreeType possa selecionar</translation>
    </message>
    <message>
        <source>%1 has no Unicode character map</source>
        <translation>%1 não tem mapa de caracteres Unicode</translation>
    </message>
    <message>
        <source>The pixel size must be %1 to %2, not %3</source>
        <translation>O tamanho em pixels deve ser de %1 a %2, não %3</translation>
    </message>
    <message>
        <source>%1 has bitmaps at %2 pixels only, not at %3</source>
        <translation>%1 tem bitmaps apenas em %2 pixels, não em %3</translation>
    </message>
    <message>
        <source>fontconfig cannot load its configuration</source>
        <translation>o fontconfig não consegue carregar sua configuração</translation>
    </message>
    <message>
        <source>fontconfig cannot read the font name &quot;%1&quot;</source>
        <translation>o fontconfig não consegue ler o nome de fonte “%1”</translation>
    </message>
    <message>
        <source>No font matches &quot;%1&quot;</source>
        <translation>Nenhuma fonte corresponde a “%1”</translation>
    </message>
    <message>
        <source>No font of the family &quot;%1&quot; is installed; fontconfig matched %2 %3 (%4) instead</source>
        <translation>Nenhuma fonte da família “%1” está instalada; o fontconfig escolheu %2 %3 (%4) no lugar</translation>
    </message>
    <message>
        <source>%1 (FreeType error %2: %3)</source>
        <translation>%1 (erro do FreeType %2: %3)</translation>
    </message>
    <message>
        <source>The outline must be %1 to %2, not %3</source>
        <translation>O contorno deve ser de %1 a %2, não %3</translation>
    </message>
    <message>
        <source>The shadow&apos;s x offset must be %1 to %2, not %3</source>
        <translation>O deslocamento x da sombra deve ser de %1 a %2, não %3</translation>
    </message>
    <message>
        <source>The shadow&apos;s y offset must be %1 to %2, not %3</source>
        <translation>O deslocamento y da sombra deve ser de %1 a %2, não %3</translation>
    </message>
    <message>
        <source>The face index must be 0 or more, not %1</source>
        <translation>O índice do estilo deve ser 0 ou mais, não %1</translation>
    </message>
    <message>
        <source>The line height must be %1 to %2, not %3</source>
        <translation>A altura da linha deve ser de %1 a %2, não %3</translation>
    </message>
    <message>
        <source>The baseline must be %1 to %2, not %3</source>
        <translation>A linha de base deve ser de %1 a %2, não %3</translation>
    </message>
    <message>
        <source>The first code of the range must be %1 to %2, not %3</source>
        <translation>O primeiro código do intervalo deve ser de %1 a %2, não %3</translation>
    </message>
    <message>
        <source>The last code of the range must be %1 to %2, not %3</source>
        <translation>O último código do intervalo deve ser de %1 a %2, não %3</translation>
    </message>
    <message>
        <source>cannot draw character %1</source>
        <translation>não é possível desenhar o caractere %1</translation>
    </message>
    <message>
        <source>At %1 pixels %2 makes glyphs of %3 pixels, more than %4; the largest size that fits is %5</source>
        <translation>Em %1 pixels, %2 gera glifos de %3 pixels, mais que %4; o maior tamanho que cabe é %5</translation>
    </message>
    <message>
        <source>At %1 pixels %2 makes glyphs of %3 pixels, more than %4; none of its sizes fits</source>
        <translation>Em %1 pixels, %2 gera glifos de %3 pixels, mais que %4; nenhum dos seus tamanhos cabe</translation>
    </message>
    <message>
        <source>At %1 pixels %2 makes glyphs of %3 pixels, more than %4; no size from %5 fits</source>
        <translation>Em %1 pixels, %2 gera glifos de %3 pixels, mais que %4; nenhum tamanho a partir de %5 cabe</translation>
    </message>
    <message>
        <source>cannot convert a glyph&apos;s picture</source>
        <translation>não é possível converter a imagem de um glifo</translation>
    </message>
    <message>
        <source>No font of the family &quot;%1&quot; is installed</source>
        <translation>Nenhuma fonte da família “%1” está instalada</translation>
    </message>
    <message>
        <source>it ends inside its mark at byte %1</source>
        <translation>termina no meio da marca, no byte %1</translation>
    </message>
    <message>
        <source>it ends inside its version at byte %1</source>
        <translation>termina no meio da versão, no byte %1</translation>
    </message>
    <message>
        <source>it ends inside the file&apos;s name at byte %1</source>
        <translation>termina no meio do nome do arquivo, no byte %1</translation>
    </message>
    <message>
        <source>it ends inside the file&apos;s size at byte %1</source>
        <translation>termina no meio do tamanho do arquivo, no byte %1</translation>
    </message>
    <message>
        <source>it ends inside the file&apos;s time at byte %1</source>
        <translation>termina no meio da hora do arquivo, no byte %1</translation>
    </message>
    <message>
        <source>it ends inside the point&apos;s time at byte %1</source>
        <translation>termina no meio da hora do ponto, no byte %1</translation>
    </message>
    <message>
        <source>it ends inside the point&apos;s number at byte %1</source>
        <translation>termina no meio do número do ponto, no byte %1</translation>
    </message>
    <message>
        <source>it ends inside the glyph count at byte %1</source>
        <translation>termina no meio da contagem de glifos, no byte %1</translation>
    </message>
    <message>
        <source>it ends inside the header count at byte %1</source>
        <translation>termina no meio da contagem de cabeçalhos, no byte %1</translation>
    </message>
    <message>
        <source>it ends inside a glyph at byte %1</source>
        <translation>termina no meio de um glifo, no byte %1</translation>
    </message>
    <message>
        <source>it ends inside a glyph&apos;s pixels at byte %1</source>
        <translation>termina no meio dos pixels de um glifo, no byte %1</translation>
    </message>
    <message>
        <source>it ends inside a header at byte %1</source>
        <translation>termina no meio de um cabeçalho, no byte %1</translation>
    </message>
    <message>
        <source>it ends inside its check sum at byte %1</source>
        <translation>termina no meio da soma de verificação, no byte %1</translation>
    </message>
    <message>
        <source>a glyph or header record names set %1, index %2</source>
        <translation>um registro de glifo ou cabeçalho indica o conjunto %1, índice %2</translation>
    </message>
    <message>
        <source>it is no recovery point</source>
        <translation>não é um ponto de recuperação</translation>
    </message>
    <message>
        <source>it is of version %1; this editor reads version %2</source>
        <translation>é da versão %1; este editor lê a versão %2</translation>
    </message>
    <message>
        <source>its check sum does not match its bytes</source>
        <translation>a soma de verificação não confere com os bytes</translation>
    </message>
    <message>
        <source>Cannot copy %1 for recovery: %2</source>
        <translation>Não é possível copiar %1 para recuperação: %2</translation>
    </message>
    <message>
        <source>Cannot copy %1 for recovery: it changed while it was being copied</source>
        <translation>Não é possível copiar %1 para recuperação: o arquivo mudou enquanto era copiado</translation>
    </message>
    <message>
        <source>Cannot keep a recovery point of %1: the file changed after it was loaded</source>
        <translation>Não é possível manter um ponto de recuperação de %1: o arquivo mudou depois de ser carregado</translation>
    </message>
    <message>
        <source>Cannot make a recovery folder in %1</source>
        <translation>Não é possível criar uma pasta de recuperação em %1</translation>
    </message>
    <message>
        <source>its copy of the original font file is missing</source>
        <translation>falta a cópia do arquivo de fontes original</translation>
    </message>
    <message>
        <source>its recovery data is damaged (%1)</source>
        <translation>os dados de recuperação estão danificados (%1)</translation>
    </message>
    <message>
        <source>Cannot recover %1: %2</source>
        <translation>Não é possível recuperar %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>File holds %n bytes of pixel data; its header claims %1 × %2 pixels, which need %3 bytes</source>
        <translation>
            <numerusform>O arquivo contém %n byte de dados de pixels; seu cabeçalho declara %1 × %2 pixels, que precisam de %3 bytes</numerusform>
            <numerusform>O arquivo contém %n bytes de dados de pixels; seu cabeçalho declara %1 × %2 pixels, que precisam de %3 bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>Picture is %1 × %2 pixels; a sheet can be at most %3 × %4 (16 columns × 14 rows of cells of at most 256 × 256)</source>
        <translation>A imagem tem %1 × %2 pixels; uma folha pode ter no máximo %3 × %4 (16 colunas × 14 linhas de células de no máximo 256 × 256)</translation>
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
            <numerusform>O glifo %1 do conjunto %2 contém %n pixel para o tamanho %3</numerusform>
            <numerusform>O glifo %1 do conjunto %2 contém %n pixels para o tamanho %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n glyphs cannot fit in the %1 left</source>
        <extracomment>%1 is the bytes left, as &quot;%n bytes&quot; puts it</extracomment>
        <translation>
            <numerusform>%n glifo não cabe no que resta (%1)</numerusform>
            <numerusform>%n glifos não cabem no que resta (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n headers cannot fit in the %1 left</source>
        <extracomment>%1 is the bytes left, as &quot;%n bytes&quot; puts it</extracomment>
        <translation>
            <numerusform>%n cabeçalho não cabe no que resta (%1)</numerusform>
            <numerusform>%n cabeçalhos não cabem no que resta (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bytes follow its end</source>
        <translation>
            <numerusform>há %n byte após o fim</numerusform>
            <numerusform>há %n bytes após o fim</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>its copy of the original font file is incomplete (%1 of %n bytes)</source>
        <extracomment>%1 is the bytes the copy holds, %n those the original has</extracomment>
        <translation>
            <numerusform>a cópia do arquivo de fontes original está incompleta (%1 de %n byte)</numerusform>
            <numerusform>a cópia do arquivo de fontes original está incompleta (%1 de %n bytes)</numerusform>
        </translation>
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
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>The same glyph in the compared font, at 1×</source>
        <translation>O mesmo glifo na fonte comparada, em 1×</translation>
    </message>
    <message>
        <source>&amp;Glyph</source>
        <translation>&amp;Glifo</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>&amp;Previous glyph</source>
        <translation>Glifo &amp;anterior</translation>
    </message>
    <message>
        <source>&amp;Next glyph</source>
        <translation>&amp;Próximo glifo</translation>
    </message>
    <message>
        <source>Re&amp;size...</source>
        <translation>&amp;Redimensionar...</translation>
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
        <source>Shift &amp;left</source>
        <translation>Deslocar para a &amp;esquerda</translation>
    </message>
    <message>
        <source>Shift &amp;right</source>
        <translation>Deslocar para a &amp;direita</translation>
    </message>
    <message>
        <source>Shift &amp;up</source>
        <translation>Deslocar para ci&amp;ma</translation>
    </message>
    <message>
        <source>Shift &amp;down</source>
        <translation>Deslocar para &amp;baixo</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>&amp;Reduzir</translation>
    </message>
    <message>
        <source>&amp;Fit</source>
        <translation>A&amp;justar</translation>
    </message>
    <message>
        <source>Cancel stroke</source>
        <translation>Cancelar traço</translation>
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
        <translation>&amp;Selecionar tudo</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>&amp;Open Recent</source>
        <translation>Abrir r&amp;ecente</translation>
    </message>
    <message>
        <source>&amp;Glyphs</source>
        <translation>&amp;Glifos</translation>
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
        <source>&amp;Code page</source>
        <translation>Página de &amp;código</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>Save P&amp;NG</source>
        <translation>Salvar P&amp;NG</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Editar...</translation>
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
        <source>Re&amp;nder set from font...</source>
        <translation>Renderi&amp;zar conjunto de uma fonte...</translation>
    </message>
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
        <source>Scale se&amp;t...</source>
        <translation>Escalar conjun&amp;to...</translation>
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
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Keep &amp;recovery data</source>
        <translation>Manter dados de &amp;recuperação</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>&amp;Dismiss</source>
        <translation>&amp;Dispensar</translation>
    </message>
    <message>
        <source>Hide this notice</source>
        <translation>Ocultar este aviso</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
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
        <translation>O Glyvern não foi encerrado normalmente da última vez. As alterações não salvas destes arquivos de fontes foram guardadas:</translation>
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
        <translation>família (DejaVu Serif:bold) ou arquivo de fonte TrueType</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procurar...</translation>
    </message>
    <message>
        <source>Face:</source>
        <translation>Estilo:</translation>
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
    <name>TfrmSheetCell</name>
    <message>
        <source>Sheet cell size</source>
        <translation>Tamanho da célula da folha</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Largura:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Altura:</translation>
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
        <translation>Os arquivos de fontes a abrir, cada um em sua própria janela.</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memória insuficiente</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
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
        <translation>“%1”</translation>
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
    <name>glyvern::Guide</name>
    <message>
        <source>The user guide is not installed with this copy of Glyvern. It was looked for in:
%1</source>
        <translation>O guia do usuário não está instalado com esta cópia do Glyvern. Ele foi procurado em:
%1</translation>
    </message>
    <message>
        <source>No web browser could be started to show the user guide. Open this file in your browser:
%1</source>
        <translation>Não foi possível iniciar um navegador da web para mostrar o guia do usuário. Abra este arquivo no seu navegador:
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
        <source>%1 (code %2)</source>
        <comment>a glyph&apos;s character in quotes, then its character code</comment>
        <translation>%1 (código %2)</translation>
    </message>
    <message>
        <source>%1 in %2 — %3</source>
        <comment>the glyph, its font file, then this window&apos;s name</comment>
        <translation>%1 em %2 — %3</translation>
    </message>
    <message>
        <source>%1 (differs)</source>
        <extracomment>%1 is the compared font&apos;s file name</extracomment>
        <translation>%1 (diferente)</translation>
    </message>
    <message>
        <source>Pencil on %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>Lápis em %1</translation>
    </message>
    <message>
        <source>Eraser on %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>Borracha em %1</translation>
    </message>
    <message>
        <source>Line on %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>Linha em %1</translation>
    </message>
    <message>
        <source>Rectangle on %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>Retângulo em %1</translation>
    </message>
    <message>
        <source>Fill on %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>Preenchimento em %1</translation>
    </message>
    <message>
        <source>Resize on %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>Redimensionar %1</translation>
    </message>
    <message>
        <source>Flip horizontally on %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>Espelhar %1 horizontalmente</translation>
    </message>
    <message>
        <source>Flip vertically on %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>Espelhar %1 verticalmente</translation>
    </message>
    <message>
        <source>Crop on %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>Cortar %1 ao conteúdo</translation>
    </message>
    <message>
        <source>Shift on %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>Deslocar %1</translation>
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
        <translation>Uma cor do glifo “A”</translation>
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
            <numerusform>%n cor; glifo “A” primeiro, depois por número de pixels.</numerusform>
            <numerusform>%n cores; glifo “A” primeiro, depois por número de pixels.</numerusform>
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
        <source>Recovered changes</source>
        <extracomment>An undo step&apos;s name, which &quot;&amp;Undo %1&quot; and &quot;&amp;Redo %1&quot; put in</extracomment>
        <translation>Alterações recuperadas</translation>
    </message>
    <message>
        <source>Render set from font</source>
        <extracomment>An undo step&apos;s name, which &quot;&amp;Undo %1&quot; and &quot;&amp;Redo %1&quot; put in</extracomment>
        <translation>Renderizar conjunto de uma fonte</translation>
    </message>
    <message>
        <source>Paste set into set %1</source>
        <extracomment>An undo step&apos;s name, which &quot;&amp;Undo %1&quot; and &quot;&amp;Redo %1&quot; put in</extracomment>
        <translation>Colar conjunto no conjunto %1</translation>
    </message>
    <message>
        <source>A font file...</source>
        <translation>Um arquivo de fontes...</translation>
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
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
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
        <translation>O Glyvern abre um arquivo de fontes por vez; estes não foram abertos:
%1</translation>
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
        <source>Load BMP into %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>Carregar BMP em %1</translation>
    </message>
    <message>
        <source>Cut %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>Recortar %1</translation>
    </message>
    <message>
        <source>Paste into %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>Colar em %1</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>Excluir %1</translation>
    </message>
    <message>
        <source>Drop into %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>Soltar em %1</translation>
    </message>
    <message>
        <source>Swap %1 and %2</source>
        <extracomment>The glyphs dragged from and dropped on, in quotes (&apos;A&apos;)</extracomment>
        <translation>Trocar %1 e %2</translation>
    </message>
    <message>
        <source>Copy %1 to %2</source>
        <extracomment>The glyph dragged and the one it is dropped on, in quotes (&apos;A&apos;)</extracomment>
        <translation>Copiar %1 para %2</translation>
    </message>
    <message>
        <source>Copy %1 of %2 to %3</source>
        <extracomment>The glyph dragged, in quotes (&apos;A&apos;), the file of the window it came from, and the glyph it is dropped on</extracomment>
        <translation>Copiar %1 de %2 para %3</translation>
    </message>
    <message>
        <source>Drop %1 into %2</source>
        <extracomment>The picture&apos;s file name, then the glyph it went into, in quotes (&apos;A&apos;)</extracomment>
        <translation>Soltar %1 em %2</translation>
    </message>
    <message>
        <source>Save pictures into</source>
        <translation>Salvar imagens em</translation>
    </message>
    <message>
        <source>Import set sheet into set %1</source>
        <extracomment>An undo step&apos;s name, which &quot;&amp;Undo %1&quot; and &quot;&amp;Redo %1&quot; put in</extracomment>
        <translation>Importar folha no conjunto %1</translation>
    </message>
    <message>
        <source>%1 and %2: the files are the same file</source>
        <translation>%1 e %2: são o mesmo arquivo</translation>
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
        <translation>%1 é o arquivo de fontes aberto; escolha outro nome para a imagem</translation>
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
        <translation>A janela de onde o glifo foi arrastado foi fechada ou agora contém outro arquivo de fontes; nada foi solto</translation>
    </message>
    <message numerus="yes">
        <source>Drop %n glyphs into %1</source>
        <extracomment>%1 is the glyph of the cell they are dropped on, in quotes (&apos;A&apos;)</extracomment>
        <translation>
            <numerusform>Soltar %n glifo em %1</numerusform>
            <numerusform>Soltar %n glifos em %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy %n glyphs to %1</source>
        <extracomment>%1 is the glyph of the cell they are dropped on, in quotes (&apos;A&apos;)</extracomment>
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
        <source>%1[*] (%2) - %3</source>
        <comment>the file, its code page and the program</comment>
        <translation>%1[*] (%2) - %3</translation>
    </message>
    <message>
        <source>%1 has changes that are not saved.</source>
        <translation>%1 tem alterações não salvas.</translation>
    </message>
    <message>
        <source>Recolour selection...</source>
        <translation>Recolorir seleção...</translation>
    </message>
    <message>
        <source>Recolour set...</source>
        <translation>Recolorir conjunto...</translation>
    </message>
    <message>
        <source>R&amp;ecolour selection...</source>
        <translation>R&amp;ecolorir seleção...</translation>
    </message>
    <message>
        <source>R&amp;ecolour set...</source>
        <translation>R&amp;ecolorir conjunto...</translation>
    </message>
    <message numerus="yes">
        <source>%1 is not a whole font file: it holds %Ln bytes, fewer than the %2 its ten sets need. What is missing shows as empty glyphs, and saving writes every set whole.</source>
        <extracomment>%1 is the file&apos;s name, %Ln the bytes it holds, %2 the bytes its ten sets need</extracomment>
        <translation>
            <numerusform>%1 não é um arquivo de fontes completo: contém %Ln byte, menos que os %2 de que seus dez conjuntos precisam. O que falta aparece como glifos vazios, e salvar grava cada conjunto inteiro.</numerusform>
            <numerusform>%1 não é um arquivo de fontes completo: contém %Ln bytes, menos que os %2 de que seus dez conjuntos precisam. O que falta aparece como glifos vazios, e salvar grava cada conjunto inteiro.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is not a font file: it holds %Ln bytes, fewer than the %2 the ten sets of a font file need. It is shown as empty glyphs, and saving writes it as a whole font file.</source>
        <extracomment>%1 is the file&apos;s name, %Ln the bytes it holds, %2 the bytes ten sets need</extracomment>
        <translation>
            <numerusform>%1 não é um arquivo de fontes: contém %Ln byte, menos que os %2 de que os dez conjuntos de um arquivo de fontes precisam. Ele aparece como glifos vazios, e salvar o grava como um arquivo de fontes completo.</numerusform>
            <numerusform>%1 não é um arquivo de fontes: contém %Ln bytes, menos que os %2 de que os dez conjuntos de um arquivo de fontes precisam. Ele aparece como glifos vazios, e salvar o grava como um arquivo de fontes completo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is not a complete font file: its sets take %n bytes, but it holds %2. It may be cut short, or not a font file at all; nothing was compared</source>
        <extracomment>%n is the bytes the file&apos;s sets need, %1 the file, %2 the bytes it holds</extracomment>
        <translation>
            <numerusform>%1 não é um arquivo de fontes completo: seus conjuntos ocupam %n byte, mas ele contém %2. Pode estar truncado ou nem ser um arquivo de fontes; nada foi comparado</numerusform>
            <numerusform>%1 não é um arquivo de fontes completo: seus conjuntos ocupam %n bytes, mas ele contém %2. Pode estar truncado ou nem ser um arquivo de fontes; nada foi comparado</numerusform>
        </translation>
    </message>
    <message>
        <source>Shift on %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>Deslocar %1</translation>
    </message>
    <message>
        <source>Flip horizontally on %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>Espelhar %1 horizontalmente</translation>
    </message>
    <message>
        <source>Flip vertically on %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>Espelhar %1 verticalmente</translation>
    </message>
    <message>
        <source>Crop to ink on %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>Cortar %1 ao conteúdo</translation>
    </message>
    <message>
        <source>Pad on %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>Adicionar margens a %1</translation>
    </message>
    <message>
        <source>Same height on %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>Igualar a altura de %1</translation>
    </message>
    <message>
        <source>Outline on %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>Adicionar contorno a %1</translation>
    </message>
    <message>
        <source>Shadow on %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>Adicionar sombra a %1</translation>
    </message>
    <message>
        <source>Bold on %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>Colocar %1 em negrito</translation>
    </message>
    <message>
        <source>Italic on %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>Colocar %1 em itálico</translation>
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
            <numerusform>Soltar %n imagem em %1 até %2</numerusform>
            <numerusform>Soltar %n imagens em %1 até %2</numerusform>
        </translation>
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
        <translation>%1 é o arquivo de fontes aberto; escolha outro nome</translation>
    </message>
    <message>
        <source>%1 is the compared font file; choose another name</source>
        <translation>%1 é o arquivo de fontes comparado; escolha outro nome</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pré-visualização</translation>
    </message>
    <message>
        <source>%1 - Preview</source>
        <comment>the font file, then this window</comment>
        <translation>%1 - Pré-visualização</translation>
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
        <translation>Fonte TrueType ou OpenType</translation>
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
    <message>
        <source>Render set %1 from font</source>
        <translation>Renderizar o conjunto %1 de uma fonte</translation>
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
    <name>glyvern::TfrmSheetCell</name>
    <message>
        <source>At least %1 × %2 pixels: one more than the widest and the tallest glyph of this set.</source>
        <translation>No mínimo %1 × %2 pixels: um a mais que o glifo mais largo e o mais alto deste conjunto.</translation>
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
    <message>
        <source>Scale</source>
        <translation>Escalar</translation>
    </message>
</context>
<context>
    <name>glyvern::UndoActions</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>%1 is the name of the step it undoes, as the texts naming undo steps put it (&quot;Cut &apos;A&apos;&quot;, &quot;Bold on 3 glyphs from &apos;A&apos;&quot;, &quot;Render set from font&quot;): with those it makes one phrase, by a colon here or by names in the form this verb takes</extracomment>
        <translation>&amp;Desfazer: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>%1 is the name of the step it redoes, as the texts naming undo steps put it (&quot;Cut &apos;A&apos;&quot;, &quot;Bold on 3 glyphs from &apos;A&apos;&quot;, &quot;Render set from font&quot;): with those it makes one phrase, by a colon here or by names in the form this verb takes</extracomment>
        <translation>&amp;Refazer: %1</translation>
    </message>
</context>
</TS>
