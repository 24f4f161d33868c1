<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CodePages</name>
    <message>
        <source>Thai</source>
        <translation>Thaï</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Europe centrale</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Cyrillique</translation>
    </message>
    <message>
        <source>Western European</source>
        <translation>Europe occidentale</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grec</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turc</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hébreu</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabe</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>Balte</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamien</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Fonts.mul|Fonts.mul|All files (*.*)|*.*</source>
        <translation>Fonts.mul|Fonts.mul|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>BMP picture (*.bmp)|*.bmp</source>
        <translation>Image BMP (*.bmp)|*.bmp</translation>
    </message>
    <message>
        <source>PNG picture (*.png)|*.png</source>
        <translation>Image PNG (*.png)|*.png</translation>
    </message>
    <message>
        <source>Pictures (*.bmp *.png)|*.bmp;*.png|BMP picture (*.bmp)|*.bmp|PNG picture (*.png)|*.png</source>
        <translation>Images (*.bmp *.png)|*.bmp;*.png|Image BMP (*.bmp)|*.bmp|Image PNG (*.png)|*.png</translation>
    </message>
    <message>
        <source>PNG picture (*.png)|*.png|BMP picture (*.bmp)|*.bmp</source>
        <translation>Image PNG (*.png)|*.png|Image BMP (*.bmp)|*.bmp</translation>
    </message>
</context>
<context>
    <name>GlyphClipboard</name>
    <message>
        <source>The glyphs on the clipboard are damaged; nothing was pasted</source>
        <translation>Les glyphes du presse-papiers sont endommagés&#xa0;; rien n’a été collé</translation>
    </message>
    <message>
        <source>The clipboard holds no picture that can be pasted</source>
        <translation>Le presse-papiers ne contient aucune image pouvant être collée</translation>
    </message>
    <message>
        <source>The clipboard holds no glyph or picture to paste</source>
        <translation>Le presse-papiers ne contient ni glyphe ni image à coller</translation>
    </message>
    <message>
        <source>The clipboard holds no font set to paste</source>
        <translation>Le presse-papiers ne contient aucun jeu à coller</translation>
    </message>
    <message>
        <source>The font set on the clipboard is damaged; nothing was pasted</source>
        <translation>Le jeu du presse-papiers est endommagé&#xa0;; rien n’a été collé</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Invalid picture size: %1 × %2 pixels</source>
        <translation>Taille d’image non valide&#xa0;: %1 × %2 pixels</translation>
    </message>
    <message>
        <source>Picture is %1 × %2 pixels; pictures needing more than 256 MiB of memory are not supported</source>
        <translation>L’image fait %1 × %2 pixels&#xa0;; les images qui nécessitent plus de 256 Mio de mémoire ne sont pas prises en charge</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>bit fields</source>
        <translation>champs de bits</translation>
    </message>
    <message>
        <source>alpha bit fields</source>
        <translation>champs de bits alpha</translation>
    </message>
    <message>
        <source>type %1</source>
        <translation>type %1</translation>
    </message>
    <message numerus="yes">
        <source>%n bits per pixel</source>
        <translation>
            <numerusform>%n bit par pixel</numerusform>
            <numerusform>%n bits par pixel</numerusform>
        </translation>
    </message>
    <message>
        <source>Unsupported bitmap compression: %1</source>
        <translation>Compression de bitmap non prise en charge&#xa0;: %1</translation>
    </message>
    <message>
        <source>Unsupported bitmap depth: %1</source>
        <translation>Profondeur de bitmap non prise en charge&#xa0;: %1</translation>
    </message>
    <message>
        <source>Unsupported bitmap: %1 compression at %2</source>
        <translation>Bitmap non pris en charge&#xa0;: compression %1 avec %2</translation>
    </message>
    <message>
        <source>Unsupported bitmap header size: %1 bytes</source>
        <translation>Taille d’en-tête de bitmap non prise en charge (en octets)&#xa0;: %1</translation>
    </message>
    <message>
        <source>Picture is too large for a BMP file</source>
        <translation>L’image est trop grande pour un fichier BMP</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossible d’ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>Impossible d’ouvrir le fichier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot create file %1: %2</source>
        <translation>Impossible de créer le fichier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossible de créer le fichier %1</translation>
    </message>
    <message>
        <source>Cannot read file %1: %2</source>
        <translation>Impossible de lire le fichier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2</source>
        <translation>Impossible d’écrire le fichier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2; the file may now be incomplete</source>
        <translation>Impossible d’écrire le fichier %1&#xa0;: %2&#xa0;; le fichier est peut-être désormais incomplet</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Erreur de lecture du flux</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>L’image bitmap n’est pas valide</translation>
    </message>
    <message>
        <source>PNG image is not valid: %1</source>
        <translation>L’image PNG n’est pas valide&#xa0;: %1</translation>
    </message>
    <message>
        <source>PNG picture is too large: pictures needing more than 256 MiB of memory are not supported</source>
        <translation>L’image PNG est trop grande&#xa0;: les images qui nécessitent plus de 256 Mio de mémoire ne sont pas prises en charge</translation>
    </message>
    <message>
        <source>PNG file has a chunk larger than %1 MiB, which is not supported</source>
        <translation>Le fichier PNG contient un bloc de plus de %1 Mio, ce qui n’est pas pris en charge</translation>
    </message>
    <message>
        <source>The picture cannot be written as PNG: %1</source>
        <translation>Impossible d’écrire l’image en PNG&#xa0;: %1</translation>
    </message>
    <message>
        <source>A picture of %1 × %2 pixels cannot be written as PNG</source>
        <translation>Une image de %1 × %2 pixels ne peut pas être écrite en PNG</translation>
    </message>
    <message>
        <source>Picture is %1 × %2 pixels; a glyph can be at most %3 × %4</source>
        <translation>L’image fait %1 × %2 pixels&#xa0;; un glyphe fait au plus %3 × %4</translation>
    </message>
    <message>
        <source>A sheet cell can be at most %1 × %2 pixels, not %3 × %4</source>
        <translation>Une case de planche fait au plus %1 × %2 pixels, et non %3 × %4</translation>
    </message>
    <message>
        <source>A sheet cell of this set must be at least %1 × %2 pixels, not %3 × %4</source>
        <translation>Une case de planche de ce jeu doit faire au moins %1 × %2 pixels, et non %3 × %4</translation>
    </message>
    <message>
        <source>This set uses every colour, so a sheet has none left for outside its glyphs</source>
        <translation>Ce jeu utilise toutes les couleurs&#xa0;: il n’en reste aucune pour la planche hors de ses glyphes</translation>
    </message>
    <message>
        <source>%1: the glyph of code %2 would be %3 × %4 pixels; a glyph can be at most %5 × %6</source>
        <translation>%1&#xa0;: le glyphe du code %2 ferait %3 × %4 pixels&#xa0;; un glyphe fait au plus %5 × %6</translation>
    </message>
    <message>
        <source>%1 is %2 × %3 pixels; a sheet must be 16 columns × 14 rows of equal cells of at most %4 × %5 pixels (a multiple of 16 wide and of 14 high)</source>
        <translation>%1 fait %2 × %3 pixels&#xa0;; une planche doit compter 16 colonnes × 14 lignes de cases égales d’au plus %4 × %5 pixels (largeur multiple de 16, hauteur multiple de 14)</translation>
    </message>
    <message>
        <source>%1: the bottom-right pixel (in the cell of code %2), which gives the colour outside the glyphs, is transparent or black, which glyphs use too; it must be a colour of its own</source>
        <translation>%1&#xa0;: le pixel en bas à droite (dans la case du code %2), qui donne la couleur hors des glyphes, est transparent ou noir, comme en utilisent aussi les glyphes&#xa0;; il doit avoir une couleur propre</translation>
    </message>
    <message>
        <source>The recolouring needs a FROM=TO pair</source>
        <translation>La recoloration nécessite une paire FROM=TO</translation>
    </message>
    <message>
        <source>A recolouring&apos;s FROM must be 0x0000 to 0x7fff, not %1</source>
        <translation>Le FROM d’une recoloration doit être entre 0x0000 et 0x7fff, et non %1</translation>
    </message>
    <message>
        <source>A recolouring&apos;s TO must be 0x0000 to 0x7fff, not %1</source>
        <translation>Le TO d’une recoloration doit être entre 0x0000 et 0x7fff, et non %1</translation>
    </message>
    <message>
        <source>The recolouring cannot recolour 0x0000, which is transparent and stays so</source>
        <translation>La recoloration ne peut pas recolorer 0x0000, qui est transparent et le reste</translation>
    </message>
    <message>
        <source>The recolouring recolours %1 twice</source>
        <translation>La recoloration recolore %1 deux fois</translation>
    </message>
    <message>
        <source>%1 needs %2, as %1 %3</source>
        <translation>%1 attend %2, par exemple %1 %3</translation>
    </message>
    <message>
        <source>%1 takes %2, as %1 %3, not &apos;%4&apos;</source>
        <translation>%1 attend %2, par exemple %1 %3, et non «&#xa0;%4&#xa0;»</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a colour; write #RRGGBB or a 5-5-5 word as 0x7FFF</source>
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;» n’est pas une couleur&#xa0;; écrivez #RRGGBB ou un mot 5-5-5 comme 0x7FFF</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an operation; the operations are shift, flip, crop, pad, same-height, outline, shadow, bold, italic, scale, scale2x, scale3x and recolour</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une opération&#xa0;; les opérations sont shift, flip, crop, pad, same-height, outline, shadow, bold, italic, scale, scale2x, scale3x et recolour</translation>
    </message>
    <message>
        <source>Code %1 would be %2x%3 pixels after %4, more than the 255 a glyph&apos;s side can be</source>
        <translation>Le code %1 ferait %2x%3 pixels après %4, plus que les 255 que peut mesurer le côté d’un glyphe</translation>
    </message>
    <message>
        <source>The shift&apos;s DX must be %1 to %2, not %3</source>
        <translation>Le DX du décalage doit être entre %1 et %2, et non %3</translation>
    </message>
    <message>
        <source>The shift&apos;s DY must be %1 to %2, not %3</source>
        <translation>Le DY du décalage doit être entre %1 et %2, et non %3</translation>
    </message>
    <message>
        <source>The padding&apos;s left must be %1 to %2, not %3</source>
        <translation>La marge gauche doit être entre %1 et %2, et non %3</translation>
    </message>
    <message>
        <source>The padding&apos;s top must be %1 to %2, not %3</source>
        <translation>La marge supérieure doit être entre %1 et %2, et non %3</translation>
    </message>
    <message>
        <source>The padding&apos;s right must be %1 to %2, not %3</source>
        <translation>La marge droite doit être entre %1 et %2, et non %3</translation>
    </message>
    <message>
        <source>The padding&apos;s bottom must be %1 to %2, not %3</source>
        <translation>La marge inférieure doit être entre %1 et %2, et non %3</translation>
    </message>
    <message>
        <source>The outline&apos;s width must be %1 to %2, not %3</source>
        <translation>L’épaisseur du contour doit être entre %1 et %2, et non %3</translation>
    </message>
    <message>
        <source>The outline&apos;s colour must be 0x0000 to 0x7fff, not %1</source>
        <translation>La couleur du contour doit être entre 0x0000 et 0x7fff, et non %1</translation>
    </message>
    <message>
        <source>The shadow&apos;s DX must be %1 to %2, not %3</source>
        <translation>Le DX de l’ombre doit être entre %1 et %2, et non %3</translation>
    </message>
    <message>
        <source>The shadow&apos;s DY must be %1 to %2, not %3</source>
        <translation>Le DY de l’ombre doit être entre %1 et %2, et non %3</translation>
    </message>
    <message>
        <source>The shadow&apos;s colour must be 0x0000 to 0x7fff, not %1</source>
        <translation>La couleur de l’ombre doit être entre 0x0000 et 0x7fff, et non %1</translation>
    </message>
    <message>
        <source>The italic&apos;s K must be %1 to %2, not %3</source>
        <translation>Le K de l’italique doit être entre %1 et %2, et non %3</translation>
    </message>
    <message>
        <source>The scale must be %1 to %2, not %3</source>
        <translation>L’échelle doit être entre %1 et %2, et non %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a colour: colours are 0x0000 to 0x7fff, and each pixel keeps its own bit 15</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une couleur&#xa0;: les couleurs vont de 0x0000 à 0x7fff, et chaque pixel garde son propre bit 15</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a colour written as 0x7fff or #rrggbb</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une couleur écrite sous la forme 0x7fff ou #rrggbb</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a FROM=TO pair such as 0x7fff=0x7c00 or #ffffff=#ffd700</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une paire FROM=TO telle que 0x7fff=0x7c00 ou #ffffff=#ffd700</translation>
    </message>
    <message>
        <source>&apos;%1&apos; recolours 0x0000, which is transparent and stays so</source>
        <translation>«&#xa0;%1&#xa0;» recolore 0x0000, qui est transparent et le reste</translation>
    </message>
    <message>
        <source>colour %1 is recoloured twice (&apos;%2&apos; and &apos;%3&apos;)</source>
        <translation>la couleur %1 est recolorée deux fois («&#xa0;%2&#xa0;» et «&#xa0;%3&#xa0;»)</translation>
    </message>
    <message>
        <source>the font cannot be drawn at %1 pixels</source>
        <translation>la police ne peut pas être rendue à %1 pixels</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>cannot start FreeType</source>
        <translation>impossible de démarrer FreeType</translation>
    </message>
    <message>
        <source>%1 has no face %2</source>
        <translation>%1 n’a pas de style %2</translation>
    </message>
    <message>
        <source>%1 is not a font FreeType can read</source>
        <translation>%1 n’est pas une police lisible par FreeType</translation>
    </message>
    <message>
        <source>%1 is a bitmap font without a size FreeType can select</source>
        <translation>%1 est une police bitmap sans taille que FreeType puisse sélectionner</translation>
    </message>
    <message>
        <source>%1 has no Unicode character map</source>
        <translation>%1 n’a pas de table de caractères Unicode</translation>
    </message>
    <message>
        <source>The pixel size must be %1 to %2, not %3</source>
        <translation>La taille en pixels doit être entre %1 et %2, et non %3</translation>
    </message>
    <message>
        <source>%1 has bitmaps at %2 pixels only, not at %3</source>
        <translation>%1 n’a des bitmaps qu’à %2 pixels, pas à %3</translation>
    </message>
    <message>
        <source>fontconfig cannot load its configuration</source>
        <translation>fontconfig ne peut pas charger sa configuration</translation>
    </message>
    <message>
        <source>fontconfig cannot read the font name &quot;%1&quot;</source>
        <translation>fontconfig ne peut pas lire le nom de police «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>No font matches &quot;%1&quot;</source>
        <translation>Aucune police ne correspond à «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>No font of the family &quot;%1&quot; is installed; fontconfig matched %2 %3 (%4) instead</source>
        <translation>Aucune police de la famille «&#xa0;%1&#xa0;» n’est installée&#xa0;; fontconfig a trouvé %2 %3 (%4) à la place</translation>
    </message>
    <message>
        <source>%1 (FreeType error %2: %3)</source>
        <translation>%1 (erreur FreeType %2&#xa0;: %3)</translation>
    </message>
    <message>
        <source>The outline must be %1 to %2, not %3</source>
        <translation>Le contour doit être entre %1 et %2, et non %3</translation>
    </message>
    <message>
        <source>The shadow&apos;s x offset must be %1 to %2, not %3</source>
        <translation>Le décalage x de l’ombre doit être entre %1 et %2, et non %3</translation>
    </message>
    <message>
        <source>The shadow&apos;s y offset must be %1 to %2, not %3</source>
        <translation>Le décalage y de l’ombre doit être entre %1 et %2, et non %3</translation>
    </message>
    <message>
        <source>The face index must be 0 or more, not %1</source>
        <translation>L’indice de style doit être 0 ou plus, et non %1</translation>
    </message>
    <message>
        <source>The line height must be %1 to %2, not %3</source>
        <translation>La hauteur de ligne doit être entre %1 et %2, et non %3</translation>
    </message>
    <message>
        <source>The baseline must be %1 to %2, not %3</source>
        <translation>La ligne de base doit être entre %1 et %2, et non %3</translation>
    </message>
    <message>
        <source>The first code of the range must be %1 to %2, not %3</source>
        <translation>Le premier code de la plage doit être entre %1 et %2, et non %3</translation>
    </message>
    <message>
        <source>The last code of the range must be %1 to %2, not %3</source>
        <translation>Le dernier code de la plage doit être entre %1 et %2, et non %3</translation>
    </message>
    <message>
        <source>cannot draw character %1</source>
        <translation>impossible de dessiner le caractère %1</translation>
    </message>
    <message>
        <source>At %1 pixels %2 makes glyphs of %3 pixels, more than %4; the largest size that fits is %5</source>
        <translation>À %1 pixels, %2 produit des glyphes de %3 pixels, plus que %4&#xa0;; la plus grande taille qui convient est %5</translation>
    </message>
    <message>
        <source>At %1 pixels %2 makes glyphs of %3 pixels, more than %4; none of its sizes fits</source>
        <translation>À %1 pixels, %2 produit des glyphes de %3 pixels, plus que %4&#xa0;; aucune de ses tailles ne convient</translation>
    </message>
    <message>
        <source>At %1 pixels %2 makes glyphs of %3 pixels, more than %4; no size from %5 fits</source>
        <translation>À %1 pixels, %2 produit des glyphes de %3 pixels, plus que %4&#xa0;; aucune taille à partir de %5 ne convient</translation>
    </message>
    <message>
        <source>cannot convert a glyph&apos;s picture</source>
        <translation>impossible de convertir l’image d’un glyphe</translation>
    </message>
    <message>
        <source>No font of the family &quot;%1&quot; is installed</source>
        <translation>Aucune police de la famille «&#xa0;%1&#xa0;» n’est installée</translation>
    </message>
    <message>
        <source>it ends inside its mark at byte %1</source>
        <translation>il s’arrête au milieu de sa signature (octet %1)</translation>
    </message>
    <message>
        <source>it ends inside its version at byte %1</source>
        <translation>il s’arrête au milieu de sa version (octet %1)</translation>
    </message>
    <message>
        <source>it ends inside the file&apos;s name at byte %1</source>
        <translation>il s’arrête au milieu du nom du fichier (octet %1)</translation>
    </message>
    <message>
        <source>it ends inside the file&apos;s size at byte %1</source>
        <translation>il s’arrête au milieu de la taille du fichier (octet %1)</translation>
    </message>
    <message>
        <source>it ends inside the file&apos;s time at byte %1</source>
        <translation>il s’arrête au milieu de l’horodatage du fichier (octet %1)</translation>
    </message>
    <message>
        <source>it ends inside the point&apos;s time at byte %1</source>
        <translation>il s’arrête au milieu de l’horodatage du point (octet %1)</translation>
    </message>
    <message>
        <source>it ends inside the point&apos;s number at byte %1</source>
        <translation>il s’arrête au milieu du numéro du point (octet %1)</translation>
    </message>
    <message>
        <source>it ends inside the glyph count at byte %1</source>
        <translation>il s’arrête au milieu du nombre de glyphes (octet %1)</translation>
    </message>
    <message>
        <source>it ends inside the header count at byte %1</source>
        <translation>il s’arrête au milieu du nombre d’en-têtes (octet %1)</translation>
    </message>
    <message>
        <source>it ends inside a glyph at byte %1</source>
        <translation>il s’arrête au milieu d’un glyphe (octet %1)</translation>
    </message>
    <message>
        <source>it ends inside a glyph&apos;s pixels at byte %1</source>
        <translation>il s’arrête au milieu des pixels d’un glyphe (octet %1)</translation>
    </message>
    <message>
        <source>it ends inside a header at byte %1</source>
        <translation>il s’arrête au milieu d’un en-tête (octet %1)</translation>
    </message>
    <message>
        <source>it ends inside its check sum at byte %1</source>
        <translation>il s’arrête au milieu de sa somme de contrôle (octet %1)</translation>
    </message>
    <message>
        <source>a glyph or header record names set %1, index %2</source>
        <translation>un enregistrement de glyphe ou d’en-tête désigne le jeu %1, indice %2</translation>
    </message>
    <message>
        <source>it is no recovery point</source>
        <translation>ce n’est pas un point de récupération</translation>
    </message>
    <message>
        <source>it is of version %1; this editor reads version %2</source>
        <translation>il est en version %1&#xa0;; cet éditeur lit la version %2</translation>
    </message>
    <message>
        <source>its check sum does not match its bytes</source>
        <translation>sa somme de contrôle ne correspond pas à ses octets</translation>
    </message>
    <message>
        <source>Cannot copy %1 for recovery: %2</source>
        <translation>Impossible de copier %1 pour la récupération&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot copy %1 for recovery: it changed while it was being copied</source>
        <translation>Impossible de copier %1 pour la récupération&#xa0;: il a été modifié pendant la copie</translation>
    </message>
    <message>
        <source>Cannot keep a recovery point of %1: the file changed after it was loaded</source>
        <translation>Impossible de conserver un point de récupération de %1&#xa0;: le fichier a changé après son chargement</translation>
    </message>
    <message>
        <source>Cannot make a recovery folder in %1</source>
        <translation>Impossible de créer un dossier de récupération dans %1</translation>
    </message>
    <message>
        <source>its copy of the original font file is missing</source>
        <translation>sa copie du fichier de polices d’origine est manquante</translation>
    </message>
    <message>
        <source>its recovery data is damaged (%1)</source>
        <translation>ses données de récupération sont endommagées (%1)</translation>
    </message>
    <message>
        <source>Cannot recover %1: %2</source>
        <translation>Impossible de récupérer %1&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>File holds %n bytes of pixel data; its header claims %1 × %2 pixels, which need %3 bytes</source>
        <translation>
            <numerusform>Le fichier contient %n octet de pixels&#xa0;&#xa0;; son en-tête annonce %1 × %2 pixels, qui demandent %3 octets</numerusform>
            <numerusform>Le fichier contient %n octets de pixels&#xa0;&#xa0;; son en-tête annonce %1 × %2 pixels, qui demandent %3 octets</numerusform>
        </translation>
    </message>
    <message>
        <source>Picture is %1 × %2 pixels; a sheet can be at most %3 × %4 (16 columns × 14 rows of cells of at most 256 × 256)</source>
        <translation>L’image fait %1 × %2 pixels&#xa0;&#xa0;; une planche fait au plus %3 × %4 (16 colonnes × 14 lignes de cases d’au plus 256 × 256)</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n octet</numerusform>
            <numerusform>%n octets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Glyph %1 of set %2 holds %n pixels for its size of %3</source>
        <translation>
            <numerusform>Le glyphe %1 du jeu %2 contient %n pixel pour une taille de %3</numerusform>
            <numerusform>Le glyphe %1 du jeu %2 contient %n pixels pour une taille de %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n glyphs cannot fit in the %1 left</source>
        <extracomment>%1 is the bytes left, as &quot;%n bytes&quot; puts it</extracomment>
        <translation>
            <numerusform>%n glyphe ne tient pas dans ce qui reste (%1)</numerusform>
            <numerusform>%n glyphes ne tiennent pas dans ce qui reste (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n headers cannot fit in the %1 left</source>
        <extracomment>%1 is the bytes left, as &quot;%n bytes&quot; puts it</extracomment>
        <translation>
            <numerusform>%n en-tête ne tient pas dans ce qui reste (%1)</numerusform>
            <numerusform>%n en-têtes ne tiennent pas dans ce qui reste (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bytes follow its end</source>
        <translation>
            <numerusform>%n octet suit sa fin</numerusform>
            <numerusform>%n octets suivent sa fin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>its copy of the original font file is incomplete (%1 of %n bytes)</source>
        <extracomment>%1 is the bytes the copy holds, %n those the original has</extracomment>
        <translation>
            <numerusform>sa copie du fichier de polices d’origine est incomplète (%1 sur %n octet)</numerusform>
            <numerusform>sa copie du fichier de polices d’origine est incomplète (%1 sur %n octets)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>   Glyvern Alpha2
 
 
special for Orlesk`s project:</source>
        <translation>   Glyvern Alpha2
 
 
spécialement pour le projet d’Orlesk&#xa0;:</translation>
    </message>
    <message>
        <source>crafted by Vexmoor</source>
        <translation>réalisé par Vexmoor</translation>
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
        <translation>Éditeur de glyphe</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Crayon</translation>
    </message>
    <message>
        <source>Pencil (P): the left button draws the primary colour, the right button the secondary</source>
        <translation>Crayon (P)&#xa0;: le bouton gauche dessine avec la couleur principale, le bouton droit avec la secondaire</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomme</translation>
    </message>
    <message>
        <source>Eraser (E): makes pixels transparent</source>
        <translation>Gomme (E)&#xa0;: rend les pixels transparents</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Line (L): hold Shift to keep it horizontal, vertical or diagonal</source>
        <translation>Ligne (L)&#xa0;: maintenez Maj pour la garder horizontale, verticale ou diagonale</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Rectangle (R): outline, or filled when Filled is ticked</source>
        <translation>Rectangle (R)&#xa0;: contour, ou plein si «&#xa0;Plein&#xa0;» est coché</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>Flood fill (F): replaces the clicked colour where it touches the clicked pixel</source>
        <translation>Remplissage (F)&#xa0;: remplace la couleur cliquée dans la zone qui touche le pixel cliqué</translation>
    </message>
    <message>
        <source>Eyedropper</source>
        <translation>Pipette</translation>
    </message>
    <message>
        <source>Eyedropper (I): picks the clicked pixel&apos;s colour; Alt+click does it in any tool</source>
        <translation>Pipette (I)&#xa0;: prélève la couleur du pixel cliqué&#xa0;; Alt+clic le fait avec tout outil</translation>
    </message>
    <message>
        <source>Fi&amp;lled</source>
        <translation>&amp;Plein</translation>
    </message>
    <message>
        <source>Draw rectangles filled</source>
        <translation>Dessiner des rectangles pleins</translation>
    </message>
    <message>
        <source>Glyph</source>
        <translation>Glyphe</translation>
    </message>
    <message>
        <source>Resize...</source>
        <translation>Redimensionner...</translation>
    </message>
    <message>
        <source>Change the glyph&apos;s width and height</source>
        <translation>Modifier la largeur et la hauteur du glyphe</translation>
    </message>
    <message>
        <source>Flip horizontally</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>Mirror the glyph left to right</source>
        <translation>Inverser le glyphe de gauche à droite</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <source>Mirror the glyph top to bottom</source>
        <translation>Inverser le glyphe de haut en bas</translation>
    </message>
    <message>
        <source>Crop to ink</source>
        <translation>Rogner au contenu</translation>
    </message>
    <message>
        <source>Remove the fully transparent rows and columns at the edges</source>
        <translation>Retirer les lignes et colonnes entièrement transparentes des bords</translation>
    </message>
    <message>
        <source>↑</source>
        <translation>↑</translation>
    </message>
    <message>
        <source>Shift up one pixel (Ctrl+Shift+Up)</source>
        <translation>Décaler d’un pixel vers le haut (Ctrl+Maj+Haut)</translation>
    </message>
    <message>
        <source>←</source>
        <translation>←</translation>
    </message>
    <message>
        <source>Shift left one pixel (Ctrl+Shift+Left)</source>
        <translation>Décaler d’un pixel vers la gauche (Ctrl+Maj+Gauche)</translation>
    </message>
    <message>
        <source>→</source>
        <translation>→</translation>
    </message>
    <message>
        <source>Shift right one pixel (Ctrl+Shift+Right)</source>
        <translation>Décaler d’un pixel vers la droite (Ctrl+Maj+Droite)</translation>
    </message>
    <message>
        <source>↓</source>
        <translation>↓</translation>
    </message>
    <message>
        <source>Shift down one pixel (Ctrl+Shift+Down)</source>
        <translation>Décaler d’un pixel vers le bas (Ctrl+Maj+Bas)</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Magnification (Ctrl+wheel, Ctrl++ and Ctrl+-; Ctrl+0 fits)</source>
        <translation>Grossissement (Ctrl+molette, Ctrl++ et Ctrl+-&#xa0;; Ctrl+0 ajuste)</translation>
    </message>
    <message>
        <source>1×</source>
        <translation>1×</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Primary colour (left button): click to choose</source>
        <translation>Couleur principale (bouton gauche)&#xa0;: cliquez pour la choisir</translation>
    </message>
    <message>
        <source>Secondary colour (right button): click to choose</source>
        <translation>Couleur secondaire (bouton droit)&#xa0;: cliquez pour la choisir</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Échanger</translation>
    </message>
    <message>
        <source>Swap the primary and secondary colours (X)</source>
        <translation>Échanger les couleurs principale et secondaire (X)</translation>
    </message>
    <message>
        <source>Colours of this set</source>
        <translation>Couleurs de ce jeu</translation>
    </message>
    <message>
        <source>The words this set uses, most used first: click for the primary colour, right-click for the secondary</source>
        <translation>Les mots de couleur de ce jeu, les plus utilisés d’abord&#xa0;: clic pour la couleur principale, clic droit pour la secondaire</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>The same glyph in the compared font, at 1×</source>
        <translation>Le même glyphe dans la police comparée, à 1×</translation>
    </message>
    <message>
        <source>&amp;Glyph</source>
        <translation>&amp;Glyphe</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Previous glyph</source>
        <translation>Glyphe &amp;précédent</translation>
    </message>
    <message>
        <source>&amp;Next glyph</source>
        <translation>Glyphe &amp;suivant</translation>
    </message>
    <message>
        <source>Re&amp;size...</source>
        <translation>&amp;Redimensionner...</translation>
    </message>
    <message>
        <source>Flip &amp;horizontally</source>
        <translation>Retourner &amp;horizontalement</translation>
    </message>
    <message>
        <source>Flip &amp;vertically</source>
        <translation>Retourner &amp;verticalement</translation>
    </message>
    <message>
        <source>&amp;Crop to ink</source>
        <translation>Rogner au &amp;contenu</translation>
    </message>
    <message>
        <source>Shift &amp;left</source>
        <translation>Décaler à &amp;gauche</translation>
    </message>
    <message>
        <source>Shift &amp;right</source>
        <translation>Décaler à &amp;droite</translation>
    </message>
    <message>
        <source>Shift &amp;up</source>
        <translation>Décaler vers le ha&amp;ut</translation>
    </message>
    <message>
        <source>Shift &amp;down</source>
        <translation>Décaler vers le &amp;bas</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Fit</source>
        <translation>A&amp;juster</translation>
    </message>
    <message>
        <source>Cancel stroke</source>
        <translation>Annuler le trait</translation>
    </message>
</context>
<context>
    <name>TfrmLetterEditor</name>
    <message>
        <source>Color Edit</source>
        <translation>Édition des couleurs</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixels</translation>
    </message>
    <message>
        <source>New colour</source>
        <translation>Nouvelle couleur</translation>
    </message>
    <message>
        <source>&amp;Pick...</source>
        <translation>&amp;Choisir...</translation>
    </message>
    <message>
        <source>The new colour as a 5-5-5 word, 0x0000 to 0x7fff</source>
        <translation>La nouvelle couleur en mot 5-5-5, de 0x0000 à 0x7fff</translation>
    </message>
    <message>
        <source>R </source>
        <translation>R </translation>
    </message>
    <message>
        <source>G </source>
        <translation>V </translation>
    </message>
    <message>
        <source>B </source>
        <translation>B </translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>Co&amp;nserver</translation>
    </message>
    <message>
        <source>Keep this swatch&apos;s own colour</source>
        <translation>Conserver la couleur d’origine de cet échantillon</translation>
    </message>
    <message>
        <source>Adjust after the swatches</source>
        <translation>Ajuster après les échantillons</translation>
    </message>
    <message>
        <source>&amp;Hue</source>
        <translation>&amp;Teinte</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>&amp;Saturation</source>
        <translation>&amp;Saturation</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>&amp;Brightness</source>
        <translation>&amp;Luminosité</translation>
    </message>
    <message>
        <source>Recolour</source>
        <translation>Recolorer</translation>
    </message>
    <message>
        <source>&amp;All ten sets</source>
        <translation>Les &amp;dix jeux</translation>
    </message>
    <message>
        <source>Selected &amp;glyphs</source>
        <translation>&amp;Glyphes sélectionnés</translation>
    </message>
    <message>
        <source>The glyphs selected in the grid, when there are several</source>
        <translation>Les glyphes sélectionnés dans la grille, s’il y en a plusieurs</translation>
    </message>
    <message>
        <source>Preview: before and after, 1× and 2×</source>
        <translation>Aperçu&#xa0;: avant et après, 1× et 2×</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Recolorer le jeu...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fe&amp;nêtre</translation>
    </message>
    <message>
        <source>Open in &amp;New Window...</source>
        <translation>Ouvrir dans une &amp;nouvelle fenêtre...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+O</source>
        <translation>Ctrl+Shift+O</translation>
    </message>
    <message>
        <source>Co&amp;mpare with...</source>
        <translation>&amp;Comparer avec...</translation>
    </message>
    <message>
        <source>S&amp;top comparing</source>
        <translation>&amp;Arrêter la comparaison</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Cop&amp;y set</source>
        <translation>Copier le &amp;jeu</translation>
    </message>
    <message>
        <source>Paste &amp;set</source>
        <translation>Co&amp;ller le jeu</translation>
    </message>
    <message>
        <source>Take from co&amp;mpared file</source>
        <translation>Reprendre du fichier co&amp;mparé</translation>
    </message>
    <message>
        <source>&amp;Next difference</source>
        <translation>Différence &amp;suivante</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>Pre&amp;vious difference</source>
        <translation>Différence &amp;précédente</translation>
    </message>
    <message>
        <source>Shift+F7</source>
        <translation>Shift+F7</translation>
    </message>
    <message>
        <source>R&amp;ecolour set...</source>
        <translation>R&amp;ecolorer le jeu...</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>S&amp;ave as...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>SaveAs</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>&amp;Save BMP</source>
        <translation>&amp;Enregistrer en BMP</translation>
    </message>
    <message>
        <source>&amp;Load BMP</source>
        <translation>Charger un &amp;BMP</translation>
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
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>&amp;Open Recent</source>
        <translation>Fichiers &amp;récents</translation>
    </message>
    <message>
        <source>&amp;Glyphs</source>
        <translation>&amp;Glyphes</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>&amp;Fond</translation>
    </message>
    <message>
        <source>&amp;Code page</source>
        <translation>Page de &amp;codes</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>Save P&amp;NG</source>
        <translation>Enregistrer en &amp;PNG</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Modifier...</translation>
    </message>
    <message>
        <source>E&amp;xport set sheet...</source>
        <translation>E&amp;xporter la planche du jeu...</translation>
    </message>
    <message>
        <source>&amp;Import set sheet...</source>
        <translation>&amp;Importer une planche de jeu...</translation>
    </message>
    <message>
        <source>Re&amp;nder set from font...</source>
        <translation>&amp;Générer le jeu depuis une police...</translation>
    </message>
    <message>
        <source>&amp;Shift...</source>
        <translation>&amp;Décaler...</translation>
    </message>
    <message>
        <source>Flip &amp;horizontally</source>
        <translation>Retourner &amp;horizontalement</translation>
    </message>
    <message>
        <source>Flip &amp;vertically</source>
        <translation>Retourner &amp;verticalement</translation>
    </message>
    <message>
        <source>&amp;Crop to ink</source>
        <translation>&amp;Rogner au contenu</translation>
    </message>
    <message>
        <source>&amp;Pad...</source>
        <translation>Ajouter des &amp;marges...</translation>
    </message>
    <message>
        <source>Same h&amp;eight...</source>
        <translation>Même haut&amp;eur...</translation>
    </message>
    <message>
        <source>&amp;Outline...</source>
        <translation>&amp;Contour...</translation>
    </message>
    <message>
        <source>Sha&amp;dow...</source>
        <translation>&amp;Ombre...</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Gras</translation>
    </message>
    <message>
        <source>&amp;Italic...</source>
        <translation>&amp;Italique...</translation>
    </message>
    <message>
        <source>Sc&amp;ale...</source>
        <translation>&amp;Agrandir...</translation>
    </message>
    <message>
        <source>Scale se&amp;t...</source>
        <translation>Agrandir le &amp;jeu...</translation>
    </message>
    <message>
        <source>&amp;White</source>
        <translation>&amp;Blanc</translation>
    </message>
    <message>
        <source>&amp;Black</source>
        <translation>&amp;Noir</translation>
    </message>
    <message>
        <source>&amp;Grey</source>
        <translation>&amp;Gris</translation>
    </message>
    <message>
        <source>C&amp;heckerboard</source>
        <translation>&amp;Damier</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>&amp;Personnalisé...</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Aperçu</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Keep &amp;recovery data</source>
        <translation>Conserver les données de &amp;récupération</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Avis</translation>
    </message>
    <message>
        <source>&amp;Dismiss</source>
        <translation>&amp;Masquer</translation>
    </message>
    <message>
        <source>Hide this notice</source>
        <translation>Masquer cet avis</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;?</translation>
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
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>The quick brown fox jumps over the lazy dog.</source>
        <translation>Portez ce vieux whisky au juge blond qui fume.</translation>
    </message>
    <message>
        <source>All sets</source>
        <translation>Tous les jeux</translation>
    </message>
    <message>
        <source>Compared file</source>
        <translation>Fichier comparé</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Espacement</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Bottom edges</source>
        <translation>Bords inférieurs</translation>
    </message>
    <message>
        <source>Top edges</source>
        <translation>Bords supérieurs</translation>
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
        <translation>Copier l’image</translation>
    </message>
    <message>
        <source>Save image...</source>
        <translation>Enregistrer l’image...</translation>
    </message>
</context>
<context>
    <name>TfrmRecover</name>
    <message>
        <source>Recover unsaved work</source>
        <translation>Récupérer le travail non enregistré</translation>
    </message>
    <message>
        <source>Glyvern did not end normally last time. Unsaved changes to these font files were kept:</source>
        <translation>Glyvern ne s’est pas fermé normalement la dernière fois. Les modifications non enregistrées de ces fichiers de polices ont été conservées&#xa0;:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Kept at</source>
        <translation>Conservé le</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Modifications</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Recover opens the selected files with the changes kept; Discard deletes the changes; Later keeps them until the next start.</source>
        <translation>Récupérer ouvre les fichiers sélectionnés avec les modifications conservées&#xa0;; Abandonner supprime les modifications&#xa0;; Plus tard les garde jusqu’au prochain démarrage.</translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation>&amp;Récupérer</translation>
    </message>
    <message>
        <source>Open the selected files with the changes kept</source>
        <translation>Ouvrir les fichiers sélectionnés avec les modifications conservées</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Abandonner</translation>
    </message>
    <message>
        <source>Delete the changes kept for the selected files</source>
        <translation>Supprimer les modifications conservées des fichiers sélectionnés</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Plus tard</translation>
    </message>
    <message>
        <source>Keep the changes of the selected files until the next start</source>
        <translation>Garder les modifications des fichiers sélectionnés jusqu’au prochain démarrage</translation>
    </message>
</context>
<context>
    <name>TfrmRenderFont</name>
    <message>
        <source>Render set from font</source>
        <translation>Générer le jeu depuis une police</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Police&#xa0;:</translation>
    </message>
    <message>
        <source>family (DejaVu Serif:bold) or font file</source>
        <translation>famille (DejaVu Serif:bold) ou fichier de police</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Face:</source>
        <translation>Style&#xa0;:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille&#xa0;:</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>Fill:</source>
        <translation>Remplissage&#xa0;:</translation>
    </message>
    <message>
        <source>Outline:</source>
        <translation>Contour&#xa0;:</translation>
    </message>
    <message>
        <source>Shadow:</source>
        <translation>Ombre&#xa0;:</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Ombre</translation>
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
        <translation>Bords&#xa0;:</translation>
    </message>
    <message>
        <source>Crisp</source>
        <translation>Nets</translation>
    </message>
    <message>
        <source>Smoothed</source>
        <translation>Lissés</translation>
    </message>
    <message>
        <source>towards</source>
        <translation>vers</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largeur&#xa0;:</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Chasse</translation>
    </message>
    <message>
        <source>Ink</source>
        <translation>Encre</translation>
    </message>
    <message>
        <source>Line:</source>
        <translation>Ligne&#xa0;:</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>height</source>
        <translation>hauteur</translation>
    </message>
    <message>
        <source>baseline</source>
        <translation>ligne de base</translation>
    </message>
    <message>
        <source>Characters:</source>
        <translation>Caractères&#xa0;:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Only 0 × 0</source>
        <translation>Seulement les 0 × 0</translation>
    </message>
    <message>
        <source>Codes</source>
        <translation>Codes</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <source>Sample:</source>
        <translation>Exemple&#xa0;:</translation>
    </message>
    <message>
        <source>The quick brown fox jumps over the lazy dog.</source>
        <translation>Portez ce vieux whisky au juge blond qui fume.</translation>
    </message>
</context>
<context>
    <name>TfrmSheetCell</name>
    <message>
        <source>Sheet cell size</source>
        <translation>Taille des cases de la planche</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Largeur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Hauteur&#xa0;:</translation>
    </message>
</context>
<context>
    <name>TfrmTransform</name>
    <message>
        <source>Transform</source>
        <translation>Transformer</translation>
    </message>
    <message>
        <source>Move by:</source>
        <translation>Décaler de&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;x</source>
        <translation>&amp;x</translation>
    </message>
    <message>
        <source>Pixels to the right (negative: to the left)</source>
        <translation>Pixels vers la droite (négatif&#xa0;: vers la gauche)</translation>
    </message>
    <message>
        <source>&amp;y</source>
        <translation>&amp;y</translation>
    </message>
    <message>
        <source>Pixels down (negative: up)</source>
        <translation>Pixels vers le bas (négatif&#xa0;: vers le haut)</translation>
    </message>
    <message>
        <source>Add pixels:</source>
        <translation>Ajouter des pixels&#xa0;:</translation>
    </message>
    <message>
        <source>Transparent pixels added on each side; a negative number cuts that many</source>
        <translation>Pixels transparents ajoutés de chaque côté&#xa0;; un nombre négatif en retire autant</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Gauche</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translation>&amp;Haut</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Droite</translation>
    </message>
    <message>
        <source>&amp;Bottom</source>
        <translation>&amp;Bas</translation>
    </message>
    <message>
        <source>Keep the rows at the:</source>
        <translation>Aligner les lignes en&#xa0;:</translation>
    </message>
    <message>
        <source>Rows are added above each shorter glyph</source>
        <translation>Des lignes sont ajoutées au-dessus de chaque glyphe moins haut</translation>
    </message>
    <message>
        <source>Rows are added below each shorter glyph</source>
        <translation>Des lignes sont ajoutées en dessous de chaque glyphe moins haut</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Valeur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>&amp;Couleur&#xa0;:</translation>
    </message>
    <message>
        <source>Choose the colour</source>
        <translation>Choisir la couleur</translation>
    </message>
    <message>
        <source>&amp;Method:</source>
        <translation>&amp;Méthode&#xa0;:</translation>
    </message>
    <message>
        <source>2× blocks</source>
        <translation>Blocs 2×</translation>
    </message>
    <message>
        <source>3× blocks</source>
        <translation>Blocs 3×</translation>
    </message>
    <message>
        <source>4× blocks</source>
        <translation>Blocs 4×</translation>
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
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Après</translation>
    </message>
</context>
<context>
    <name>glyvern</name>
    <message>
        <source>An editor for the bitmap fonts of a game client&apos;s font file.</source>
        <translation>Un éditeur des polices bitmap du fichier de polices d’un client de jeu.</translation>
    </message>
    <message>
        <source>The font files to open, each in its own window.</source>
        <translation>Les fichiers de polices à ouvrir, chacun dans sa propre fenêtre.</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>code %1</source>
        <comment>a glyph without a character</comment>
        <translation>code %1</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <comment>a code page&apos;s number and script</comment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos;</source>
        <extracomment>The quotation marks around a glyph&apos;s character wherever the editor names one: in undo steps (&quot;Cut &apos;A&apos;&quot;), window titles and the Glyph Editor&apos;s status line. %1 is the character.</extracomment>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>glyvern::FontWindows</name>
    <message>
        <source>%1: its recovery point cannot be read</source>
        <translation>%1&#xa0;: son point de récupération est illisible</translation>
    </message>
</context>
<context>
    <name>glyvern::Guide</name>
    <message>
        <source>The user guide is not installed with this copy of Glyvern. It was looked for in:
%1</source>
        <translation>Le guide de l’utilisateur n’est pas installé avec cette copie de Glyvern. Il a été cherché dans&#xa0;:
%1</translation>
    </message>
    <message>
        <source>No web browser could be started to show the user guide. Open this file in your browser:
%1</source>
        <translation>Aucun navigateur web n’a pu être lancé pour afficher le guide de l’utilisateur. Ouvrez ce fichier dans votre navigateur&#xa0;:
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
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Primary Colour</source>
        <translation>Couleur principale</translation>
    </message>
    <message>
        <source>Secondary Colour</source>
        <translation>Couleur secondaire</translation>
    </message>
    <message>
        <source>(%1, %2)  %3    </source>
        <translation>(%1, %2)  %3    </translation>
    </message>
    <message>
        <source>Fit (%1×)</source>
        <translation>Ajuster (%1×)</translation>
    </message>
    <message>
        <source>Code %1, %2 × %3</source>
        <translation>Code %1, %2 × %3</translation>
    </message>
    <message>
        <source>%1 (code %2)</source>
        <comment>a glyph&apos;s character in quotes, then its character code</comment>
        <translation>%1 (code %2)</translation>
    </message>
    <message>
        <source>%1 in %2 — %3</source>
        <comment>the glyph, its font file, then this window&apos;s name</comment>
        <translation>%1 dans %2 — %3</translation>
    </message>
    <message>
        <source>%1 (differs)</source>
        <extracomment>%1 is the compared font&apos;s file name</extracomment>
        <translation>%1 (différent)</translation>
    </message>
    <message>
        <source>Pencil on %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>Crayon sur %1</translation>
    </message>
    <message>
        <source>Eraser on %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>Gomme sur %1</translation>
    </message>
    <message>
        <source>Line on %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>Ligne sur %1</translation>
    </message>
    <message>
        <source>Rectangle on %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>Rectangle sur %1</translation>
    </message>
    <message>
        <source>Fill on %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>Remplissage dans %1</translation>
    </message>
    <message>
        <source>Resize on %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>Redimensionner %1</translation>
    </message>
    <message>
        <source>Flip horizontally on %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>Retourner %1 horizontalement</translation>
    </message>
    <message>
        <source>Flip vertically on %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>Retourner %1 verticalement</translation>
    </message>
    <message>
        <source>Crop on %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>Rogner %1 au contenu</translation>
    </message>
    <message>
        <source>Shift on %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>Décaler %1</translation>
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
        <translation>&amp;Glyphes sélectionnés</translation>
    </message>
    <message>
        <source>&amp;Current set (%1)</source>
        <translation>Jeu &amp;actuel (%1)</translation>
    </message>
    <message>
        <source>Recolour all sets</source>
        <translation>Recolorer tous les jeux</translation>
    </message>
    <message>
        <source>Recolour set %1</source>
        <translation>Recolorer le jeu %1</translation>
    </message>
    <message>
        <source>A colour of glyph &apos;A&apos;</source>
        <translation>Une couleur du glyphe «&#xa0;A&#xa0;»</translation>
    </message>
    <message>
        <source>No colours: every pixel is transparent.</source>
        <translation>Aucune couleur&#xa0;: tous les pixels sont transparents.</translation>
    </message>
    <message>
        <source>%1 (kept)</source>
        <translation>%1 (conservée)</translation>
    </message>
    <message>
        <source>New colour for %1</source>
        <translation>Nouvelle couleur pour %1</translation>
    </message>
    <message numerus="yes">
        <source>Selected &amp;glyphs (%n)</source>
        <translation>
            <numerusform>&amp;Glyphe sélectionné (%n)</numerusform>
            <numerusform>&amp;Glyphes sélectionnés (%n)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Recolour %n glyphs of set %1</source>
        <translation>
            <numerusform>Recolorer %n glyphe du jeu %1</numerusform>
            <numerusform>Recolorer %n glyphes du jeu %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %1 most used colours; %n more are not listed.</source>
        <translation>
            <numerusform>Les %1 couleurs les plus utilisées&#xa0;; %n autre n’apparaît pas.</numerusform>
            <numerusform>Les %1 couleurs les plus utilisées&#xa0;; %n autres n’apparaissent pas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n colours, by pixels.</source>
        <translation>
            <numerusform>%n couleur, par nombre de pixels.</numerusform>
            <numerusform>%n couleurs, par nombre de pixels.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n colours; glyph &apos;A&apos; first, then by pixels.</source>
        <translation>
            <numerusform>%n couleur&#xa0;; glyphe «&#xa0;A&#xa0;» d’abord, puis par nombre de pixels.</numerusform>
            <numerusform>%n couleurs&#xa0;; glyphe «&#xa0;A&#xa0;» d’abord, puis par nombre de pixels.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pixels would become 0x0000 and so transparent; they become 0x0421 (red, green and blue 1) instead.</source>
        <translation>
            <numerusform>%n pixel deviendrait 0x0000, donc transparent&#xa0;; il devient 0x0421 (rouge, vert et bleu à 1) à la place.</numerusform>
            <numerusform>%n pixels deviendraient 0x0000, donc transparents&#xa0;; ils deviennent 0x0421 (rouge, vert et bleu à 1) à la place.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>glyvern::TfrmMain</name>
    <message>
        <source>Recovered changes</source>
        <extracomment>An undo step&apos;s name, which &quot;&amp;Undo %1&quot; and &quot;&amp;Redo %1&quot; put in</extracomment>
        <translation>Modifications récupérées</translation>
    </message>
    <message>
        <source>Render set from font</source>
        <extracomment>An undo step&apos;s name, which &quot;&amp;Undo %1&quot; and &quot;&amp;Redo %1&quot; put in</extracomment>
        <translation>Générer le jeu depuis une police</translation>
    </message>
    <message>
        <source>Paste set into set %1</source>
        <extracomment>An undo step&apos;s name, which &quot;&amp;Undo %1&quot; and &quot;&amp;Redo %1&quot; put in</extracomment>
        <translation>Coller un jeu dans le jeu %1</translation>
    </message>
    <message>
        <source>A font file...</source>
        <translation>Un fichier de polices...</translation>
    </message>
    <message>
        <source>Compare with</source>
        <translation>Comparer avec</translation>
    </message>
    <message>
        <source>Compare %1 with:</source>
        <translation>Comparer %1 avec&#xa0;:</translation>
    </message>
    <message>
        <source>Compared with %1: no differences</source>
        <translation>Comparé à %1&#xa0;: aucune différence</translation>
    </message>
    <message>
        <source>Set %1 differs from the compared file</source>
        <translation>Le jeu %1 diffère du fichier comparé</translation>
    </message>
    <message>
        <source>Take %1 from compared file</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>Reprendre %1 du fichier comparé</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Glyvern opens one font file at a time; these were not opened:
%1</source>
        <translation>Glyvern n’ouvre qu’un fichier de polices à la fois&#xa0;; ceux-ci n’ont pas été ouverts&#xa0;:
%1</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Effacer la liste</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Would you like to save changes?</source>
        <translation>Voulez-vous enregistrer les modifications&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Load BMP into %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>Charger un BMP dans %1</translation>
    </message>
    <message>
        <source>Cut %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>Couper %1</translation>
    </message>
    <message>
        <source>Paste into %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>Coller dans %1</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>Supprimer %1</translation>
    </message>
    <message>
        <source>Drop into %1</source>
        <extracomment>%1 is the glyph: its character in quotes (&apos;A&apos;), or &quot;code 129&quot; for one without</extracomment>
        <translation>Déposer dans %1</translation>
    </message>
    <message>
        <source>Swap %1 and %2</source>
        <extracomment>The glyphs dragged from and dropped on, in quotes (&apos;A&apos;)</extracomment>
        <translation>Échanger %1 et %2</translation>
    </message>
    <message>
        <source>Copy %1 to %2</source>
        <extracomment>The glyph dragged and the one it is dropped on, in quotes (&apos;A&apos;)</extracomment>
        <translation>Copier %1 vers %2</translation>
    </message>
    <message>
        <source>Copy %1 of %2 to %3</source>
        <extracomment>The glyph dragged, in quotes (&apos;A&apos;), the file of the window it came from, and the glyph it is dropped on</extracomment>
        <translation>Copier %1 de %2 vers %3</translation>
    </message>
    <message>
        <source>Drop %1 into %2</source>
        <extracomment>The picture&apos;s file name, then the glyph it went into, in quotes (&apos;A&apos;)</extracomment>
        <translation>Déposer %1 dans %2</translation>
    </message>
    <message>
        <source>Save pictures into</source>
        <translation>Enregistrer les images dans</translation>
    </message>
    <message>
        <source>Import set sheet into set %1</source>
        <extracomment>An undo step&apos;s name, which &quot;&amp;Undo %1&quot; and &quot;&amp;Redo %1&quot; put in</extracomment>
        <translation>Importer une planche dans le jeu %1</translation>
    </message>
    <message>
        <source>%1 and %2: the files are the same file</source>
        <translation>%1 et %2&#xa0;: il s’agit du même fichier</translation>
    </message>
    <message numerus="yes">
        <source>Compared with %1: only the headers of %n sets differ</source>
        <translation>
            <numerusform>Comparé à %1&#xa0;: seul l’en-tête de %n jeu diffère</numerusform>
            <numerusform>Comparé à %1&#xa0;: seuls les en-têtes de %n jeux diffèrent</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Compared with %1: %n glyphs in %2 differ</source>
        <translation>
            <numerusform>Comparé à %1&#xa0;: %n glyphe diffère dans %2</numerusform>
            <numerusform>Comparé à %1&#xa0;: %n glyphes diffèrent dans %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sets</source>
        <comment>in &apos;Compared with ...: N glyphs in &lt;N sets&gt; differ&apos;</comment>
        <translation>
            <numerusform>%n jeu</numerusform>
            <numerusform>%n jeux</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 no longer exists; it was removed from the recent files</source>
        <translation>%1 n’existe plus&#xa0;; il a été retiré des fichiers récents</translation>
    </message>
    <message>
        <source>%1 is the open font file; choose another name for the picture</source>
        <translation>%1 est le fichier de polices ouvert&#xa0;; choisissez un autre nom pour l’image</translation>
    </message>
    <message numerus="yes">
        <source>%n glyphs from %1</source>
        <extracomment>The glyphs an undo step works on, from the first selected one, which %1 names in quotes (&apos;A&apos;); the undo steps&apos; texts put this where they have the glyphs</extracomment>
        <translation>
            <numerusform>%n glyphe à partir de %1</numerusform>
            <numerusform>%n glyphes à partir de %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The window the glyph was dragged from has closed or holds another font file now; nothing was dropped</source>
        <translation>La fenêtre d’où vient le glyphe a été fermée ou contient désormais un autre fichier de polices&#xa0;; rien n’a été déposé</translation>
    </message>
    <message numerus="yes">
        <source>Drop %n glyphs into %1</source>
        <extracomment>%1 is the glyph of the cell they are dropped on, in quotes (&apos;A&apos;)</extracomment>
        <translation>
            <numerusform>Déposer %n glyphe dans %1</numerusform>
            <numerusform>Déposer %n glyphes dans %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy %n glyphs to %1</source>
        <extracomment>%1 is the glyph of the cell they are dropped on, in quotes (&apos;A&apos;)</extracomment>
        <translation>
            <numerusform>Copier %n glyphe vers %1</numerusform>
            <numerusform>Copier %n glyphes vers %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n glyphs dropped at code %1 would run to code %2: code %3 does not fit (codes run to 255); nothing was dropped</source>
        <translation>
            <numerusform>%n glyphe déposé au code %1 irait jusqu’au code %2&#xa0;: le code %3 n’existe pas (les codes vont jusqu’à 255)&#xa0;; rien n’a été déposé</numerusform>
            <numerusform>%n glyphes déposés au code %1 iraient jusqu’au code %2&#xa0;: le code %3 n’existe pas (les codes vont jusqu’à 255)&#xa0;; rien n’a été déposé</numerusform>
        </translation>
    </message>
    <message>
        <source>%1[*] (%2) - %3</source>
        <comment>the file, its code page and the program</comment>
        <translation>%1[*] (%2) - %3</translation>
    </message>
    <message>
        <source>%1 has changes that are not saved.</source>
        <translation>%1 contient des modifications non enregistrées.</translation>
    </message>
    <message>
        <source>Recolour selection...</source>
        <translation>Recolorer la sélection...</translation>
    </message>
    <message>
        <source>Recolour set...</source>
        <translation>Recolorer le jeu...</translation>
    </message>
    <message>
        <source>R&amp;ecolour selection...</source>
        <translation>R&amp;ecolorer la sélection...</translation>
    </message>
    <message>
        <source>R&amp;ecolour set...</source>
        <translation>R&amp;ecolorer le jeu...</translation>
    </message>
    <message numerus="yes">
        <source>%1 is not a whole font file: it holds %Ln bytes, fewer than the %2 its ten sets need. What is missing shows as empty glyphs, and saving writes every set whole.</source>
        <extracomment>%1 is the file&apos;s name, %Ln the bytes it holds, %2 the bytes its ten sets need</extracomment>
        <translation>
            <numerusform>%1 n’est pas un fichier de polices complet&#xa0;: il contient %Ln octet, moins que les %2 dont ses dix jeux ont besoin. Ce qui manque s’affiche en glyphes vides, et l’enregistrement écrit chaque jeu en entier.</numerusform>
            <numerusform>%1 n’est pas un fichier de polices complet&#xa0;: il contient %Ln octets, moins que les %2 dont ses dix jeux ont besoin. Ce qui manque s’affiche en glyphes vides, et l’enregistrement écrit chaque jeu en entier.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is not a font file: it holds %Ln bytes, fewer than the %2 the ten sets of a font file need. It is shown as empty glyphs, and saving writes it as a whole font file.</source>
        <extracomment>%1 is the file&apos;s name, %Ln the bytes it holds, %2 the bytes ten sets need</extracomment>
        <translation>
            <numerusform>%1 n’est pas un fichier de polices&#xa0;: il contient %Ln octet, moins que les %2 dont ont besoin les dix jeux d’un fichier de polices. Il s’affiche en glyphes vides, et l’enregistrement en fait un fichier de polices complet.</numerusform>
            <numerusform>%1 n’est pas un fichier de polices&#xa0;: il contient %Ln octets, moins que les %2 dont ont besoin les dix jeux d’un fichier de polices. Il s’affiche en glyphes vides, et l’enregistrement en fait un fichier de polices complet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is not a complete font file: its sets take %n bytes, but it holds %2. It may be cut short, or not a font file at all; nothing was compared</source>
        <extracomment>%n is the bytes the file&apos;s sets need, %1 the file, %2 the bytes it holds</extracomment>
        <translation>
            <numerusform>%1 n’est pas un fichier de polices complet&#xa0;: ses jeux occupent %n octet, mais il n’en contient que %2. Il est peut-être tronqué, ou ce n’est pas un fichier de polices&#xa0;; rien n’a été comparé</numerusform>
            <numerusform>%1 n’est pas un fichier de polices complet&#xa0;: ses jeux occupent %n octets, mais il n’en contient que %2. Il est peut-être tronqué, ou ce n’est pas un fichier de polices&#xa0;; rien n’a été comparé</numerusform>
        </translation>
    </message>
    <message>
        <source>Shift on %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>Décaler %1</translation>
    </message>
    <message>
        <source>Flip horizontally on %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>Retourner %1 horizontalement</translation>
    </message>
    <message>
        <source>Flip vertically on %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>Retourner %1 verticalement</translation>
    </message>
    <message>
        <source>Crop to ink on %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>Rogner %1 au contenu</translation>
    </message>
    <message>
        <source>Pad on %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>Ajouter des marges à %1</translation>
    </message>
    <message>
        <source>Same height on %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>Donner la même hauteur à %1</translation>
    </message>
    <message>
        <source>Outline on %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>Ajouter un contour à %1</translation>
    </message>
    <message>
        <source>Shadow on %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>Ajouter une ombre à %1</translation>
    </message>
    <message>
        <source>Bold on %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>Mettre %1 en gras</translation>
    </message>
    <message>
        <source>Italic on %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>Mettre %1 en italique</translation>
    </message>
    <message>
        <source>Scale on %1</source>
        <extracomment>%1 names the glyphs: one glyph&apos;s character in quotes (&apos;A&apos;), or the count and the first (&quot;3 glyphs from &apos;A&apos;&quot;)</extracomment>
        <translation>Agrandir %1</translation>
    </message>
    <message numerus="yes">
        <source>Drop %n pictures into %1 to %2</source>
        <extracomment>The first and the last glyph the pictures went into, in quotes (&apos;A&apos;)</extracomment>
        <translation>
            <numerusform>Déposer %n image dans %1 à %2</numerusform>
            <numerusform>Déposer %n images dans %1 à %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>glyvern::TfrmPreview</name>
    <message>
        <source>Under each set&apos;s line, the same set of %1</source>
        <translation>Sous la ligne de chaque jeu, le même jeu de %1</translation>
    </message>
    <message>
        <source>Compare the font with another (File &gt; Compare with...) to see the other font&apos;s line under each set&apos;s</source>
        <translation>Comparez la police avec une autre (Fichier &gt; Comparer avec...) pour voir la ligne de l’autre police sous celle de chaque jeu</translation>
    </message>
    <message>
        <source>No font loaded.</source>
        <translation>Aucune police chargée.</translation>
    </message>
    <message>
        <source>Type a text to see it in the font.</source>
        <translation>Saisissez un texte pour le voir dans la police.</translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <translation>%1 × %2 pixels</translation>
    </message>
    <message>
        <source>  vs: %1</source>
        <translation>  vs&#xa0;: %1</translation>
    </message>
    <message>
        <source>the compared font</source>
        <translation>la police comparée</translation>
    </message>
    <message>
        <source>  No glyph for: %1</source>
        <translation>  Aucun glyphe pour&#xa0;: %1</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Enregistrer l’image</translation>
    </message>
    <message>
        <source>Save image writes .png or .bmp pictures, not .%1</source>
        <translation>«&#xa0;Enregistrer l’image&#xa0;» écrit des images .png ou .bmp, pas .%1</translation>
    </message>
    <message>
        <source>%1 is the open font file; choose another name</source>
        <translation>%1 est le fichier de polices ouvert&#xa0;; choisissez un autre nom</translation>
    </message>
    <message>
        <source>%1 is the compared font file; choose another name</source>
        <translation>%1 est le fichier de polices comparé&#xa0;; choisissez un autre nom</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>%1 - Preview</source>
        <comment>the font file, then this window</comment>
        <translation>%1 - Aperçu</translation>
    </message>
</context>
<context>
    <name>glyvern::TfrmRecover</name>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>The original file has changed since</source>
        <translation>Le fichier d’origine a changé depuis</translation>
    </message>
    <message>
        <source>Over 30 days old: Later keeps it only until the next start</source>
        <translation>Plus de 30 jours&#xa0;: Plus tard ne les garde que jusqu’au prochain démarrage</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message numerus="yes">
        <source>%n glyphs</source>
        <translation>
            <numerusform>%n glyphe</numerusform>
            <numerusform>%n glyphes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n header bytes</source>
        <translation>
            <numerusform>%n octet d’en-tête</numerusform>
            <numerusform>%n octets d’en-tête</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>glyvern::TfrmRenderFont</name>
    <message>
        <source>; the font lacks %1, left as they are</source>
        <translation>&#xa0;; la police ne contient pas %1, laissés tels quels</translation>
    </message>
    <message>
        <source>Font file</source>
        <translation>Fichier de police</translation>
    </message>
    <message>
        <source>Fonts (*.ttf *.otf *.ttc *.otc *.bdf *.pcf *.pcf.gz *.fon *.fnt *.otb)</source>
        <translation>Polices (*.ttf *.otf *.ttc *.otc *.bdf *.pcf *.pcf.gz *.fon *.fnt *.otb)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n glyphs, line %2, baseline %3</source>
        <translation>
            <numerusform>%1&#xa0;: %n glyphe, ligne %2, ligne de base %3</numerusform>
            <numerusform>%1&#xa0;: %n glyphes, ligne %2, ligne de base %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Render set %1 from font</source>
        <translation>Générer le jeu %1 depuis une police</translation>
    </message>
</context>
<context>
    <name>glyvern::TfrmResizeGlyph</name>
    <message>
        <source>Resize Glyph</source>
        <translation>Redimensionner le glyphe</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Largeur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Hauteur&#xa0;:</translation>
    </message>
    <message>
        <source>Anchor:</source>
        <translation>Ancrage&#xa0;:</translation>
    </message>
    <message>
        <source>Keep the contents at the top left</source>
        <translation>Ancrer le contenu en haut à gauche</translation>
    </message>
    <message>
        <source>Keep the contents at the top</source>
        <translation>Ancrer le contenu en haut</translation>
    </message>
    <message>
        <source>Keep the contents at the top right</source>
        <translation>Ancrer le contenu en haut à droite</translation>
    </message>
    <message>
        <source>Keep the contents at the left</source>
        <translation>Ancrer le contenu à gauche</translation>
    </message>
    <message>
        <source>Keep the contents in the middle</source>
        <translation>Ancrer le contenu au centre</translation>
    </message>
    <message>
        <source>Keep the contents at the right</source>
        <translation>Ancrer le contenu à droite</translation>
    </message>
    <message>
        <source>Keep the contents at the bottom left</source>
        <translation>Ancrer le contenu en bas à gauche</translation>
    </message>
    <message>
        <source>Keep the contents at the bottom</source>
        <translation>Ancrer le contenu en bas</translation>
    </message>
    <message>
        <source>Keep the contents at the bottom right</source>
        <translation>Ancrer le contenu en bas à droite</translation>
    </message>
</context>
<context>
    <name>glyvern::TfrmSheetCell</name>
    <message>
        <source>At least %1 × %2 pixels: one more than the widest and the tallest glyph of this set.</source>
        <translation>Au moins %1 × %2 pixels&#xa0;: un de plus que le glyphe le plus large et le plus haut de ce jeu.</translation>
    </message>
</context>
<context>
    <name>glyvern::TfrmTransform</name>
    <message>
        <source>Shift</source>
        <translation>Décaler</translation>
    </message>
    <message>
        <source>Flip horizontally</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <source>Crop to ink</source>
        <translation>Rogner au contenu</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>Marges</translation>
    </message>
    <message>
        <source>Same height</source>
        <translation>Même hauteur</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Contour</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Ombre</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Scale set</source>
        <translation>Agrandir le jeu</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Décalage&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Thickness:</source>
        <translation>É&amp;paisseur&#xa0;:</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>&amp;Slant: one pixel right every</source>
        <translation>&amp;Inclinaison&#xa0;: un pixel à droite toutes les</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>lignes</translation>
    </message>
    <message>
        <source>%1 colour</source>
        <translation>Couleur (%1)</translation>
    </message>
    <message>
        <source>%1: choose another colour</source>
        <translation>%1&#xa0;: choisir une autre couleur</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Agrandir</translation>
    </message>
</context>
<context>
    <name>glyvern::UndoActions</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>%1 is the name of the step it undoes, as the texts naming undo steps put it (&quot;Cut &apos;A&apos;&quot;, &quot;Bold on 3 glyphs from &apos;A&apos;&quot;, &quot;Render set from font&quot;): with those it makes one phrase, by a colon here or by names in the form this verb takes</extracomment>
        <translation>&amp;Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>%1 is the name of the step it redoes, as the texts naming undo steps put it (&quot;Cut &apos;A&apos;&quot;, &quot;Bold on 3 glyphs from &apos;A&apos;&quot;, &quot;Render set from font&quot;): with those it makes one phrase, by a colon here or by names in the form this verb takes</extracomment>
        <translation>&amp;Rétablir&#xa0;: %1</translation>
    </message>
</context>
</TS>
