<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Messages</name>
    <message numerus="yes">
        <source>%n bits per pixel</source>
        <translation>
            <numerusform>%n bit per pixel</numerusform>
            <numerusform>%n bits per pixel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>File holds %n bytes of pixel data; its header claims %1 × %2 pixels, which need %3 bytes</source>
        <translation>
            <numerusform>File holds %n byte of pixel data; its header claims %1 × %2 pixels, which need %3 bytes</numerusform>
            <numerusform>File holds %n bytes of pixel data; its header claims %1 × %2 pixels, which need %3 bytes</numerusform>
        </translation>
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
            <numerusform>Glyph %1 of set %2 holds %n pixel for its size of %3</numerusform>
            <numerusform>Glyph %1 of set %2 holds %n pixels for its size of %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n glyphs cannot fit in the %1 left</source>
        <extracomment>%1 is the bytes left, as &quot;%n bytes&quot; puts it</extracomment>
        <translation>
            <numerusform>%n glyph cannot fit in the %1 left</numerusform>
            <numerusform>%n glyphs cannot fit in the %1 left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n headers cannot fit in the %1 left</source>
        <extracomment>%1 is the bytes left, as &quot;%n bytes&quot; puts it</extracomment>
        <translation>
            <numerusform>%n header cannot fit in the %1 left</numerusform>
            <numerusform>%n headers cannot fit in the %1 left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bytes follow its end</source>
        <translation>
            <numerusform>%n byte follows its end</numerusform>
            <numerusform>%n bytes follow its end</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>its copy of the original font file is incomplete (%1 of %n bytes)</source>
        <extracomment>%1 is the bytes the copy holds, %n those the original has</extracomment>
        <translation>
            <numerusform>its copy of the original font file is incomplete (%1 of %n byte)</numerusform>
            <numerusform>its copy of the original font file is incomplete (%1 of %n bytes)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>glyvern::TfrmLetterEditor</name>
    <message numerus="yes">
        <source>Selected &amp;glyphs (%n)</source>
        <translation>
            <numerusform>Selected &amp;glyphs (%n)</numerusform>
            <numerusform>Selected &amp;glyphs (%n)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Recolour %n glyphs of set %1</source>
        <translation>
            <numerusform>Recolour %n glyph of set %1</numerusform>
            <numerusform>Recolour %n glyphs of set %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %1 most used colours; %n more are not listed.</source>
        <translation>
            <numerusform>The %1 most used colours; %n more is not listed.</numerusform>
            <numerusform>The %1 most used colours; %n more are not listed.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n colours, by pixels.</source>
        <translation>
            <numerusform>%n colour, by pixels.</numerusform>
            <numerusform>%n colours, by pixels.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n colours; glyph &apos;A&apos; first, then by pixels.</source>
        <translation>
            <numerusform>%n colour; glyph &apos;A&apos; first, then by pixels.</numerusform>
            <numerusform>%n colours; glyph &apos;A&apos; first, then by pixels.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pixels would become 0x0000 and so transparent; they become 0x0421 (red, green and blue 1) instead.</source>
        <translation>
            <numerusform>%n pixel would become 0x0000 and so transparent; it becomes 0x0421 (red, green and blue 1) instead.</numerusform>
            <numerusform>%n pixels would become 0x0000 and so transparent; they become 0x0421 (red, green and blue 1) instead.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>glyvern::TfrmMain</name>
    <message numerus="yes">
        <source>Compared with %1: only the headers of %n sets differ</source>
        <translation>
            <numerusform>Compared with %1: only the header of %n set differs</numerusform>
            <numerusform>Compared with %1: only the headers of %n sets differ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Compared with %1: %n glyphs in %2 differ</source>
        <translation>
            <numerusform>Compared with %1: %n glyph in %2 differs</numerusform>
            <numerusform>Compared with %1: %n glyphs in %2 differ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sets</source>
        <comment>in &apos;Compared with ...: N glyphs in &lt;N sets&gt; differ&apos;</comment>
        <translation>
            <numerusform>%n set</numerusform>
            <numerusform>%n sets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n glyphs from %1</source>
        <extracomment>The glyphs an undo step works on, from the first selected one, which %1 names in quotes (&apos;A&apos;); the undo steps&apos; texts put this where they have the glyphs</extracomment>
        <translation>
            <numerusform>%n glyph from %1</numerusform>
            <numerusform>%n glyphs from %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Drop %n glyphs into %1</source>
        <extracomment>%1 is the glyph of the cell they are dropped on, in quotes (&apos;A&apos;)</extracomment>
        <translation>
            <numerusform>Drop %n glyph into %1</numerusform>
            <numerusform>Drop %n glyphs into %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy %n glyphs to %1</source>
        <extracomment>%1 is the glyph of the cell they are dropped on, in quotes (&apos;A&apos;)</extracomment>
        <translation>
            <numerusform>Copy %n glyph to %1</numerusform>
            <numerusform>Copy %n glyphs to %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n glyphs dropped at code %1 would run to code %2: code %3 does not fit (codes run to 255); nothing was dropped</source>
        <translation>
            <numerusform>%n glyph dropped at code %1 would run to code %2: code %3 does not fit (codes run to 255); nothing was dropped</numerusform>
            <numerusform>%n glyphs dropped at code %1 would run to code %2: code %3 does not fit (codes run to 255); nothing was dropped</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is not a whole font file: it holds %Ln bytes, fewer than the %2 its ten sets need. What is missing shows as empty glyphs, and saving writes every set whole.</source>
        <extracomment>%1 is the file&apos;s name, %Ln the bytes it holds, %2 the bytes its ten sets need</extracomment>
        <translation>
            <numerusform>%1 is not a whole font file: it holds %Ln byte, fewer than the %2 its ten sets need. What is missing shows as empty glyphs, and saving writes every set whole.</numerusform>
            <numerusform>%1 is not a whole font file: it holds %Ln bytes, fewer than the %2 its ten sets need. What is missing shows as empty glyphs, and saving writes every set whole.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is not a font file: it holds %Ln bytes, fewer than the %2 the ten sets of a font file need. It is shown as empty glyphs, and saving writes it as a whole font file.</source>
        <extracomment>%1 is the file&apos;s name, %Ln the bytes it holds, %2 the bytes ten sets need</extracomment>
        <translation>
            <numerusform>%1 is not a font file: it holds %Ln byte, fewer than the %2 the ten sets of a font file need. It is shown as empty glyphs, and saving writes it as a whole font file.</numerusform>
            <numerusform>%1 is not a font file: it holds %Ln bytes, fewer than the %2 the ten sets of a font file need. It is shown as empty glyphs, and saving writes it as a whole font file.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is not a complete font file: its sets take %n bytes, but it holds %2. It may be cut short, or not a font file at all; nothing was compared</source>
        <extracomment>%n is the bytes the file&apos;s sets need, %1 the file, %2 the bytes it holds</extracomment>
        <translation>
            <numerusform>%1 is not a complete font file: its sets take %n byte, but it holds %2. It may be cut short, or not a font file at all; nothing was compared</numerusform>
            <numerusform>%1 is not a complete font file: its sets take %n bytes, but it holds %2. It may be cut short, or not a font file at all; nothing was compared</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Drop %n pictures into %1 to %2</source>
        <extracomment>The first and the last glyph the pictures went into, in quotes (&apos;A&apos;)</extracomment>
        <translation>
            <numerusform>Drop %n picture into %1 to %2</numerusform>
            <numerusform>Drop %n pictures into %1 to %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>glyvern::TfrmRecover</name>
    <message numerus="yes">
        <source>%n glyphs</source>
        <translation>
            <numerusform>%n glyph</numerusform>
            <numerusform>%n glyphs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n header bytes</source>
        <translation>
            <numerusform>%n header byte</numerusform>
            <numerusform>%n header bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>glyvern::TfrmRenderFont</name>
    <message numerus="yes">
        <source>%1: %n glyphs, line %2, baseline %3</source>
        <translation>
            <numerusform>%1: %n glyph, line %2, baseline %3</numerusform>
            <numerusform>%1: %n glyphs, line %2, baseline %3</numerusform>
        </translation>
    </message>
</context>
</TS>
