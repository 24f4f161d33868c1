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
        <translation>
            <numerusform>%n glyph from %1</numerusform>
            <numerusform>%n glyphs from %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Drop %n glyphs into %1</source>
        <translation>
            <numerusform>Drop %n glyph into %1</numerusform>
            <numerusform>Drop %n glyphs into %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy %n glyphs to %1</source>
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
